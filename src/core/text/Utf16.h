#pragma once
// UTF-16 as some editors save a text they call "Unicode": two bytes a unit, in the
// order its byte-order mark gives. ICU turns it into UTF-8; a lone surrogate or an
// odd last byte becomes U+FFFD.
//   "a\0\xF1\0", LittleEndian -> "a\xC3\xB1" ("añ")
//   "\0a\0\xF1", BigEndian    -> "a\xC3\xB1"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace birth {

enum class ByteOrder : std::uint8_t { LittleEndian, BigEndian };

inline constexpr std::string_view kUtf16LeByteOrderMark = "\xFF\xFE";
inline constexpr std::string_view kUtf16BeByteOrderMark = "\xFE\xFF";

// `bytes` without their byte-order mark.
std::string utf8FromUtf16(std::string_view bytes, ByteOrder order);

// The byte order of a text saved in UTF-16 without its mark, told by its NULs: a
// register's letters, digits and commas are all below U+0100, so in at least half of
// its units one byte, always the same one, is NUL. Only the first 64 KiB are looked at.
//   "1\0,\0a\0"       -> LittleEndian
//   "\0" "1\0,\0a"     -> BigEndian
//   "1,a", "\0\0\0\0"  -> nullopt
std::optional<ByteOrder> utf16OrderByNuls(std::string_view bytes);

} // namespace birth
