#pragma once
// The families of a list of records: one per distinct pair of father and mother,
// compared as the births to the same parents are (ParentsIndex: the user's
// collation, letter case ignored), with its children in birth-date order. A parent
// the register does not name (namesParent) is unknown; a record whose parents are
// both unknown has no family.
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

    std::uint32_t familyCount() const { return static_cast<std::uint32_t>(m_starts.size()); }
    // 1-based family of the record at `position`, or 0 for none.
    std::uint32_t familyOf(std::size_t position) const { return m_familyOf[position]; }
    // Positions of the children of `family` (1-based), the earliest birth first.
    std::span<const std::uint32_t> children(std::uint32_t family) const;

  private:
    // The children and where each family's begin.
    void sortChildren(const RecordSequence& records, const Collation& collation);

    std::vector<std::uint32_t> m_familyOf;
    std::vector<std::uint32_t> m_children; // family by family
    std::vector<std::uint32_t> m_starts;   // where each family's children begin
};

} // namespace birth
