#pragma once
// Reading a book file: the whole file in one piece, split into lines.
// CR LF, a lone LF and a lone CR each end a line; LF CR is two breaks. A last line
// without a break is a line; a break at the very end adds no empty line. A NUL byte
// is data like any other. Trailing lines that are empty or hold only spaces and tabs
// are dropped; every other line stays, to become a record.
//
// Each book is read in its own encoding: UTF-8 when it starts with the UTF-8
// byte-order mark (which is no part of its first line), or when it is valid UTF-8
// holding at least one character of several bytes; otherwise Windows-1252, byte for
// byte. A book of plain ASCII is the same in both and is taken as Windows-1252.
// A book that starts with a UTF-16 byte-order mark, or shows the NULs of UTF-16
// without one (utf16OrderByNuls), is turned into UTF-8 as it is read, and is a UTF-8
// book from then on.
//
// Only the bytes the file held when it was opened are read, and only a book within
// the machine's LoadLimits. A file cut short since it was opened gives what it still
// holds, and says so (BookText::cutShort).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/LoadLimits.h"
#include "core/records/RegisterShape.h"
#include "core/text/TextEncoding.h"
#include "core/text/Utf16.h"

namespace birth {

// The mark a book's file starts with, which says how its text is written.
enum class ByteOrderMark : std::uint8_t { None, Utf8, Utf16Le, Utf16Be };

// One book: its number, its bytes and its lines (views into the bytes).
// Copying or moving re-points the lines at the new bytes: a short text lives inside
// the string object itself, so its views would otherwise dangle after a move.
struct BookText {
    char number = '1';
    std::string bytes;
    std::vector<std::string_view> lines;
    TextEncoding encoding = TextEncoding::Windows1252;
    ByteOrderMark byteOrderMark = ByteOrderMark::None;
    // Set for a book written in UTF-16, with its mark or without.
    std::optional<ByteOrder> utf16;
    // Lines in the file, the blank ones dropped at its end included.
    std::size_t lineCount = 0;
    // What stays when the text goes: the bytes read, the file's size when it was
    // opened, and how many of its lines give records.
    std::uint64_t fileSize = 0;
    std::uint64_t sizeWhenOpened = 0;
    std::size_t recordCount = 0;
    RegisterShape shape;

    // The file lost bytes between its opening and its reading.
    bool cutShort() const { return fileSize < sizeWhenOpened; }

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

// The lines of `text`; once there are more than `mostLines`, the rest is not split.
std::vector<std::string_view> splitLines(std::string_view text, std::size_t mostLines = SIZE_MAX);

// Removes last lines while they are empty or hold only spaces and tabs.
void dropTrailingBlankLines(std::vector<std::string_view>& lines);

// The encoding a book's bytes are read in (above).
TextEncoding detectEncoding(std::string_view bytes);

// Why a book could not be read.
enum class BookFailure {
    NoSuchFile,
    PermissionDenied,
    Folder,
    NotRegularFile,
    NameTooLong,
    LinkLoop,
    DiskError,
    TooManyOpenFiles,
    TooLarge,
    Unreadable,
    NoLines,
};

// The failure with what the system told about it.
struct BookFault {
    BookFailure failure = BookFailure::Unreadable;
    std::uint64_t fileSize = 0; // TooLarge: the size the file has
    int systemError = 0;        // Unreadable: the system's error number, 0 when it gave none

    bool operator==(const BookFault&) const = default;
};

struct BookReading {
    std::optional<BookText> book;
    BookFault fault; // when there is no book
};

// A book file opened, its size taken: reading it later reads that many bytes at most.
class OpenBookFile {
  public:
    explicit OpenBookFile(const std::string& path);
    ~OpenBookFile();
    OpenBookFile(const OpenBookFile&) = delete;
    OpenBookFile& operator=(const OpenBookFile&) = delete;

    // Set when the file cannot be read at all.
    const std::optional<BookFault>& fault() const { return m_fault; }
    std::uint64_t size() const { return m_size; }
    int descriptor() const { return m_fd; }

  private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
    std::optional<BookFault> m_fault;
};

// The book in the file at `path`; no book when the file cannot be opened or read
// (missing, no access, not a regular file: a directory, a pipe, a device), is beyond
// `limits`, or holds no line once trailing blank lines are dropped. Running out of
// memory while reading is TooLarge as well.
BookReading readBook(const std::string& path, char bookNumber,
                     const LoadLimits& limits = machineLoadLimits());
BookReading readBook(OpenBookFile& file, char bookNumber, const LoadLimits& limits = machineLoadLimits());
// readBook without the reason.
std::optional<BookText> loadBook(const std::string& path, char bookNumber);
// The book that the bytes of its file make, as readBook makes it once they are read.
BookReading bookFromBytes(std::string bytes, char bookNumber, const LoadLimits& limits = machineLoadLimits());

// Whether `path` names an existing file (of any kind).
bool bookFileExists(const std::string& path);

// Whether `a` and `b` differ at most in the case of ASCII letters, as book names may.
//   "Velmoras.VLM", "velmoras.vlm" -> true
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// The file in `folder` whose name is `lowerCaseName` in any letter case, as copied
// from systems that do not tell "Velmoras.vlm" from "velmoras.vlm"; of several such
// files the all-lower-case one, else the first by name. Only names that lead to an
// existing file count. Nullopt when there is none.
std::optional<std::string> findBookFile(const std::string& folder, std::string_view lowerCaseName);

} // namespace birth
