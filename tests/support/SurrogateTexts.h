#pragma once
// The texts where UTF-16 and UTF-8 part ways, for the tests of every conversion: a
// character beyond the Basic Multilingual Plane, which UTF-16 writes as a surrogate
// pair, and a surrogate on its own, which stands for no character at all.

#include <string>

namespace birth::testtext {

// U+1F600, a smiling face: two UTF-16 units (D83D DE00), four bytes in UTF-8.
inline const std::u16string kPairedCharacter = u"\U0001F600";
inline const std::string kPairedCharacterUtf8 = "\xF0\x9F\x98\x80";

// A high surrogate with no low one after it.
inline constexpr char16_t kLoneSurrogate = 0xD800;

// The surrogate `unit` in the three-byte form that UTF-8 forbids for it:
//   encodedSurrogate(0xD800) == "\xED\xA0\x80"
inline std::string encodedSurrogate(char16_t unit)
{
    return {static_cast<char>(0xE0 | (unit >> 12)), static_cast<char>(0x80 | ((unit >> 6) & 0x3F)),
            static_cast<char>(0x80 | (unit & 0x3F))};
}

} // namespace birth::testtext
