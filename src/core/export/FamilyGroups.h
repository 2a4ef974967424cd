#pragma once
// The families of a list of records: one per distinct pair of father and mother,
// compared as the births to the same parents are (ParentsIndex: the user's
// collation, letter case ignored), with its children in birth-date order. A parent
// the register does not name (namesParent) is unknown; a record whose parents are
// both unknown has no family. The families are numbered as their first children
// come in the list.
//   Anna (Smith, John + Smith, Mary, 1896), Ben (SMITH, JOHN + smith, mary, 1892),
//   Carl (--- + ---)  -> family 1: Ben, Anna; Carl in none
//
// Each parent's name is known by a 64-bit hash of its collation key, so that a
// register of a million lines is grouped in a few megabytes; two different pairs of
// parents share a hash with a chance far below one in a million.

#include <cstdint>
#include <span>
#include <vector>

#include "core/export/ExportTexts.h"

namespace birth {

class Collation;

class FamilyGroups {
  public:
    FamilyGroups(const RecordSequence& records, const Collation& collation);

    std::uint32_t familyCount() const { return static_cast<std::uint32_t>(m_starts.size() - 1); }
    // 1-based family of the record at `position`, or 0 for none.
    std::uint32_t familyOf(std::size_t position) const { return m_familyOf[position]; }
    // Positions of the children of `family` (1-based), the earliest birth first.
    std::span<const std::uint32_t> children(std::uint32_t family) const;

  private:
    // Each record's family from the hashes of its parents, by position.
    void numberFamilies(const std::vector<std::uint64_t>& parents);
    // The children family by family, each family's in the order of the list.
    void listChildren();
    void orderByBirth(const RecordSequence& records, const std::vector<std::uint32_t>& born);

    std::vector<std::uint32_t> m_familyOf;
    std::vector<std::uint32_t> m_children; // family by family
    // Where each family's children begin, and the end of the last: familyCount() + 1.
    std::vector<std::uint32_t> m_starts;
};

} // namespace birth
