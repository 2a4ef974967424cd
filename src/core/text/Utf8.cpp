#include "core/text/Utf8.h"

#include <cstdint>
#include <cstring>

#include "core/text/ByteScan.h"

namespace birth {

namespace {

constexpr char16_t kReplacement = u'\uFFFD';

unsigned char byteAt(std::string_view text, std::size_t at)
{
    return static_cast<unsigned char>(text[at]);
}

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The range the second byte of a sequence must lie in, which rules out overlong
// forms, surrogates and code points past U+10FFFF; {0, 0} for a byte that leads none.
struct SecondByteRange {
    unsigned char low = 0;
    unsigned char high = 0;
};

std::size_t sequenceLength(unsigned char lead, SecondByteRange& second)
{
    if (lead >= 0xC2 && lead <= 0xDF) {
        second = {0x80, 0xBF};
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        second = lead == 0xE0   ? SecondByteRange{0xA0, 0xBF}
                 : lead == 0xED ? SecondByteRange{0x80, 0x9F}
                                : SecondByteRange{0x80, 0xBF};
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        second = lead == 0xF0   ? SecondByteRange{0x90, 0xBF}
                 : lead == 0xF4 ? SecondByteRange{0x80, 0x8F}
                                : SecondByteRange{0x80, 0xBF};
        return 4;
    }
    return 1;
}

char32_t codePointOf(std::string_view text, std::size_t at, std::size_t size)
{
    static constexpr unsigned char kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t value = byteAt(text, at) & kLeadMask[size];
    for (std::size_t i = 1; i < size; ++i)
        value = value << 6 | (byteAt(text, at + i) & 0x3F);
    return value;
}

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

void appendEncodedUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::size_t utf8CharacterSize(std::string_view text, std::size_t at)
{
    SecondByteRange second;
    const std::size_t length = sequenceLength(byteAt(text, at), second);
    if (length == 1 || text.size() - at < length)
        return 1;
    const unsigned char next = byteAt(text, at + 1);
    if (next < second.low || next > second.high)
        return 1;
    for (std::size_t i = 2; i < length; ++i) {
        if (!isContinuation(byteAt(text, at + i)))
            return 1;
    }
    return length;
}

std::size_t utf8CharacterSizeBefore(std::string_view text, std::size_t end)
{
    if (!isContinuation(byteAt(text, end - 1)))
        return 1;
    for (std::size_t size = 2; size <= 4 && size <= end; ++size) {
        if (utf8CharacterSize(text, end - size) == size)
            return size;
    }
    return 1;
}

bool isUtf8WithMultibyteCharacters(std::string_view text)
{
    bool multibyte = false;
    std::size_t at = 0;
    while (at < text.size()) {
        // Most of a book is ASCII: skip it a word at a time.
        if (text.size() - at >= 8 && isAscii(text.substr(at, 8))) {
            at += 8;
            continue;
        }
        if (byteAt(text, at) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t size = utf8CharacterSize(text, at);
        if (size == 1)
            return false;
        multibyte = true;
        at += size;
    }
    return multibyte;
}

void appendDecodedUtf8(std::string_view bytes, std::u16string& out)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const unsigned char byte = byteAt(bytes, at);
        if (byte < 0x80) {
            out.push_back(byte);
            ++at;
            continue;
        }
        const std::size_t size = utf8CharacterSize(bytes, at);
        if (size == 1) {
            out.push_back(kReplacement);
        } else {
            const char32_t c = codePointOf(bytes, at, size);
            if (c < 0x10000) {
                out.push_back(static_cast<char16_t>(c));
            } else {
                out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
                out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
            }
        }
        at += size;
    }
}

std::string encodeUtf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendEncodedUtf8(0x10000 + (char32_t(c - 0xD800) << 10) + (text[i + 1] - 0xDC00), bytes);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            appendEncodedUtf8(kReplacement, bytes);
        } else {
            appendEncodedUtf8(c, bytes);
        }
    }
    return bytes;
}

} // namespace birth
