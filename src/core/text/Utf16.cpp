#include "core/text/Utf16.h"

#include <algorithm>
#include <memory>
#include <new>
#include <unicode/ucnv.h>

namespace birth {

namespace {

struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

Converter openConverter(const char* name)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    if (U_FAILURE(status))
        throw std::bad_alloc(); // the converters are built into ICU: only memory can fail them
    return converter;
}

} // namespace

std::string utf8FromUtf16(std::string_view bytes, ByteOrder order)
{
    const Converter from = openConverter(order == ByteOrder::LittleEndian ? "UTF-16LE" : "UTF-16BE");
    const Converter to = openConverter("UTF-8");
    // A unit of two bytes takes at most three in UTF-8, and so does the U+FFFD an odd
    // last byte becomes.
    std::string text(bytes.size() / 2 * 3 + 3, '\0');
    char* target = text.data();
    const char* source = bytes.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_convertEx(to.get(), from.get(), &target, text.data() + text.size(), &source,
                   bytes.data() + bytes.size(), nullptr, nullptr, nullptr, nullptr, true, true, &status);
    if (U_FAILURE(status))
        throw std::bad_alloc();
    text.resize(static_cast<std::size_t>(target - text.data()));
    return text;
}

std::optional<ByteOrder> utf16OrderByNuls(std::string_view bytes)
{
    constexpr std::size_t kLookedAt = std::size_t{64} << 10;
    const std::size_t units = std::min(bytes.size(), kLookedAt) / 2;
    std::size_t lowFirst = 0; // "a\0": the low byte first, the high one NUL
    std::size_t highFirst = 0;
    for (std::size_t i = 0; i < units; ++i) {
        const bool firstNul = bytes[2 * i] == '\0';
        const bool secondNul = bytes[2 * i + 1] == '\0';
        lowFirst += !firstNul && secondNul;
        highFirst += firstNul && !secondNul;
    }
    if (units == 0)
        return std::nullopt;
    if (2 * lowFirst >= units)
        return ByteOrder::LittleEndian;
    if (2 * highFirst >= units)
        return ByteOrder::BigEndian;
    return std::nullopt;
}

} // namespace birth
