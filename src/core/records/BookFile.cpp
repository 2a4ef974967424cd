#include "core/records/BookFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "core/text/Utf16.h"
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

BookFault faultOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return {BookFailure::NoSuchFile};
    case EACCES:
    case EPERM:
        return {BookFailure::PermissionDenied};
    case EISDIR:
        return {BookFailure::Folder};
    case ENAMETOOLONG:
        return {BookFailure::NameTooLong};
    case ELOOP:
        return {BookFailure::LinkLoop};
    case EIO:
        return {BookFailure::DiskError};
    case EMFILE:
    case ENFILE:
        return {BookFailure::TooManyOpenFiles};
    default:
        return {BookFailure::Unreadable, 0, error};
    }
}

BookFault tooLarge(std::uint64_t fileSize)
{
    return {BookFailure::TooLarge, fileSize};
}

// The file's bytes up to the size it had when it was opened: what another program
// appends since is not read.
std::optional<std::string> readOpenedBytes(const OpenBookFile& file, BookFault& fault)
{
    std::string bytes(static_cast<std::size_t>(file.size()), '\0');
    std::size_t used = 0;
    while (used < bytes.size()) {
        const ssize_t got = ::read(file.descriptor(), bytes.data() + used, bytes.size() - used);
        if (got == 0)
            break; // cut short since it was opened
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fault = faultOf(errno);
            return std::nullopt;
        }
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return bytes;
}

ByteOrderMark byteOrderMarkOf(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8ByteOrderMark))
        return ByteOrderMark::Utf8;
    if (bytes.starts_with(kUtf16LeByteOrderMark))
        return ByteOrderMark::Utf16Le;
    if (bytes.starts_with(kUtf16BeByteOrderMark))
        return ByteOrderMark::Utf16Be;
    return ByteOrderMark::None;
}

std::optional<ByteOrder> utf16OrderOf(std::string_view bytes, ByteOrderMark mark)
{
    switch (mark) {
    case ByteOrderMark::Utf16Le:
        return ByteOrder::LittleEndian;
    case ByteOrderMark::Utf16Be:
        return ByteOrder::BigEndian;
    case ByteOrderMark::Utf8:
        return std::nullopt;
    case ByteOrderMark::None:
        break;
    }
    return utf16OrderByNuls(bytes);
}

// The book's text as it will be split into lines, and its encoding.
void takeText(std::string bytes, BookText& book)
{
    book.utf16 = utf16OrderOf(bytes, book.byteOrderMark);
    if (book.utf16) {
        const std::size_t markSize =
            book.byteOrderMark == ByteOrderMark::None ? 0 : kUtf16LeByteOrderMark.size();
        book.bytes = utf8FromUtf16(std::string_view(bytes).substr(markSize), *book.utf16);
        book.encoding = TextEncoding::Utf8;
        return;
    }
    book.bytes = std::move(bytes);
    book.encoding = detectEncoding(book.bytes);
}

bool holdsOnlyBlanks(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

BookText::BookText(const BookText& other)
    : number(other.number), bytes(other.bytes), lines(other.lines), encoding(other.encoding),
      byteOrderMark(other.byteOrderMark), utf16(other.utf16), lineCount(other.lineCount),
      fileSize(other.fileSize), sizeWhenOpened(other.sizeWhenOpened), recordCount(other.recordCount),
      shape(other.shape)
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
    utf16 = other.utf16;
    lineCount = other.lineCount;
    fileSize = other.fileSize;
    sizeWhenOpened = other.sizeWhenOpened;
    recordCount = other.recordCount;
    shape = other.shape;
    rebaseLines(lines, oldBase, bytes);
    return *this;
}

void BookText::releaseText()
{
    std::string().swap(bytes);
    std::vector<std::string_view>().swap(lines);
}

std::vector<std::string_view> splitLines(std::string_view text, std::size_t mostLines)
{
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
    while (start < text.size() && lines.size() <= mostLines) {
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
    while (!lines.empty() && holdsOnlyBlanks(lines.back()))
        lines.pop_back();
}

TextEncoding detectEncoding(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8ByteOrderMark))
        return TextEncoding::Utf8;
    return isUtf8WithMultibyteCharacters(bytes) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

OpenBookFile::OpenBookFile(const std::string& path)
    // Non-blocking, so that opening a pipe nobody writes to returns at once instead of waiting.
    : m_fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK))
{
    struct stat status {};
    if (m_fd < 0 || ::fstat(m_fd, &status) != 0)
        m_fault = faultOf(errno);
    else if (S_ISDIR(status.st_mode))
        m_fault = BookFault{BookFailure::Folder};
    else if (!S_ISREG(status.st_mode)) // a pipe or a device may never end
        m_fault = BookFault{BookFailure::NotRegularFile};
    else
        m_size = static_cast<std::uint64_t>(status.st_size);
}

OpenBookFile::~OpenBookFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

BookReading readBook(const std::string& path, char bookNumber, const LoadLimits& limits)
{
    OpenBookFile file(path);
    return readBook(file, bookNumber, limits);
}

BookReading readBook(OpenBookFile& file, char bookNumber, const LoadLimits& limits)
{
    BookReading reading;
    if (file.fault()) {
        reading.fault = *file.fault();
        return reading;
    }
    if (file.size() > limits.largestFile) {
        reading.fault = tooLarge(file.size());
        return reading;
    }
    try {
        std::optional<std::string> bytes = readOpenedBytes(file, reading.fault);
        if (bytes)
            reading = bookFromBytes(std::move(*bytes), bookNumber, limits);
        if (reading.book)
            reading.book->sizeWhenOpened = file.size();
    } catch (const std::bad_alloc&) {
        reading.book.reset();
        reading.fault = tooLarge(file.size());
    }
    return reading;
}

BookReading bookFromBytes(std::string bytes, char bookNumber, const LoadLimits& limits)
{
    BookReading reading;
    BookText& book = reading.book.emplace();
    book.number = bookNumber;
    book.fileSize = bytes.size();
    book.sizeWhenOpened = bytes.size();
    book.byteOrderMark = byteOrderMarkOf(bytes);
    takeText(std::move(bytes), book);
    const std::size_t markSize = book.byteOrderMark == ByteOrderMark::Utf8 ? kUtf8ByteOrderMark.size() : 0;
    const std::uint64_t lineLimit = mostLines(limits, book.bytes.size());
    book.lines = splitLines(std::string_view(book.bytes).substr(markSize),
                            static_cast<std::size_t>(std::min<std::uint64_t>(lineLimit, SIZE_MAX - 1)));
    if (book.lines.size() > lineLimit) {
        reading.fault = tooLarge(book.fileSize);
        reading.book.reset();
        return reading;
    }
    book.lineCount = book.lines.size();
    dropTrailingBlankLines(book.lines);
    book.recordCount = book.lines.size();
    if (book.lines.empty()) {
        reading.book.reset();
        reading.fault = {BookFailure::NoLines};
        return reading;
    }
    book.shape = registerShapeOf(book.lines);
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
