#include "core/export/FamilyGroups.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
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
    // `ranks` are the collation's, made once for every thread: they only read them.
    ParentHasher(const Collation& collation, const AsciiRanks& ranks) : m_collation(collation), m_ranks(ranks)
    {
    }

    // Equal for names the collation holds equal; kUnknown for no name.
    std::uint64_t operator()(std::string_view parent, TextEncoding encoding)
    {
        if (!namesParent(parent))
            return kUnknown;
        // Most names are plain ASCII, whose rank keys are exact and hashed without
        // being made; the rest take the collation's own key, marked apart.
        std::optional<std::uint64_t> hash;
        if (encoding == TextEncoding::Windows1252 || isAscii(parent))
            hash = m_ranks.keyHash(parent);
        if (!hash) {
            m_key.assign(1, '\xFF');
            m_collation.appendSortKey(parent, m_key, encoding);
            hash = std::hash<std::string>{}(m_key);
        }
        return *hash | 1; // never kUnknown
    }

  private:
    const Collation& m_collation;
    const AsciiRanks& m_ranks;
    std::string m_key; // a name's collation key, room kept from one to the next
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

// What the grouping compares of a record, side by side so that the sort reads no further.
struct Child {
    std::uint64_t parents;
    std::uint32_t born; // plainDate
    std::uint32_t position;
};

// Every record's, gathered on every core: the parents' collation keys are most of the
// work, and the date is read while the record is at hand.
std::vector<Child> childrenOf(const RecordSequence& records, const Collation& collation)
{
    std::vector<Child> children(records.size());
    const AsciiRanks ranks(collation);
    inParts(records.size(), [&](std::size_t first, std::size_t end) {
        ParentHasher hash(collation, ranks);
        for (std::size_t position = first; position < end; ++position) {
            prefetchAhead(records, position);
            const BirthRecord& record = *records[position];
            children[position] = {
                pairHash(hash(record.father(), record.encoding()), hash(record.mother(), record.encoding())),
                plainDate(record.birthDate()), static_cast<std::uint32_t>(position)};
        }
    });
    return children;
}

} // namespace

FamilyGroups::FamilyGroups(const RecordSequence& records, const Collation& collation)
{
    sortChildren(records, collation);
    // Made once the sorted children are gone, so that the two never take room at once.
    m_familyOf.assign(records.size(), 0);
    for (std::uint32_t family = 1; family <= familyCount(); ++family) {
        for (const std::uint32_t child : children(family))
            m_familyOf[child] = family;
    }
}

void FamilyGroups::sortChildren(const RecordSequence& records, const Collation& collation)
{
    std::vector<Child> children = childrenOf(records, collation);
    std::erase_if(children, [](const Child& child) { return child.parents == kUnknown; });
    // By parents, then as the births to the same parents list them: birth date, then
    // the order given. The records themselves are read only for a date of another form.
    std::ranges::sort(children, [&records](const Child& a, const Child& b) {
        if (a.parents != b.parents)
            return a.parents < b.parents;
        if (a.born != kOtherDate && b.born != kOtherDate && a.born != b.born)
            return a.born < b.born;
        if (a.born == kOtherDate || b.born == kOtherDate) {
            const int byDate = records[a.position]->birthDate().compare(records[b.position]->birthDate());
            if (byDate != 0)
                return byDate < 0;
        }
        return a.position < b.position;
    });
    m_children.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (i == 0 || children[i].parents != children[i - 1].parents)
            m_starts.push_back(static_cast<std::uint32_t>(i));
        m_children.push_back(children[i].position);
    }
}

std::span<const std::uint32_t> FamilyGroups::children(std::uint32_t family) const
{
    const std::size_t begin = m_starts[family - 1];
    const std::size_t end = family < familyCount() ? m_starts[family] : m_children.size();
    return std::span<const std::uint32_t>(m_children).subspan(begin, end - begin);
}

} // namespace birth
