#include "core/text/Windows1252.h"

#include <array>

namespace birth {
namespace {

constexpr unsigned char kFirstTableByte = 0x80;

// Bytes 0x80..0x9F. The five the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) keep the C1 control of the same value, so they survive a round trip.
constexpr std::array<char16_t, 32> kTableChars = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

bool isInTableRange(unsigned char byte)
{
    return byte >= kFirstTableByte && byte < 0xA0;
}

// Bytes outside the table stand for the character of the same code.
bool isSameCode(char16_t c)
{
    return c < kFirstTableByte || (c >= 0xA0 && c <= 0xFF);
}

bool isHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

char encodeChar(char16_t c)
{
    if (isSameCode(c))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kTableChars.size(); ++i)
        if (kTableChars[i] == c)
            return static_cast<char>(kFirstTableByte + i);
    return '?';
}

} // namespace

char16_t decodeWindows1252(unsigned char byte)
{
    return isInTableRange(byte) ? kTableChars[byte - kFirstTableByte] : char16_t{byte};
}

std::u16string decodeWindows1252(std::string_view bytes)
{
    std::u16string text;
    text.reserve(bytes.size());
    for (const unsigned char byte : bytes)
        text.push_back(decodeWindows1252(byte));
    return text;
}

std::string encodeWindows1252(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        bytes.push_back(encodeChar(text[i]));
        // A surrogate pair is one character beyond the code page: one '?', not two.
        if (isHighSurrogate(text[i]) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
            ++i;
    }
    return bytes;
}

} // namespace birth
