#pragma once
// UTF-16 as some editors save a text they call "Unicode": two bytes a unit, in the
// order its byte-order mark gives. ICU turns it into UTF-8; a lone surrogate or an
// odd last byte becomes U+FFFD.
//   "a\0\xF1\0", LittleEndian -> "a\xC3\xB1" ("añ")
//   "\0a\0\xF1", BigEndian    -> "a\xC3\xB1"

#include <cstdint>
#include <string>
#include <string_view>

namespace birth {

enum class ByteOrder : std::uint8_t { LittleEndian, BigEndian };

inline constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BeByteOrderMark = "\xFE\xFF";

// `bytes` without their byte-order mark.
std::string utf8FromUtf16(std::string_view bytes, ByteOrder order);

} // namespace birth
