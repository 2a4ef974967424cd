#include "core/sorting/SortKeyTable.h"

#include <algorithm>
#include <bit>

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

SortKeyTable::SortKeyTable(const Records& records, int tabIndex, const Collation& collation)
    : m_records(records), m_collation(collation), m_tabIndex(tabIndex)
{
    const AsciiRanks ranks(collation);
    const std::uint32_t count = records.count();
    // The keys' room in one piece: a string left to grow would hold its old bytes
    // and twice as many new ones at once, the peak of a large register's start-up.
    // A key takes at most twice its text and one byte.
    std::size_t keyRoom = 0;
    for (std::uint32_t i = 0; i < count; ++i)
        keyRoom += 2 * sortKeyTextSize(records.at(i), tabIndex) + 1;
    m_bytes.reserve(keyRoom);
    m_entries.reserve(count);
    std::string text;
    for (std::uint32_t i = 0; i < count; ++i) {
        text.clear();
        appendSortKeyText(records.at(i), tabIndex, text);
        const std::size_t offset = m_bytes.size();
        const bool complete = ranks.appendKey(text, m_bytes);
        const std::string_view key = std::string_view(m_bytes).substr(offset);
        // A plain text without hyphens or apostrophes has a key of twice its size and one.
        const bool unmarked = complete && key.size() == 2 * text.size() + 1;
        m_entries.push_back({prefixOf(key), offset, key.size(), complete, unmarked, 0, 0, false});
    }
}

std::int32_t SortKeyTable::compareIncompleteAfterPrefix(std::uint32_t e1, std::uint32_t e2)
{
    // A key no longer than the prefix is then the other key itself (an incomplete
    // key holds no zero), which cannot tell; only longer keys may tell further on.
    const Entry& a = m_entries[e1];
    if (a.size > kPrefixSize) {
        if (const auto order = comparePartialRankKeys(keyOf(a), keyOf(m_entries[e2])))
            return *order;
    }
    return compareCollationKeys(e1, e2);
}

std::int32_t SortKeyTable::compareCollationKeys(std::uint32_t e1, std::uint32_t e2)
{
    // Both made before either is read: making one may move the other's bytes.
    makeCollationKey(m_entries[e1], e1);
    makeCollationKey(m_entries[e2], e2);
    return collationKeyOf(m_entries[e1]).compare(collationKeyOf(m_entries[e2]));
}

// Made on first need: few texts leave ASCII, and fewer still are compared as
// far as their other characters. The record at a position is the one whose
// key is there, since both are exchanged together; the key made stays with the entry.
void SortKeyTable::makeCollationKey(Entry& entry, std::uint32_t position)
{
    if (entry.collationMade)
        return;
    thread_local std::string text;
    text.clear();
    const BirthRecord& record = m_records.at(position);
    appendSortKeyText(record, m_tabIndex, text);
    entry.collationOffset = m_collationBytes.size();
    m_collation.appendSortKey(text, m_collationBytes, record.encoding());
    entry.collationSize = m_collationBytes.size() - entry.collationOffset;
    entry.collationMade = true;
}

} // namespace birth
