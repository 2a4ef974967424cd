#include "core/sorting/SortKeyTable.h"

#include <algorithm>
#include <cstring>

#include <tbb/parallel_for.h>

#include "core/records/Records.h"
#include "core/sorting/SortKeys.h"
#include "core/text/AsciiRanks.h"
#include "core/text/Collation.h"

namespace birth {

SortKeyTable::Prefix SortKeyTable::prefixOf(std::string_view key)
{
    Prefix prefix{};
    for (std::size_t i = 0; i < kPrefixSize; ++i) {
        std::uint64_t& word = prefix[i / 8];
        word = word << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    }
    return prefix;
}

SortKeyTable::SortKeyTable(const Records& records, SortOrder order, const Collation& collation)
    : m_records(records), m_collation(collation), m_order(order)
{
    const AsciiRanks ranks(collation);
    const std::uint32_t count = records.count();
    for (std::uint32_t first = 0; first < count; first += kEntryChunkSize)
        m_entryChunks.push_back(
            std::make_unique_for_overwrite<Entry[]>(std::min(kEntryChunkSize, count - first)));
    m_keys.resize(m_entryChunks.size());
    tbb::parallel_for(std::size_t{0}, m_entryChunks.size(), [&](std::size_t chunk) {
        makeChunk(static_cast<std::uint32_t>(chunk) * kEntryChunkSize, ranks);
    });
}

void SortKeyTable::makeChunk(std::uint32_t first, const AsciiRanks& ranks)
{
    const std::uint32_t chunk = first >> kEntryChunkBits;
    const std::uint32_t end = std::min(first + kEntryChunkSize, m_records.count());
    std::string keys;
    std::string text;
    std::string key;
    for (std::uint32_t i = first; i < end; ++i) {
        text.clear();
        appendSortKeyText(m_records.at(i), m_order, text);
        key.clear();
        bool complete = ranks.appendKey(text, key);
        // A key longer than an entry holds, or than its chunk's keys may reach, is left
        // to the collation: a text kept whole may be of any length.
        if (key.size() > kLongestKey || keys.size() + key.size() > kChunkKeyBytes) {
            key.assign(1, kUnknownRest);
            complete = false;
        }
        // A plain text without hyphens or apostrophes has a key of twice its size and one.
        const bool unmarked = complete && key.size() == 2 * text.size() + 1;
        const std::uint64_t keyRef = std::uint64_t{chunk} << kKeyRefBits | keys.size();
        keys.append(key);
        entryAt(i) = {prefixOf(key), keyRef, key.size(), complete, unmarked, nullptr};
    }
    // Kept in a block just large enough: a city register has sixty such chunks.
    m_keys[chunk].assign(keys);
}

std::int32_t SortKeyTable::compareIncompleteAfterPrefix(std::uint32_t e1, std::uint32_t e2)
{
    // A key no longer than the prefix is then the other key itself (an incomplete
    // key holds no zero), which cannot tell; only longer keys may tell further on.
    const Entry& a = entryAt(e1);
    if (a.size > kPrefixSize) {
        if (const auto order = comparePartialRankKeys(keyOf(a), keyOf(entryAt(e2))))
            return *order;
    }
    return compareCollationKeys(e1, e2);
}

std::int32_t SortKeyTable::compareCollationKeys(std::uint32_t e1, std::uint32_t e2)
{
    makeCollationKey(entryAt(e1), e1);
    makeCollationKey(entryAt(e2), e2);
    return collationKeyOf(entryAt(e1)).compare(collationKeyOf(entryAt(e2)));
}

// Made on first need: few texts leave ASCII, and fewer still are compared as
// far as their other characters. The record at a position is the one whose
// key is there, since both are exchanged together; the key made stays with the entry.
void SortKeyTable::makeCollationKey(Entry& entry, std::uint32_t position)
{
    if (entry.collationKey)
        return;
    thread_local std::string text;
    text.clear();
    const BirthRecord& record = m_records.at(position);
    appendSortKeyText(record, m_order, text);
    thread_local std::string sized;
    std::uint32_t size = 0;
    sized.assign(sizeof size, '\0');
    m_collation.appendSortKey(text, sized, record.encoding());
    size = static_cast<std::uint32_t>(sized.size() - sizeof size);
    std::memcpy(sized.data(), &size, sizeof size);
    entry.collationKey = m_collationKeys.local().keep(sized).data();
}

} // namespace birth
