/*
 * Converts paths between the file system's bytes and QString without losing a byte. fromFileName
 * writes a byte that is no character as one escape unit, and toFileName finds those units through
 * isEscapedByte and turns them back. shownPath uses the same test but goes one way, so its result
 * must not be used to open a file.
 */
#include "shared/files/FileNames.h"

#include <QDir>
#include <filesystem>
#include <system_error>

#include "core/text/Utf8.h"

namespace birth {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;
// Bytes below 0x80 are ASCII characters and need no escape, so the range starts at 0xDC00 + 0x80.
constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

// Whether `path[at]` stands for a byte that is no character: a low surrogate of the
// escape range without the high surrogate that would pair with it.
bool isEscapedByte(QStringView path, qsizetype at)
{
    // U+1F480 is the pair D83D DC80: its second unit lies in the range, but the high surrogate
    // before it keeps it a character.
    const char16_t unit = path[at].unicode();
    return unit >= kFirstEscape && unit <= kLastEscape && (at == 0 || !path[at - 1].isHighSurrogate());
}

} // namespace

std::string toFileName(const QString& path)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(path.size()));
    qsizetype runStart = 0;
    // Encodes the text between two escapes in one piece, which keeps surrogate pairs together.
    const auto flushRun = [&](qsizetype end) {
        bytes += QStringView(path).mid(runStart, end - runStart).toUtf8().toStdString();
    };
    for (qsizetype at = 0; at < path.size(); ++at) {
        if (isEscapedByte(path, at)) {
            flushRun(at);
            bytes += static_cast<char>(path[at].unicode() - kEscapeBase);
            runStart = at + 1;
        }
    }
    flushRun(path.size());
    return bytes;
}

QString fromFileName(std::string_view path)
{
    QString text;
    text.reserve(static_cast<qsizetype>(path.size()));
    std::size_t runStart = 0;
    const auto flushRun = [&](std::size_t end) {
        text += QString::fromUtf8(path.data() + runStart, static_cast<qsizetype>(end - runStart));
    };
    for (std::size_t at = 0; at < path.size();) {
        const std::size_t size = utf8CharacterSize(path, at);
        const auto byte = static_cast<unsigned char>(path[at]);
        // An ASCII character also has size 1, so the byte's value tells the two apart.
        if (size == 1 && byte >= 0x80) {
            flushRun(at);
            text += QChar(static_cast<char16_t>(kEscapeBase + byte));
            runStart = at + 1;
        }
        at += size;
    }
    flushRun(path.size());
    return text;
}

QString shownPath(const QString& path)
{
    QString shown = QDir::toNativeSeparators(path);
    for (qsizetype at = 0; at < shown.size(); ++at) {
        // Replacing in place is harmless to the next test, as U+FFFD is no high surrogate.
        if (isEscapedByte(shown, at))
            shown[at] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString currentFolder()
{
    std::error_code error;
    // With an error code given, a failure yields an empty path instead of an exception.
    return fromFileName(std::filesystem::current_path(error).native());
}

QString absolutePath(const QString& path, const QString& base)
{
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : base + QLatin1Char('/') + path);
}

} // namespace birth
