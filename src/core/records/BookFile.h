#pragma once
// Reading a book file: the whole file in one piece, split into lines.
// CR LF, a lone LF and a lone CR each end a line; LF CR is two breaks. A last line
// without a break is a line; a break at the very end adds no empty line. The first
// NUL byte ends the text. Trailing lines that are at most one blank are dropped.
//
// Each book is read in its own encoding: UTF-8 when it starts with the UTF-8
// byte-order mark (which is no part of its first line), or when it is valid UTF-8
// holding at least one character of several bytes; otherwise Windows-1252, byte for
// byte. A book of plain ASCII is the same in both and is taken as Windows-1252.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/TextEncoding.h"

namespace birth {

// One book: its number, its bytes and its lines (views into the bytes).
// Copying or moving re-points the lines at the new bytes: a short text lives inside
// the string object itself, so its views would otherwise dangle after a move.
struct BookText {
    char number = '1';
    std::string bytes;
    std::vector<std::string_view> lines;
    TextEncoding encoding = TextEncoding::Windows1252;
    bool byteOrderMark = false;
    // Lines in the file, the blank ones dropped at its end included.
    std::size_t lineCount = 0;
    // What stays when the text goes: the file's size in bytes, and how many of its
    // lines give records.
    std::size_t fileSize = 0;
    std::size_t recordCount = 0;

    // Frees the bytes and the lines, once parsed: the records keep their own copies,
    // and a large register never holds its books and all its records at once.
    void releaseText();

    BookText() = default;
    BookText(const BookText& other);
    BookText(BookText&& other) noexcept;
    BookText& operator=(const BookText& other);
    BookText& operator=(BookText&& other) noexcept;
    ~BookText() = default;
};

std::vector<std::string_view> splitLines(std::string_view text);

// Removes last lines while isAtMostOneBlank holds.
void dropTrailingBlankLines(std::vector<std::string_view>& lines);

// The encoding a book's bytes are read in (above).
TextEncoding detectEncoding(std::string_view bytes);

// Why a book could not be read.
enum class BookFailure { NoSuchFile, PermissionDenied, Folder, NotRegularFile, Unreadable, NoLines };

struct BookReading {
    std::optional<BookText> book;
    BookFailure failure = BookFailure::Unreadable; // when there is no book
};

// The book in the file at `path`; no book when the file cannot be opened or read
// (missing, no access, not a regular file: a directory, a pipe, a device) or holds
// no line once trailing blank lines are dropped.
BookReading readBook(const std::string& path, char bookNumber);
// readBook without the reason.
std::optional<BookText> loadBook(const std::string& path, char bookNumber);

// Whether `path` names an existing file (of any kind).
bool bookFileExists(const std::string& path);

// The file in `folder` whose name is `lowerCaseName` in any letter case, as copied
// from systems that do not tell "Velmoras.vlm" from "velmoras.vlm"; of several such
// files the all-lower-case one, else the first by name. Only names that lead to an
// existing file count. Nullopt when there is none.
std::optional<std::string> findBookFile(const std::string& folder, std::string_view lowerCaseName);

} // namespace birth
