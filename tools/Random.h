#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace birth::sample {

// splitmix64 with integer-only helpers: the same numbers on every machine and library,
// which the std distributions do not promise.
class Random {
  public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound); the modulo bias is far too small to show in a sample book.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint64_t>(bound)); }

    int between(int low, int high) { return low + below(high - low + 1); }

    bool chance(int perMille) { return below(1000) < perMille; }

    std::string_view pick(std::span<const std::string_view> items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
    }

    // Favours the front of a list ordered from common to rare, as with surnames in a county.
    std::string_view pickCommon(std::span<const std::string_view> items)
    {
        const int spread = below(static_cast<int>(items.size()));
        return items[static_cast<std::size_t>(below(spread + 1))];
    }

    // Index drawn with the given relative weights.
    int weighted(std::span<const int> weights)
    {
        int total = 0;
        for (const int weight : weights)
            total += weight;
        int draw = below(total);
        int index = 0;
        while (draw >= weights[static_cast<std::size_t>(index)])
            draw -= weights[static_cast<std::size_t>(index++)];
        return index;
    }

  private:
    std::uint64_t m_state;
};

} // namespace birth::sample
