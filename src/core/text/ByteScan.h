#pragma once
// Questions about every byte of a text, answered eight bytes at a time: exports
// look at every byte they write.
//   containsAnyOf<',', '"'>("de Witt, Jan") == true
//   containsAnyOf<'@'>("Abbott") == false
//   isAscii("Abbott") == true, isAscii("Nu\xF1""ez") == false

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace birth {

namespace bytescan {

inline constexpr std::uint64_t kOnes = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080;

// Not zero when any of the eight bytes in `eight` is `c`.
constexpr std::uint64_t byteMatches(std::uint64_t eight, char c)
{
    const std::uint64_t differences = eight ^ (kOnes * static_cast<unsigned char>(c));
    return (differences - kOnes) & ~differences & kHighBits;
}

// Whether a byte is one of `Bytes`, by table.
template <char... Bytes>
inline constexpr std::array<bool, 256> kIsOneOf = [] {
    std::array<bool, 256> isOneOf{};
    ((isOneOf[static_cast<unsigned char>(Bytes)] = true), ...);
    return isOneOf;
}();

} // namespace bytescan

// Nearly every text holds none of them; each eight bytes are checked at once, and
// the bytes after them without a branch per byte.
template <char... Bytes> bool containsAnyOf(std::string_view text)
{
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + at, 8);
        if ((bytescan::byteMatches(eight, Bytes) | ...) != 0)
            return true;
    }
    bool found = false;
    for (; at < text.size(); ++at)
        found |= bytescan::kIsOneOf<Bytes...>[static_cast<unsigned char>(text[at])];
    return found;
}

inline bool isAscii(std::string_view text)
{
    std::uint64_t all = 0;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, text.data() + at, 8);
        all |= eight;
    }
    for (; at < text.size(); ++at)
        all |= static_cast<unsigned char>(text[at]);
    return (all & bytescan::kHighBits) == 0;
}

} // namespace birth
