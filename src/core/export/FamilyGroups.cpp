#include "core/export/FamilyGroups.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>

#include "core/export/ExportThreads.h"
#include "core/export/ParentNames.h"
#include "core/export/PrefetchAhead.h"
#include "core/records/BirthRecord.h"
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

} // namespace

FamilyGroups::FamilyGroups(const RecordSequence& records, const Collation& collation)
    : m_records(records), m_collation(collation), m_ranks(collation), m_parents(records.size()),
      m_born(records.size()), m_numbering(std::in_place, records.size()), m_familyOf(records.size(), 0),
      m_starts(1, 0)
{
}

void FamilyGroups::readParents(std::size_t first, std::size_t end)
{
    ParentHasher hash(m_collation, m_ranks);
    for (std::size_t position = first; position < end; ++position) {
        prefetchAhead(m_records, position);
        const BirthRecord& record = *m_records[position];
        m_parents[position] =
            pairHash(hash(record.father(), record.encoding()), hash(record.mother(), record.encoding()));
        m_born[position] = plainDate(record.birthDate());
    }
}

void FamilyGroups::number(std::size_t first, std::size_t end)
{
    for (std::size_t position = first; position < end; ++position) {
        if (m_parents[position] == kUnknown)
            continue;
        const std::uint32_t family = m_numbering->familyOf(m_parents[position]);
        m_familyOf[position] = family;
        if (family == m_starts.size())
            m_starts.push_back(0);
        ++m_starts[family]; // counted until the children are listed
    }
}

void FamilyGroups::listChildren()
{
    m_numbering.reset();
    std::vector<std::uint64_t>().swap(m_parents);
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
    std::vector<std::uint32_t> next(m_starts.begin(), m_starts.end() - 1);
    m_children.resize(m_starts.back());
    for (std::size_t position = 0; position < m_familyOf.size(); ++position) {
        if (const std::uint32_t family = m_familyOf[position])
            m_children[next[family - 1]++] = static_cast<std::uint32_t>(position);
    }
    inParts(familyCount(), [this](std::size_t first, std::size_t end) { orderByBirth(first + 1, end + 1); });
    std::vector<std::uint32_t>().swap(m_born);
}

// As the births to the same parents list them: birth date, then the order given. The
// records themselves are read only for a date of another form.
void FamilyGroups::orderByBirth(std::size_t firstFamily, std::size_t endFamily)
{
    const auto earlier = [this](std::uint32_t a, std::uint32_t b) {
        if (m_born[a] != kOtherDate && m_born[b] != kOtherDate) {
            if (m_born[a] != m_born[b])
                return m_born[a] < m_born[b];
        } else if (const int byDate = m_records[a]->birthDate().compare(m_records[b]->birthDate());
                   byDate != 0) {
            return byDate < 0;
        }
        return a < b;
    };
    for (std::size_t family = firstFamily; family < endFamily; ++family) {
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
