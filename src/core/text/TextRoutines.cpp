#include "core/text/TextRoutines.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace birth {
namespace {

// Reading stops before a digit once the value exceeds this, so that at most one
// more digit goes in and the value stays within 32 bits.
constexpr std::uint32_t kLargestExtendableValue = 214'748'364;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view withoutTrailingBlanks(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

std::string_view withoutLeadingBlanks(std::string_view text)
{
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin]))
        ++begin;
    return text.substr(begin);
}

std::size_t clampedWidth(int width)
{
    return static_cast<std::size_t>(std::clamp(width, 0, static_cast<int>(kShortTextMax)));
}

// Reads what is left of a valueOf argument once only signs and digits remain.
std::int32_t readSignsAndDigits(std::string_view number)
{
    const bool hasSign = !number.empty() && (number.front() == '-' || number.front() == '+');
    const bool negative = hasSign && number.front() == '-';

    std::size_t next = hasSign ? 1 : 0;
    std::uint32_t value = 0;
    while (next < number.size() && isDigit(number[next]) && value <= kLargestExtendableValue) {
        value = value * 10 + static_cast<std::uint32_t>(number[next] - '0');
        ++next;
    }
    // A read cut short gives the digits read so far without the sign (a sign
    // without digits gives 0 either way).
    const bool readInFull = next == number.size();
    const std::uint32_t bits = readInFull && negative ? 0u - value : value;
    // Ten-digit values of 2^31 and more come out as their 32-bit two's-complement pattern.
    return static_cast<std::int32_t>(bits);
}

} // namespace

std::string_view allTrimmed(std::string_view text)
{
    return withoutLeadingBlanks(withoutTrailingBlanks(text));
}

std::string_view shortText(std::string_view text, TextEncoding encoding)
{
    if (text.size() <= kShortTextMax)
        return text; // no more characters than bytes
    return text.substr(0, characterPrefixSize(text, kShortTextMax, encoding));
}

std::size_t lastPos(char c, std::string_view text)
{
    const std::size_t index = text.rfind(c);
    return index == std::string_view::npos ? 0 : index + 1;
}

std::string rightPart(std::string_view text, std::uint8_t count)
{
    const std::string_view trimmed = withoutTrailingBlanks(shortText(text));
    return std::string(trimmed.size() > count ? trimmed.substr(trimmed.size() - count) : trimmed);
}

std::string zeroPad(std::int32_t value, int width)
{
    const std::size_t size = clampedWidth(width);
    // The zeros and the number side by side; the longest number, "-2147483648", has 11 characters.
    std::array<char, kShortTextMax + 11> joined;
    std::fill_n(joined.begin(), size, '0');
    const char* end = std::to_chars(joined.data() + size, joined.data() + joined.size(), value).ptr;
    // rightPart cuts the joined text to 255 characters first, which can eat the number itself.
    return rightPart(std::string_view(joined.data(), static_cast<std::size_t>(end - joined.data())),
                     static_cast<std::uint8_t>(size));
}

std::int32_t valueOf(std::string_view text, TextEncoding encoding)
{
    // Blanks are dropped with every other character that is no sign or digit,
    // so the text needs no trimming first.
    std::array<char, kShortTextMax> kept; // signs and digits are single bytes in either encoding
    std::size_t length = 0;
    for (const char c : shortText(text, encoding))
        if (isDigit(c) || c == '+' || c == '-')
            kept[length++] = c;
    return readSignsAndDigits(std::string_view(kept.data(), length));
}

bool isEven(std::int64_t index)
{
    return (index & 1) == 0;
}

bool isAtMostOneBlank(std::string_view text)
{
    return text <= std::string_view(" ");
}

} // namespace birth
