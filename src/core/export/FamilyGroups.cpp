#include "core/export/FamilyGroups.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "core/export/ExportThreads.h"
#include "core/export/ParentNames.h"
#include "core/export/PrefetchAhead.h"
#include "core/records/BirthRecord.h"
#include "core/text/AsciiRanks.h"
#include "core/text/ByteScan.h"
#include "core/text/Collation.h"

namespace birth {

namespace {

constexpr std::uint64_t kUnknown = 0;

class ParentHasher {
  public:
    explicit ParentHasher(const Collation& collation) : m_collation(collation), m_ranks(collation) {}

    // Equal for names the collation holds equal; kUnknown for no name.
    std::uint64_t operator()(std::string_view parent, TextEncoding encoding)
    {
        if (!namesParent(parent))
            return kUnknown;
        m_key.clear();
        // Most names are plain ASCII, whose rank keys are exact and cheap; the rest
        // take the collation's own key, marked apart.
        if (encoding == TextEncoding::Windows1252 || isAscii(parent)) {
            if (!m_ranks.appendKey(parent, m_key)) {
                m_key.assign(1, '\xFF');
                m_collation.appendSortKey(parent, m_key, encoding);
            }
        } else {
            m_key.assign(1, '\xFF');
            m_collation.appendSortKey(parent, m_key, encoding);
        }
        return std::hash<std::string>{}(m_key) | 1; // never kUnknown
    }

  private:
    const Collation& m_collation;
    const AsciiRanks m_ranks;
    std::string m_key;
};

std::uint64_t pairHash(std::uint64_t father, std::uint64_t mother)
{
    if (father == kUnknown && mother == kUnknown)
        return kUnknown;
    return father * 0x9E3779B97F4A7C15ULL ^ (mother + 0x632BE59BD9B4E019ULL + (father << 6) + (father >> 2));
}

// A birth date of eight digits as their number, which orders such dates as their
// texts do; kOtherDate for any other form, which is ordered by its text.
constexpr std::uint32_t kOtherDate = UINT32_MAX;

std::uint32_t plainDate(std::string_view stored)
{
    if (stored.size() != 8)
        return kOtherDate;
    std::uint32_t date = 0;
    for (const char digit : stored) {
        if (digit < '0' || digit > '9')
            return kOtherDate;
        date = date * 10 + static_cast<std::uint32_t>(digit - '0');
    }
    return date;
}

// What the grouping compares of each record, gathered on every core: the parents'
// collation keys are most of the work, and the dates are read while the record is at hand.
struct ChildKeys {
    explicit ChildKeys(std::size_t count) : parents(count), births(count) {}

    std::vector<std::uint64_t> parents;
    std::vector<std::uint32_t> births; // plainDate
};

ChildKeys keysOf(const RecordSequence& records, const Collation& collation)
{
    ChildKeys keys(records.size());
    inParts(records.size(), [&](std::size_t first, std::size_t end) {
        ParentHasher hash(collation);
        for (std::size_t position = first; position < end; ++position) {
            prefetchAhead(records, position);
            const BirthRecord& record = *records[position];
            keys.parents[position] =
                pairHash(hash(record.father(), record.encoding()), hash(record.mother(), record.encoding()));
            keys.births[position] = plainDate(record.birthDate());
        }
    });
    return keys;
}

} // namespace

FamilyGroups::FamilyGroups(const RecordSequence& records, const Collation& collation)
    : m_familyOf(records.size(), 0)
{
    const ChildKeys keys = keysOf(records, collation);
    const std::vector<std::uint64_t>& parents = keys.parents;
    m_children.reserve(records.size());
    for (std::size_t position = 0; position < records.size(); ++position) {
        if (parents[position] != kUnknown)
            m_children.push_back(static_cast<std::uint32_t>(position));
    }
    // By parents, then as the births to the same parents list them: birth date, then
    // the order given. The records themselves are read only for a date of another form.
    std::ranges::sort(m_children, [&](std::uint32_t a, std::uint32_t b) {
        if (parents[a] != parents[b])
            return parents[a] < parents[b];
        const std::uint32_t dateA = keys.births[a];
        const std::uint32_t dateB = keys.births[b];
        if (dateA != kOtherDate && dateB != kOtherDate)
            return dateA != dateB ? dateA < dateB : a < b;
        const int byDate = records[a]->birthDate().compare(records[b]->birthDate());
        return byDate != 0 ? byDate < 0 : a < b;
    });
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        const std::uint32_t child = m_children[i];
        if (i == 0 || parents[child] != parents[m_children[i - 1]])
            m_starts.push_back(static_cast<std::uint32_t>(i));
        m_familyOf[child] = familyCount();
    }
}

std::span<const std::uint32_t> FamilyGroups::children(std::uint32_t family) const
{
    const std::size_t begin = m_starts[family - 1];
    const std::size_t end = family < familyCount() ? m_starts[family] : m_children.size();
    return std::span<const std::uint32_t>(m_children).subspan(begin, end - begin);
}

} // namespace birth
