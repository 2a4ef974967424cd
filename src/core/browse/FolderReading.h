#pragma once
// A folder's books read and not yet turned into records: what the window tells the
// user about them before the records open now are let go.
//
//   a folder with velmoras.vlm of random bytes -> anyRead(); unlikeRegisters() names it
//   an empty folder                            -> !anyRead(); failures() holds book 1, NoSuchFile

#include <cstddef>
#include <string>
#include <vector>

#include "core/records/FolderBooks.h"

namespace birth {

// A book read of which fewer than half the lines have the fields of a record.
struct UnlikeRegister {
    std::string path;
    std::size_t linesNotRecords = 0;
    std::size_t lineCount = 0;
};

struct FolderReading {
    std::string folder;
    FolderBooks books;

    bool anyRead() const { return books.anyRead(); }
    // The books that could not be read, and why, book 1 first.
    std::vector<BookOutcome> failures() const;
    std::vector<UnlikeRegister> unlikeRegisters() const;
    // Whether every book read still holds its text, which a parse lets go of book by
    // book once it is done with it.
    bool textsKept() const;
    // Each book read, named too large: what the window says when memory ran out.
    std::vector<BookOutcome> namedTooLarge() const;
};

// Reads both books again, on one thread, when a thread for them would not start
// (OneThreadFallback.h); a second refusal goes on to the caller.
FolderReading readFolder(const std::string& folder);

} // namespace birth
