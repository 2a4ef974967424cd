#pragma once
// The families a GEDCOM export with generations writes: those of the generations
// with a child among the exported records, numbered from 1 in the generations'
// order, with the positions of their exported children, and for each
// exported record the families in which it is the father or the mother, the earliest
// first. Made at once on the export's threads, before the records are written, since
// a parent's record points to families whose children come later.
//   export [Anna, Ben, Carl]; Anna and Carl children of Ben's and Ann's family
//     familyOf(0) -> 1, familyOf(2) -> 1, familyOf(1) -> Ben's own parents' family (2)
//     children(1) -> {2, 0} in birth order      parentIn(1, 2) -> {Ben at 1, family 1}

#include <cstdint>
#include <span>
#include <vector>

#include "core/export/LinkedRecords.h"

namespace birth {

class LinkedFamilies {
  public:
    // A family in which the record at `position` is a parent.
    struct ParentIn {
        std::uint32_t position;
        std::uint32_t family;
    };

    // `linked` must outlive it.
    explicit LinkedFamilies(const LinkedRecords& linked);

    std::uint32_t familyCount() const { return static_cast<std::uint32_t>(m_byNumber.size()); }
    // 1-based family of the record at `position`, or 0 for none.
    std::uint32_t familyOf(std::size_t position) const;
    // `family` is 1-based.
    const Family& family(std::uint32_t family) const;
    // The positions of the exported children of `family`, in birth order.
    std::span<const std::uint32_t> children(std::uint32_t family) const;
    // The families of the records at [first, end) as parents, by position.
    std::span<const ParentIn> parentIn(std::size_t first, std::size_t end) const;
    const LinkedRecords& records() const { return m_linked; }

  private:
    void listChildren();
    void listParents();

    const LinkedRecords& m_linked;
    const std::vector<Family>& m_families;
    std::vector<std::uint32_t> m_numbers;  // by index in the generations' families, 0 for none
    std::vector<std::uint32_t> m_byNumber; // the index of each, from number 1
    // The exported children of each family by its index: where they begin in
    // m_children, which holds room for all of the family's, the room they leave
    // kNotExported.
    std::vector<std::uint32_t> m_childStarts;
    std::vector<std::uint32_t> m_children;
    std::vector<ParentIn> m_parentIn; // by position, the earliest family first
};

} // namespace birth
