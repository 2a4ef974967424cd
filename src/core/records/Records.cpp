#include "core/records/Records.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace birth {

namespace {

// Records appended without a reserve come in blocks of at least this many.
constexpr std::size_t kSmallestBlock = 256;

} // namespace

void Records::reserve(std::size_t count)
{
    const std::size_t room = m_blocks.empty() ? 0 : m_blocks.back().capacity - m_blocks.back().used;
    if (room < count)
        addBlock(count);
    m_order.reserve(m_order.size() + count);
}

const BirthRecord& Records::append(const BirthRecord& record)
{
    if (m_blocks.empty() || m_blocks.back().used == m_blocks.back().capacity)
        addBlock(std::max(kSmallestBlock, m_blocks.empty() ? 0 : m_blocks.back().capacity));
    Block& block = m_blocks.back();
    BirthRecord& added = block.records[block.used++];
    added = record;
    m_order.push_back(&added);
    return added;
}

std::span<BirthRecord> Records::appendEmpty(std::size_t count)
{
    addBlock(count);
    m_order.reserve(m_order.size() + count);
    Block& block = m_blocks.back();
    block.used = count;
    for (std::size_t i = 0; i < count; ++i)
        m_order.push_back(&block.records[i]);
    return {block.records.get(), count};
}

void Records::addBlock(std::size_t capacity)
{
    m_blocks.push_back({std::make_unique<BirthRecord[]>(capacity), capacity, 0});
    // The blocks before are full for good: append only fills the last.
    const BirthRecord* begin = m_blocks.back().records.get();
    const BlockSpan span{begin, begin + capacity, count()};
    m_spans.insert(std::ranges::upper_bound(m_spans, begin, std::less<>(), &BlockSpan::begin), span);
}

std::optional<std::uint32_t> Records::indexOf(const BirthRecord& record) const
{
    const auto after = std::ranges::upper_bound(m_spans, &record, std::less<>(), &BlockSpan::begin);
    if (after == m_spans.begin())
        return std::nullopt;
    const BlockSpan& span = *std::prev(after);
    if (&record >= span.end)
        return std::nullopt;
    return span.first + static_cast<std::uint32_t>(&record - span.begin);
}

std::vector<std::span<const BirthRecord>> Records::storedBlocks() const
{
    std::vector<std::span<const BirthRecord>> blocks;
    blocks.reserve(m_blocks.size());
    for (const Block& block : m_blocks)
        blocks.emplace_back(block.records.get(), block.used);
    return blocks;
}

void Records::clear()
{
    while (!m_order.empty())
        m_order.pop_back();
    while (!m_blocks.empty())
        m_blocks.pop_back();
    m_spans.clear();
    m_texts.clear();
    m_partTexts.clear();
}

std::size_t Records::bytesHeld() const
{
    std::size_t records = 0;
    for (const Block& block : m_blocks)
        records += block.capacity;
    std::size_t texts = m_texts.bytesHeld();
    for (const TextArena& part : m_partTexts)
        texts += part.bytesHeld();
    return records * sizeof(BirthRecord) + m_order.capacity() * sizeof(const BirthRecord*) + texts;
}

} // namespace birth
