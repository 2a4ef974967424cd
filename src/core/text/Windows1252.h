#pragma once
// Record texts are Windows-1252 bytes. Decoding maps every byte to a character,
// the five bytes that code page leaves undefined to the C1 controls of the same
// value, so no byte is ever lost on the way to the screen.

#include <string>
#include <string_view>

namespace birth {

char16_t decodeWindows1252(unsigned char byte);
std::u16string decodeWindows1252(std::string_view bytes);

// The inverse for texts the user types; characters outside the code page become '?'.
std::string encodeWindows1252(std::u16string_view text);

} // namespace birth
