#pragma once
// The two books of a folder: book 1 "velmoras.vlm", always tried, and book 2
// "velmora2.vlm", read when a file of that name is there; either name in any letter
// case (findBookFile).
//
//   a folder with velmoras.vlm and VELMORA2.VLM -> both books; outcomes for book 1 and 2
//   a folder with velmora2.vlm alone            -> book 2; book 1's outcome NoSuchFile
//   an empty folder                             -> no book; book 1's outcome NoSuchFile

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/BookFile.h"

namespace birth {

inline constexpr std::string_view kBook1FileName = "velmoras.vlm";
inline constexpr std::string_view kBook2FileName = "velmora2.vlm";

// What became of one book: the file read, or the one looked for, and why it failed.
struct BookOutcome {
    char number = '1';
    std::string path;
    std::optional<BookFault> failure;
};

struct FolderBooks {
    std::vector<BookText> books;       // the books read, book 1 first
    std::vector<BookOutcome> outcomes; // book 1, then book 2 when its file is there

    bool anyRead() const { return !books.empty(); }
};

FolderBooks readFolderBooks(const std::string& folder);

// Whether `folder` has a file of either book's name, readable or not.
bool folderHoldsBooks(const std::string& folder);

// Whether `fileName` is either book's name, in any letter case.
bool isBookName(std::string_view fileName);

} // namespace birth
