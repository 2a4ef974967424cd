#include "core/export/FamilyGroups.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>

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

} // namespace

FamilyGroups::FamilyGroups(const RecordSequence& records, const Collation& collation)
    : m_records(records), m_collation(collation), m_ranks(collation),
      m_numbers(std::in_place, records.size()), m_familyOf(records.size(), 0), m_starts(1, 0)
{
}

void FamilyGroups::readParents(std::size_t first, std::size_t end, std::vector<std::uint64_t>& parents) const
{
    ParentHasher hash(m_collation, m_ranks);
    parents.clear();
    for (std::size_t position = first; position < end; ++position) {
        prefetchAhead(m_records, position);
        const BirthRecord& record = *m_records[position];
        parents.push_back(
            pairHash(hash(record.father(), record.encoding()), hash(record.mother(), record.encoding())));
    }
}

void FamilyGroups::number(std::size_t first, std::span<const std::uint64_t> parents)
{
    for (std::size_t at = 0; at < parents.size(); ++at) {
        if (parents[at] == kUnknown)
            continue;
        const std::uint32_t family = m_numbers->familyOf(parents[at]);
        if (family == m_starts.size())
            m_starts.push_back(0);
        m_familyOf[first + at] = family;
        ++m_starts[family];
    }
}

void FamilyGroups::listChildren()
{
    m_numbers.reset();
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
    std::vector<std::uint32_t> next(m_starts.begin(), m_starts.end() - 1);
    m_children.resize(m_starts.back());
    for (std::size_t position = 0; position < m_familyOf.size(); ++position) {
        if (const std::uint32_t family = m_familyOf[position])
            m_children[next[family - 1]++] = static_cast<std::uint32_t>(position);
    }
}

std::span<const std::uint32_t> FamilyGroups::children(std::uint32_t family) const
{
    const std::size_t begin = m_starts[family - 1];
    return std::span<const std::uint32_t>(m_children).subspan(begin, m_starts[family] - begin);
}

void FamilyGroups::childrenByBirth(std::uint32_t family, std::vector<std::uint32_t>& children) const
{
    const std::span<const std::uint32_t> listed = this->children(family);
    children.assign(listed.begin(), listed.end());
    // As the births to the same parents list them: birth date, then the order given.
    std::sort(children.begin(), children.end(), [this](std::uint32_t a, std::uint32_t b) {
        const int byDate = m_records[a]->birthDate().compare(m_records[b]->birthDate());
        return byDate != 0 ? byDate < 0 : a < b;
    });
}

} // namespace birth
