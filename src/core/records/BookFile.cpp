#include "core/records/BookFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/TextRoutines.h"
#include "core/text/Utf8.h"

namespace birth {

namespace {

void rebaseLines(std::vector<std::string_view>& lines, const char* oldBase, const std::string& bytes)
{
    if (oldBase == bytes.data())
        return;
    for (std::string_view& line : lines)
        line = {bytes.data() + (line.data() - oldBase), line.size()};
}

class FileDescriptor {
  public:
    // Non-blocking, so that opening a pipe nobody writes to returns at once instead of waiting.
    explicit FileDescriptor(const std::string& path)
        : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }

  private:
    int m_fd;
};

BookFailure failureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return BookFailure::NoSuchFile;
    case EACCES:
    case EPERM:
        return BookFailure::PermissionDenied;
    case EISDIR:
        return BookFailure::Folder;
    default:
        return BookFailure::Unreadable;
    }
}

// The whole file in one piece, or why it cannot be had: a directory, a pipe or a
// device (which may never end) is no book.
std::optional<std::string> readWholeFile(const std::string& path, BookFailure& failure)
{
    const FileDescriptor file(path);
    if (file.get() < 0) {
        failure = failureOf(errno);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        failure = failureOf(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = S_ISDIR(status.st_mode) ? BookFailure::Folder : BookFailure::NotRegularFile;
        return std::nullopt;
    }
    // One byte more than the size, so that a file of the stated size is read whole
    // by the first read and the second one reports its end.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size())
            bytes.resize(2 * bytes.size());
        const ssize_t got = ::read(file.get(), bytes.data() + used, bytes.size() - used);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            failure = failureOf(errno);
            return std::nullopt;
        }
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return bytes;
}

bool startsWithByteOrderMark(std::string_view bytes)
{
    return bytes.starts_with(kUtf8ByteOrderMark);
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

} // namespace

BookText::BookText(const BookText& other)
    : number(other.number), bytes(other.bytes), lines(other.lines), encoding(other.encoding),
      byteOrderMark(other.byteOrderMark), lineCount(other.lineCount), fileSize(other.fileSize),
      recordCount(other.recordCount)
{
    rebaseLines(lines, other.bytes.data(), bytes);
}

BookText::BookText(BookText&& other) noexcept : number(other.number)
{
    *this = std::move(other);
}

BookText& BookText::operator=(const BookText& other)
{
    if (this != &other)
        *this = BookText(other);
    return *this;
}

BookText& BookText::operator=(BookText&& other) noexcept
{
    const char* oldBase = other.bytes.data();
    number = other.number;
    bytes = std::move(other.bytes);
    lines = std::move(other.lines);
    encoding = other.encoding;
    byteOrderMark = other.byteOrderMark;
    lineCount = other.lineCount;
    fileSize = other.fileSize;
    recordCount = other.recordCount;
    rebaseLines(lines, oldBase, bytes);
    return *this;
}

void BookText::releaseText()
{
    std::string().swap(bytes);
    std::vector<std::string_view>().swap(lines);
}

std::vector<std::string_view> splitLines(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    // The next CR and the next LF, each found by a vectorised search; whichever
    // comes first ends the line.
    auto nextOf = [text](char c, std::size_t from) {
        const void* found = std::memchr(text.data() + from, c, text.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : text.size();
    };
    std::size_t nextCr = nextOf('\r', 0);
    std::size_t nextLf = nextOf('\n', 0);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(nextCr, nextLf);
        lines.push_back(text.substr(start, end - start));
        if (end == text.size())
            break;
        start = end + 1;
        if (end == nextCr && nextLf == start && start < text.size())
            ++start; // CR LF ends one line
        if (nextCr < start)
            nextCr = nextOf('\r', start);
        if (nextLf < start)
            nextLf = nextOf('\n', start);
    }
    return lines;
}

void dropTrailingBlankLines(std::vector<std::string_view>& lines)
{
    while (!lines.empty() && isAtMostOneBlank(lines.back()))
        lines.pop_back();
}

TextEncoding detectEncoding(std::string_view bytes)
{
    if (startsWithByteOrderMark(bytes))
        return TextEncoding::Utf8;
    const std::string_view text = bytes.substr(0, bytes.find('\0'));
    return isUtf8WithMultibyteCharacters(text) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

BookReading readBook(const std::string& path, char bookNumber)
{
    BookReading reading;
    std::optional<std::string> bytes = readWholeFile(path, reading.failure);
    if (!bytes)
        return reading;
    BookText& book = reading.book.emplace();
    book.number = bookNumber;
    book.bytes = std::move(*bytes);
    book.encoding = detectEncoding(book.bytes);
    book.byteOrderMark = startsWithByteOrderMark(book.bytes);
    book.lines =
        splitLines(std::string_view(book.bytes).substr(book.byteOrderMark ? kUtf8ByteOrderMark.size() : 0));
    book.lineCount = book.lines.size();
    dropTrailingBlankLines(book.lines);
    book.fileSize = book.bytes.size();
    book.recordCount = book.lines.size();
    if (book.lines.empty()) {
        reading.book.reset();
        reading.failure = BookFailure::NoLines;
    }
    return reading;
}

std::optional<BookText> loadBook(const std::string& path, char bookNumber)
{
    return readBook(path, bookNumber).book;
}

bool bookFileExists(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

std::optional<std::string> findBookFile(const std::string& folder, std::string_view lowerCaseName)
{
    namespace fs = std::filesystem;
    const fs::path lowerCasePath = fs::path(folder) / lowerCaseName;
    if (bookFileExists(lowerCasePath.string()))
        return lowerCasePath.string();
    std::optional<std::string> found;
    std::string foundName;
    std::error_code error;
    const fs::path listed = folder.empty() ? fs::path(".") : fs::path(folder);
    for (fs::directory_iterator entry(listed, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!equalIgnoringAsciiCase(name, lowerCaseName) || !bookFileExists(entry->path().string()))
            continue;
        if (!found || name < foundName) {
            found = entry->path().string();
            foundName = name;
        }
    }
    return found;
}

} // namespace birth
