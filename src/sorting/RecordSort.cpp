#include "sorting/RecordSort.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "records/Collation.h"
#include "records/Records.h"
#include "sorting/AsciiRanks.h"
#include "sorting/SortKeys.h"
#include "sorting/TQSort.h"

namespace birth {

namespace {

constexpr std::uint32_t kBlockSize = 32;

// The first eight bytes of a key as a number, so that most comparisons of complete
// keys never reach the key bytes themselves. Zeros pad a short key: a complete key
// has no zero after its section end, so two prefixes are equal only when the
// keys are longer than eight bytes or identical.
std::uint64_t PrefixOf(std::string_view key)
{
    std::uint64_t prefix = 0;
    for (std::size_t i = 0; i < 8; ++i)
        prefix = prefix << 8 | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return prefix;
}

// The prepared keys of the records, by position; exchanged with the records so that
// each position keeps its record's key.
class SortKeyTable {
public:
    SortKeyTable(const Records& records, int tabIndex, const Collation& collation)
        : m_records(records), m_collation(collation), m_tabIndex(tabIndex)
    {
        const AsciiRanks ranks(collation);
        const std::uint32_t count = records.count();
        m_entries.reserve(count);
        std::string text;
        for (std::uint32_t first = 0; first < count; first += kBlockSize) {
            const std::uint32_t end = std::min(count, first + kBlockSize);
            // Records lie hundreds of bytes apart. Taking the text sizes of a block
            // of them in a loop that does little else lets their memory reads
            // overlap; the keys are then built from the cache.
            std::size_t textSize = 0;
            for (std::uint32_t i = first; i < end; ++i)
                textSize += SortKeyTextSize(records.at(i), tabIndex);
            m_bytes.reserve(m_bytes.size() + 2 * textSize + (end - first));
            for (std::uint32_t i = first; i < end; ++i) {
                text.clear();
                AppendSortKeyText(records.at(i), tabIndex, text);
                const std::size_t offset = m_bytes.size();
                const bool complete = ranks.appendKey(text, m_bytes);
                const auto size = static_cast<std::uint32_t>(m_bytes.size() - offset);
                m_entries.push_back({PrefixOf(std::string_view(m_bytes).substr(offset)), offset, size, complete});
            }
        }
    }

    std::int32_t compare(std::uint32_t e1, std::uint32_t e2)
    {
        const Entry& a = m_entries[e1];
        const Entry& b = m_entries[e2];
        if (a.complete && b.complete) {
            if (a.prefix != b.prefix)
                return a.prefix < b.prefix ? -1 : 1;
            return keyOf(a).compare(keyOf(b));
        }
        if (const auto order = ComparePartialRankKeys(keyOf(a), keyOf(b)))
            return *order;
        return collationKey(e1).compare(collationKey(e2));
    }

    void swap(std::uint32_t e1, std::uint32_t e2) { std::swap(m_entries[e1], m_entries[e2]); }

private:
    struct Entry {
        std::uint64_t prefix;
        std::size_t offset;  // into m_bytes, which moves while it grows
        std::uint32_t size;
        bool complete;
    };

    std::string_view keyOf(const Entry& entry) const { return {m_bytes.data() + entry.offset, entry.size}; }

    // Made on first need: few texts leave ASCII, and fewer still are compared as
    // far as their other characters. The record at a position is the one whose
    // key is there, since both are exchanged together.
    const std::string& collationKey(std::uint32_t position)
    {
        const BirthRecord& record = m_records.at(position);
        auto [entry, added] = m_collationKeys.try_emplace(&record);
        if (added)
            entry->second = m_collation.sortKey(SortKeyText(record, m_tabIndex));
        return entry->second;
    }

    const Records& m_records;
    const Collation& m_collation;
    const int m_tabIndex;
    std::string m_bytes;  // every key, packed
    std::vector<Entry> m_entries;
    std::unordered_map<const BirthRecord*, std::string> m_collationKeys;
};

} // namespace

void SortRecords(Records& records, int tabIndex, const Collation& collation)
{
    SortKeyTable keys(records, tabIndex, collation);
    TQSort sorter;
    sorter.Compare = [&keys](void*, std::uint32_t e1, std::uint32_t e2, std::int32_t& action) {
        action = keys.compare(e1, e2);
    };
    sorter.Swap = [&records, &keys](void*, std::uint32_t e1, std::uint32_t e2) {
        records.swap(e1, e2);
        keys.swap(e1, e2);
    };
    sorter.Sort(&records, records.count());
}

} // namespace birth
