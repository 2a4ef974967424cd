#include "core/export/FamilyGroups.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>

#include "core/export/ExportThreads.h"
#include "core/export/ParentNames.h"
#include "core/export/PrefetchAhead.h"
#include "core/records/BirthRecord.h"
#include "core/text/AsciiRanks.h"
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
        // Most names are plain ASCII, whose rank keys are exact and cheap to make; the
        // rest take the collation's own key, marked apart (no rank key begins with 0xFF).
        m_key.clear();
        if (!m_ranks.appendKey(parent, m_key)) {
            m_key.assign(1, '\xFF');
            m_collation.appendSortKey(parent, m_key, encoding);
        }
        return std::hash<std::string_view>{}(m_key) | 1; // never kUnknown
    }

  private:
    const Collation& m_collation;
    const AsciiRanks& m_ranks;
    std::string m_key; // a name's key, room kept from one to the next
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

// What the grouping needs of every record, by position.
struct Parentage {
    std::vector<std::uint64_t> parents; // pairHash
    std::vector<std::uint32_t> born;    // plainDate
};

// Gathered on every core: the parents' keys are most of the work, and the date is
// read while the record is at hand.
Parentage parentageOf(const RecordSequence& records, const Collation& collation)
{
    Parentage parentage{std::vector<std::uint64_t>(records.size()),
                        std::vector<std::uint32_t>(records.size())};
    const AsciiRanks ranks(collation);
    inParts(records.size(), [&](std::size_t first, std::size_t end) {
        ParentHasher hash(collation, ranks);
        for (std::size_t position = first; position < end; ++position) {
            prefetchAhead(records, position);
            const BirthRecord& record = *records[position];
            parentage.parents[position] =
                pairHash(hash(record.father(), record.encoding()), hash(record.mother(), record.encoding()));
            parentage.born[position] = plainDate(record.birthDate());
        }
    });
    return parentage;
}

// Numbers the distinct pairs of parents from 1 as they first come: an open-addressed
// table of family numbers, twice as many slots as records, so that probes stay short.
class FamilyNumbering {
  public:
    explicit FamilyNumbering(std::size_t records)
        : m_slots(std::bit_ceil(std::max<std::size_t>(2 * records, 2)), 0),
          m_shift(64 - std::countr_zero(m_slots.size()))
    {
    }

    std::uint32_t familyOf(std::uint64_t parents)
    {
        const std::size_t mask = m_slots.size() - 1;
        // Fibonacci hashing spreads the hash's high bits over the slots.
        std::size_t slot = static_cast<std::size_t>((parents * 0x9E3779B97F4A7C15ULL) >> m_shift) & mask;
        while (m_slots[slot] != 0 && m_parents[m_slots[slot] - 1] != parents)
            slot = (slot + 1) & mask;
        if (m_slots[slot] == 0) {
            m_parents.push_back(parents);
            m_slots[slot] = static_cast<std::uint32_t>(m_parents.size());
        }
        return m_slots[slot];
    }

  private:
    std::vector<std::uint32_t> m_slots; // 0 for none
    const int m_shift;
    std::vector<std::uint64_t> m_parents; // by family, from 1
};

} // namespace

FamilyGroups::FamilyGroups(const RecordSequence& records, const Collation& collation)
{
    const Parentage parentage = parentageOf(records, collation);
    numberFamilies(parentage.parents);
    listChildren();
    orderByBirth(records, parentage.born);
}

void FamilyGroups::numberFamilies(const std::vector<std::uint64_t>& parents)
{
    FamilyNumbering numbering(parents.size());
    m_familyOf.assign(parents.size(), 0);
    m_starts.assign(1, 0);
    for (std::size_t position = 0; position < parents.size(); ++position) {
        if (parents[position] == kUnknown)
            continue;
        const std::uint32_t family = numbering.familyOf(parents[position]);
        m_familyOf[position] = family;
        if (family == m_starts.size())
            m_starts.push_back(0);
        ++m_starts[family]; // its children counted until listChildren
    }
}

void FamilyGroups::listChildren()
{
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
    std::vector<std::uint32_t> next(m_starts.begin(), m_starts.end() - 1);
    m_children.resize(m_starts.back());
    for (std::size_t position = 0; position < m_familyOf.size(); ++position) {
        if (const std::uint32_t family = m_familyOf[position])
            m_children[next[family - 1]++] = static_cast<std::uint32_t>(position);
    }
}

// As the births to the same parents list them: birth date, then the order given. The
// records themselves are read only for a date of another form.
void FamilyGroups::orderByBirth(const RecordSequence& records, const std::vector<std::uint32_t>& born)
{
    const auto earlier = [&](std::uint32_t a, std::uint32_t b) {
        if (born[a] != kOtherDate && born[b] != kOtherDate) {
            if (born[a] != born[b])
                return born[a] < born[b];
        } else if (const int byDate = records[a]->birthDate().compare(records[b]->birthDate()); byDate != 0) {
            return byDate < 0;
        }
        return a < b;
    };
    for (std::size_t family = 1; family < m_starts.size(); ++family) {
        const auto begin = m_children.begin() + m_starts[family - 1];
        const auto end = m_children.begin() + m_starts[family];
        if (end - begin > 1)
            std::sort(begin, end, earlier);
    }
}

std::span<const std::uint32_t> FamilyGroups::children(std::uint32_t family) const
{
    const std::size_t begin = m_starts[family - 1];
    return std::span<const std::uint32_t>(m_children).subspan(begin, m_starts[family] - begin);
}

} // namespace birth
