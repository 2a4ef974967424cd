#pragma once
// The records of an export as the generations know them: where each record stands in
// the export, and the family each exported record is a child of. Made at once on
// the export's threads, in a few bytes a record, so that neither the records nor
// their families are looked up one by one while the export writes.
//   export [Anna, Ben, Carl], Ben's father Carl's own birth
//     positionOf(Carl) -> 2     familyAt(1) -> Ben's family, whose father.record is Carl
//   a record the export leaves out -> kNotExported

#include <cstdint>
#include <vector>

#include "core/export/ExportLinks.h"
#include "core/export/ExportTexts.h"

namespace birth {

struct Family;

class LinkedRecords {
  public:
    static constexpr std::uint32_t kNotExported = UINT32_MAX;

    // `records` each once; they, and what `links` names, must outlive it.
    LinkedRecords(RecordSequence records, const ExportLinks& links);

    std::size_t exportedCount() const { return m_families.size(); }
    std::uint32_t positionOf(const BirthRecord& record) const;
    // Null when the record at `position` is in no family.
    const Family* familyAt(std::size_t position) const;
    // Its index in the generations' families, or kNoFamily.
    std::uint32_t familyIndexAt(std::size_t position) const { return m_families[position]; }
    const ExportLinks& links() const { return m_links; }

    static constexpr std::uint32_t kNoFamily = UINT32_MAX;

  private:
    ExportLinks m_links;
    std::vector<std::uint32_t> m_positions; // by Records::indexOf
    std::vector<std::uint32_t> m_families;  // index in the generations' families, by position
};

} // namespace birth
