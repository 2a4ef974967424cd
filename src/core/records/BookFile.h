#pragma once
// Reading a book file: the whole file in one piece, split into lines.
// CR LF, a lone LF and a lone CR each end a line; LF CR is two breaks. A last line
// without a break is a line; a break at the very end adds no empty line. The first
// NUL byte ends the text. Trailing lines that are at most one blank are dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace birth {

// One book: its number, its bytes and its lines (views into the bytes).
// Copying or moving re-points the lines at the new bytes: a short text lives inside
// the string object itself, so its views would otherwise dangle after a move.
struct BookText {
    char number = '1';
    std::string bytes;
    std::vector<std::string_view> lines;

    BookText() = default;
    BookText(const BookText& other);
    BookText(BookText&& other) noexcept;
    BookText& operator=(const BookText& other);
    BookText& operator=(BookText&& other) noexcept;
    ~BookText() = default;
};

std::vector<std::string_view> SplitLines(std::string_view text);

// Removes last lines while IsAtMostOneBlank holds.
void DropTrailingBlankLines(std::vector<std::string_view>& lines);

// Nullopt when the file cannot be opened or read (missing, no access, not a regular
// file: a directory, a pipe, a device) or holds no line once trailing blank lines are dropped.
std::optional<BookText> LoadBook(const std::string& path, char bookNumber);

// Whether `path` names an existing file (of any kind).
bool BookFileExists(const std::string& path);

} // namespace birth
