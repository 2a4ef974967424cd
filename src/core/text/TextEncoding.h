#pragma once
// The encodings a record's texts may be stored in: each book is read in the one it
// was written in, and its records keep their bytes as read. Windows-1252 has one
// byte per character; UTF-8 one to four (see Utf8.h). Both agree on ASCII, so the
// rules that look for commas, blanks, digits, "Jr" or "Unknown" read both alike;
// only what counts characters asks the encoding.
//   characterPrefixSize("Nu\xF1""ez", 3, Windows1252) == 3
//   characterPrefixSize("Nu\xC3\xB1""ez", 3, Utf8) == 4

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace birth {

enum class TextEncoding : std::uint8_t { Windows1252, Utf8 };

// Bytes taken by the first `count` characters of `text` (all of it when it has fewer).
std::size_t characterPrefixSize(std::string_view text, std::size_t count, TextEncoding encoding);
std::size_t characterCount(std::string_view text, TextEncoding encoding);
// Bytes of the character starting at `at` (< text.size()), and of the one ending at `end` (> 0).
std::size_t characterSizeAt(std::string_view text, std::size_t at, TextEncoding encoding);
std::size_t characterSizeBefore(std::string_view text, std::size_t end, TextEncoding encoding);

std::u16string decode(std::string_view bytes, TextEncoding encoding);
void appendDecoded(std::string_view bytes, TextEncoding encoding, std::u16string& out);
// Characters beyond Windows-1252 become '?'.
std::string encode(std::u16string_view text, TextEncoding encoding);

// A text with the encoding of its bytes, as the pick lists hand their entries out.
struct EncodedText {
    std::string bytes;
    TextEncoding encoding = TextEncoding::Windows1252;

    bool operator==(const EncodedText&) const = default;
};

} // namespace birth
