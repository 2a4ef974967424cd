#pragma once
// Numbers the distinct pairs of parents from 1 in the order they first come, by their
// hashes (FamilyGroups): an open-addressed table of family numbers with twice as many
// slots as there may be families, so that probes stay short.
//   familyOf(h1) -> 1, familyOf(h2) -> 2, familyOf(h1) -> 1

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace birth {

class FamilyNumbering {
  public:
    explicit FamilyNumbering(std::size_t mostFamilies)
        : m_slots(std::bit_ceil(std::max<std::size_t>(2 * mostFamilies, 2)), 0),
          m_shift(64 - std::countr_zero(m_slots.size()))
    {
    }

    std::uint32_t familyOf(std::uint64_t parents)
    {
        const std::size_t mask = m_slots.size() - 1;
        // Fibonacci hashing spreads every bit of the hash over the slots.
        std::size_t slot = static_cast<std::size_t>((parents * 0x9E3779B97F4A7C15ULL) >> m_shift) & mask;
        while (m_slots[slot] != 0 && m_parents[m_slots[slot] - 1] != parents)
            slot = (slot + 1) & mask;
        if (m_slots[slot] == 0) {
            m_parents.push_back(parents);
            m_slots[slot] = static_cast<std::uint32_t>(m_parents.size());
        }
        return m_slots[slot];
    }

  private:
    std::vector<std::uint32_t> m_slots; // 0 for none
    int m_shift;
    std::vector<std::uint64_t> m_parents; // by family, from 1
};

} // namespace birth
