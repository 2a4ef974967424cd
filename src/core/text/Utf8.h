#pragma once
// UTF-8 as books written by today's editors hold it. A character is one well-formed
// sequence (no overlong forms, no surrogates, nothing past U+10FFFF); a byte that
// starts none counts as a character of its own and shows as U+FFFD, so that a
// broken byte never takes its neighbours with it.
//   "N\xC3\xBA\xC3\xB1""ez" -> 5 characters "Núñez"    "\xE9t\xE9" -> 3 characters, two of them U+FFFD

#include <cstddef>
#include <string>
#include <string_view>

namespace birth {

inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Bytes of the character that starts at `at` (< text.size()): 1 to 4.
std::size_t utf8CharacterSize(std::string_view text, std::size_t at);

// Bytes of the character that ends at `end` (> 0).
std::size_t utf8CharacterSizeBefore(std::string_view text, std::size_t end);

// Whether every byte belongs to a well-formed sequence and at least one sequence has
// more than one byte: plain ASCII says nothing about the encoding.
bool isUtf8WithMultibyteCharacters(std::string_view text);

void appendDecodedUtf8(std::string_view bytes, std::u16string& out);
// Appends the UTF-8 bytes of one code point.
void appendEncodedUtf8(char32_t c, std::string& out);
// A lone surrogate, which no UTF-8 sequence stands for, becomes U+FFFD.
std::string encodeUtf8(std::u16string_view text);

} // namespace birth
