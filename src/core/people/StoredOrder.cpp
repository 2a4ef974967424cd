/*
 * Flattens the blocks the records are stored in into one list of pointers, and turns a record's
 * address back into its place in that list by a binary search over the blocks. The blocks are kept
 * twice: in list order, to tell whether the records still lie as they did, and by address, for the
 * search.
 */
#include "core/people/StoredOrder.h"

#include <algorithm>
#include <functional>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "core/records/Records.h"

namespace birth {

StoredOrder::StoredOrder(const Records& records)
{
    m_records.reserve(records.count());
    for (const std::span<const BirthRecord> block : records.storedBlocks()) {
        if (block.empty())
            continue;
        // The list's size before the block joins it is the place of the block's first record:
        // blocks of 3 and 5 records start at 0 and 3.
        m_blocks.push_back({block.data(), block.size(), static_cast<std::uint32_t>(m_records.size())});
        for (const BirthRecord& record : block)
            m_records.push_back(&record);
    }
    m_byAddress = m_blocks;
    std::ranges::sort(m_byAddress, std::less<>(), &Block::first);
}

bool StoredOrder::holds(const Records& records) const
{
    const std::vector<std::span<const BirthRecord>> blocks = records.storedBlocks();
    auto kept = m_blocks.begin();
    for (const std::span<const BirthRecord> block : blocks) {
        if (block.empty())
            continue;
        if (kept == m_blocks.end() || kept->first != block.data() || kept->count != block.size())
            return false;
        ++kept;
    }
    // A block left over here is one that `records` no longer has.
    return kept == m_blocks.end();
}

std::uint32_t StoredOrder::placeOf(const BirthRecord* record) const
{
    // Finds the first block that starts beyond the record, so the one before it holds the record.
    // For a record below every block there would be none before.
    const auto after = std::ranges::upper_bound(m_byAddress, record, std::less<>(), &Block::first);
    const Block& block = *std::prev(after);
    return block.place + static_cast<std::uint32_t>(record - block.first);
}

std::vector<std::uint32_t> StoredOrder::placesOf(std::span<const BirthRecord* const> order) const
{
    std::vector<std::uint32_t> places(order.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, order.size(), 16384),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t i = part.begin(); i < part.end(); ++i)
                              places[i] = placeOf(order[i]);
                      });
    return places;
}

} // namespace birth
