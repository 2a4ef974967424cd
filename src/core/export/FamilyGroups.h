#pragma once
// The families of a list of records: one per distinct pair of father and mother,
// compared in the user's collation, letter case ignored, with its children in
// birth-date order. A parent the register does not name (namesParent) is unknown;
// a record whose parents are both unknown has no family. The families are numbered as their first children
// come in the list.
//   Anna (Smith, John + Smith, Mary, 1896), Ben (SMITH, JOHN + smith, mary, 1892),
//   Carl (--- + ---)  -> family 1: Ben, Anna; Carl in none
//
// Each parent's name is known by a 64-bit hash of its collation key, so that a
// register of a million lines is grouped in a few megabytes; two different pairs of
// parents share a hash with a chance far below one in a million.
//
// The families are found part by part as an export goes through the list, so that a
// record's parents are read while the record is at hand for its text:
//   FamilyGroups families(records, collation);
//   families.readParents(0, 1024, parents);     on any thread
//   families.number(0, parents);                 part after part, in their order
//   families.listChildren();

#include "core/export/FamilyNumbering.h"
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/export/ExportTexts.h"
#include "core/text/AsciiRanks.h"

namespace birth {

class Collation;

class FamilyGroups {
  public:
    // `records` and `collation` must outlive it.
    FamilyGroups(const RecordSequence& records, const Collation& collation);

    // The parents of each record at [first, end), both in one hash, into `parents`.
    // Safe on several threads at once.
    void readParents(std::size_t first, std::size_t end, std::vector<std::uint64_t>& parents) const;
    // Numbers the families of the records from `first` on, whose parents readParents
    // gave; each part must follow the one numbered before it.
    void number(std::size_t first, std::span<const std::uint64_t> parents);
    // Once every record is numbered: the children of every family.
    void listChildren();

    // The families numbered so far.
    std::uint32_t familyCount() const { return static_cast<std::uint32_t>(m_starts.size() - 1); }
    // 1-based family of the record at `position`, or 0 for none, once it is numbered.
    std::uint32_t familyOf(std::size_t position) const { return m_familyOf[position]; }
    // Positions of the children of `family` (1-based) in the order of the list, once listed.
    std::span<const std::uint32_t> children(std::uint32_t family) const;
    // The same into `children`, the earliest birth first. Ordered as they are written,
    // when their records are at hand. Safe on several threads at once.
    void childrenByBirth(std::uint32_t family, std::vector<std::uint32_t>& children) const;

  private:
    const RecordSequence& m_records;
    const Collation& m_collation;
    const AsciiRanks m_ranks;
    // Until the children are listed: the family of each pair of parents met so far.
    std::optional<FamilyNumbering> m_numbers;

    std::vector<std::uint32_t> m_familyOf;
    std::vector<std::uint32_t> m_children; // family by family
    // Where each family's children begin, and the end of the last: familyCount() + 1.
    // Until the children are listed, each family's count of children instead.
    std::vector<std::uint32_t> m_starts;
};

} // namespace birth
