#pragma once
// The A-Z strip on the Name tab: which letter a last name falls under, and the first
// record under each letter once the records are in name order.
//
//   indexLetter("Smith") == 'S'   indexLetter("[Adams") == 'A'   indexLetter("de Witt") == nullopt

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/TextEncoding.h"

namespace birth {

class Records;

inline constexpr int kLetterCount = 26;

// The first character when it is 'A'..'Z'; otherwise the second when it is, which
// steps over a leading mark such as "[" or "("; otherwise none. In UTF-8 the first
// character may take several bytes.
std::optional<char> indexLetter(std::string_view lastName, TextEncoding encoding = TextEncoding::Windows1252);

// target[0] for 'A' .. target[25] for 'Z': the lowest index whose record has that
// index letter; nullopt leaves the letter's button disabled.
struct LetterTargets {
    std::array<std::optional<std::uint32_t>, kLetterCount> target;
};

// One pass over the records in their current order.
LetterTargets indexLetters(const Records& records);

} // namespace birth
