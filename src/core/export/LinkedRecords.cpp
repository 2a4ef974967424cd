/*
 * Builds two tables that lead from a record to its place in the export and from that place to the
 * family it is a child of. The constructor fills both in parallel, the second by looking up each
 * child in the first. Afterwards a lookup reads the tables and changes nothing.
 */
#include "core/export/LinkedRecords.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include <optional>

#include "core/export/ExportChunks.h"
#include "core/family/Generations.h"
#include "core/records/Records.h"

namespace birth {

LinkedRecords::LinkedRecords(RecordSequence records, const ExportLinks& links)
    : m_links(links), m_positions(links.records.count(), kNotExported), m_families(records.size(), kNoFamily)
{
    const std::vector<Family>& families = links.generations.families();
    // The arena bounds both loops to the export's number of threads. The first loop returns only
    // when all positions are in place, which the second needs, since it calls positionOf().
    tbb::task_arena(exportThreads()).execute([&] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, records.size()),
                          [&](const tbb::blocked_range<std::size_t>& part) {
                              for (std::size_t position = part.begin(); position < part.end(); ++position) {
                                  // Each record comes once in the export, so no two threads write
                                  // the same element.
                                  if (const std::optional<std::uint32_t> index =
                                          links.records.indexOf(*records[position]))
                                      m_positions[*index] = static_cast<std::uint32_t>(position);
                              }
                          });
        // Each record is a child of one family at most, so no two write one place.
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, families.size()),
                          [&](const tbb::blocked_range<std::size_t>& part) {
                              for (std::size_t family = part.begin(); family < part.end(); ++family) {
                                  for (const BirthRecord* child : families[family].children) {
                                      // Children outside the export have no element in m_families,
                                      // and kNotExported would index far past its end.
                                      if (const std::uint32_t position = positionOf(*child);
                                          position != kNotExported)
                                          m_families[position] = static_cast<std::uint32_t>(family);
                                  }
                              }
                          });
    });
}

std::uint32_t LinkedRecords::positionOf(const BirthRecord& record) const
{
    // A record without an index is answered like one the export leaves out.
    const std::optional<std::uint32_t> index = m_links.records.indexOf(record);
    return index ? m_positions[*index] : kNotExported;
}

const Family* LinkedRecords::familyAt(std::size_t position) const
{
    // The position is not checked and must be below exportedCount().
    const std::uint32_t family = m_families[position];
    return family == kNoFamily ? nullptr : &m_links.generations.families()[family];
}

} // namespace birth
