#pragma once
// Routines on the texts of a record. Trimming takes a text whole, however long;
// the routines that read numbers and pad them work on short texts of single-byte
// characters (at most 255 of them): a longer argument is cut to its first 255
// characters on the way in, and a result never grows past 255 characters. Only
// space and tab count as blanks. The routines that read book texts also take UTF-8,
// whose characters may have several bytes; they then cut after the 255th character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/TextEncoding.h"

namespace birth {

inline constexpr std::size_t kShortTextMax = 255;

// The part of `text` between its leading and trailing blanks.
std::string_view allTrimmed(std::string_view text);

// The first 255 characters of `text`.
std::string_view shortText(std::string_view text, TextEncoding encoding = TextEncoding::Windows1252);

// 1-based position of the last `c` in `text`; 0 when it does not occur.
std::size_t lastPos(char c, std::string_view text);

// The last `count` characters of the first 255 of `text`, trailing blanks dropped.
//   rightPart("0000000042  ", 8) == "00000042"
std::string rightPart(std::string_view text, std::uint8_t count);

// Decimal with leading zeros, exactly `width` characters; extra digits are lost.
// The zeros come first and the joined text is cut to 255, so close to width 255
// the number loses its last characters (zeroPad(5, 255) is all zeros). A width
// outside 0..255 counts as the nearer bound.
//   zeroPad(7, 3) == "007"   zeroPad(123456789, 8) == "23456789"   zeroPad(-5, 4) == "00-5"
std::string zeroPad(std::int32_t value, int width);

// A whole number read after every character but "+", "-" and digits is dropped.
// Only a first "-" or "+" is a sign. Reading stops at a later sign, and before a
// digit once the value exceeds 214,748,364; a read cut short, or a lone sign,
// gives the digits read so far without the sign. A ten-digit value read in full
// that does not fit wraps as a 32-bit two's-complement number.
//   valueOf("12x") == 12   valueOf("-5-") == 5   valueOf("19--") == 19
//   valueOf("99999999999") == 999999999   valueOf("2147483648") == -2147483648
std::int32_t valueOf(std::string_view text, TextEncoding encoding = TextEncoding::Windows1252);

// True when the lowest bit of `index` is clear.
bool isEven(std::int64_t index);

// Plain comparison of byte codes in which a text that begins another is the smaller;
// "at most one blank" means: empty, a lone blank, or starting below code 32.
bool isAtMostOneBlank(std::string_view text);

} // namespace birth
