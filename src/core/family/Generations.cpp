#include "core/family/Generations.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <climits>
#include <numeric>

#include "core/family/FamilyKeys.h"
#include "core/family/FamilyRules.h"
#include "core/family/OwnBirthRules.h"
#include "core/records/BirthRecord.h"

namespace birth {

namespace {

constexpr std::uint32_t kNoFamily = UINT32_MAX;

// A birth to named parents, in the order the families split them: by couple, then
// birth day, undated last.
struct CoupleEntry {
    std::uint64_t couple = 0;
    std::int32_t day = 0;
    std::uint32_t record = 0;

    auto operator<=>(const CoupleEntry&) const = default;
};

std::vector<CoupleEntry> coupleEntries(const std::vector<FamilyKeys>& keys)
{
    std::vector<CoupleEntry> entries;
    entries.reserve(keys.size());
    for (std::uint32_t record = 0; record < keys.size(); ++record) {
        const FamilyKeys& key = keys[record];
        if (key.hasParents())
            entries.push_back({key.couple(), key.born.known() ? key.born.day : INT32_MAX, record});
    }
    tbb::parallel_sort(entries.begin(), entries.end());
    return entries;
}

// Where each couple's entries begin, and the end of the last.
std::vector<std::uint32_t> coupleStarts(const std::vector<CoupleEntry>& entries)
{
    std::vector<std::uint32_t> starts;
    for (std::uint32_t i = 0; i < entries.size(); ++i) {
        if (i == 0 || entries[i].couple != entries[i - 1].couple)
            starts.push_back(i);
    }
    starts.push_back(static_cast<std::uint32_t>(entries.size()));
    return starts;
}

// The records that give their own names and birth day, by those names.
using OwnIndex = std::vector<std::pair<std::uint64_t, std::uint32_t>>;

OwnIndex ownIndexOf(const std::vector<FamilyKeys>& keys)
{
    OwnIndex index;
    for (std::uint32_t record = 0; record < keys.size(); ++record) {
        if (keys[record].own != 0 && keys[record].born.known())
            index.emplace_back(keys[record].own, record);
    }
    tbb::parallel_sort(index.begin(), index.end());
    return index;
}

bool sexFits(ParentRole role, Sex sex)
{
    return sex == Sex::Unknown || sex == (role == ParentRole::Mother ? Sex::Female : Sex::Male);
}

// Finds each family's parents among the records, by the keys of every record.
class ParentLinker {
  public:
    ParentLinker(std::span<const BirthRecord* const> records, const std::vector<FamilyKeys>& keys)
        : m_records(records), m_keys(keys), m_own(ownIndexOf(keys))
    {
    }

    // `children` the family's records by index, in birth order.
    void link(Family& family, std::span<const std::uint32_t> children) const
    {
        const FamilyKeys& first = m_keys[children.front()];
        if (!first.born.known())
            return;
        family.father = ownBirth(ParentRole::Father, first.fatherOwn, children);
        family.mother = ownBirth(ParentRole::Mother, first.motherOwn, children);
    }

  private:
    OwnBirth ownBirth(ParentRole role, std::uint64_t name, std::span<const std::uint32_t> children) const
    {
        if (name == 0)
            return {};
        const BirthDay& firstBorn = m_keys[children.front()].born;
        const auto [from, to] =
            std::equal_range(m_own.begin(), m_own.end(), std::pair{name, 0U},
                             [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<std::uint32_t> fitting;
        for (auto entry = from; entry != to; ++entry) {
            const FamilyKeys& candidate = m_keys[entry->second];
            if (sexFits(role, candidate.sex) && parentAgeFits(role, candidate.born, firstBorn) &&
                std::ranges::find(children, entry->second) == children.end())
                fitting.push_back(entry->second);
        }
        if (fitting.size() > 1)
            keepAtFamilyPlaces(fitting, children);
        OwnBirth own;
        if (fitting.size() == 1)
            own.record = m_records[fitting.front()];
        else
            for (const std::uint32_t record : fitting)
                own.possible.push_back(m_records[record]);
        return own;
    }

    // Keeps in `fitting` those born or living where the family's children were, when any are.
    void keepAtFamilyPlaces(std::vector<std::uint32_t>& fitting,
                            std::span<const std::uint32_t> children) const
    {
        std::vector<std::uint32_t> places;
        for (const std::uint32_t child : children) {
            places.push_back(m_keys[child].residence);
            places.push_back(m_keys[child].birthPlace);
        }
        std::erase(places, 0U);
        const auto atFamilyPlace = [&](std::uint32_t record) {
            const FamilyKeys& keys = m_keys[record];
            return std::ranges::find(places, keys.residence) != places.end() ||
                   std::ranges::find(places, keys.birthPlace) != places.end();
        };
        std::vector<std::uint32_t> there;
        std::ranges::copy_if(fitting, std::back_inserter(there), atFamilyPlace);
        if (!there.empty())
            fitting = std::move(there);
    }

    std::span<const BirthRecord* const> m_records;
    const std::vector<FamilyKeys>& m_keys;
    const OwnIndex m_own;
};

// The day of a family's first birth, for the earliest first; undated families last.
std::int32_t firstDayOf(const Family& family)
{
    const BirthDay born = birthDayOf(family.children.front()->birthDate());
    return born.known() ? born.day : INT32_MAX;
}

void sortEarliestFirst(std::vector<const Family*>& families)
{
    std::ranges::stable_sort(families, {}, [](const Family* family) { return firstDayOf(*family); });
}

} // namespace

Generations::Generations(std::span<const BirthRecord* const> records, const std::string& locale,
                         std::stop_token stop)
{
    const std::vector<FamilyKeys> keys = familyKeysOf(records, locale, stop);
    if (stop.stop_requested())
        return;
    const std::vector<CoupleEntry> entries = coupleEntries(keys);
    const std::vector<std::uint32_t> starts = coupleStarts(entries);
    const std::size_t couples = starts.size() - 1;

    // Each couple's births split into families, numbered within the couple.
    std::vector<std::uint32_t> familyInCouple(entries.size());
    std::vector<std::uint32_t> firstFamily(couples + 1, 0);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, couples, 64),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          std::vector<CoupleBirth> births;
                          for (std::size_t couple = part.begin();
                               couple != part.end() && !stop.stop_requested(); ++couple) {
                              births.clear();
                              for (std::uint32_t i = starts[couple]; i < starts[couple + 1]; ++i) {
                                  const FamilyKeys& key = keys[entries[i].record];
                                  births.push_back({key.born, key.residence});
                              }
                              const std::vector<std::uint32_t> split = splitCouple(births);
                              std::ranges::copy(split, familyInCouple.begin() + starts[couple]);
                              firstFamily[couple + 1] = std::ranges::max(split) + 1;
                          }
                      });
    if (stop.stop_requested())
        return;
    std::partial_sum(firstFamily.begin(), firstFamily.end(), firstFamily.begin());

    // The families, with their parents' own births.
    m_families.resize(firstFamily.back());
    m_sameNames.resize(firstFamily.back());
    std::vector<std::uint32_t> familyOfRecord(records.size(), kNoFamily);
    const ParentLinker linker(records, keys);
    tbb::parallel_for(
        tbb::blocked_range<std::size_t>(0, couples, 64), [&](const tbb::blocked_range<std::size_t>& part) {
            std::vector<std::uint32_t> children;
            for (std::size_t couple = part.begin(); couple != part.end() && !stop.stop_requested();
                 ++couple) {
                for (std::uint32_t family = firstFamily[couple]; family < firstFamily[couple + 1]; ++family) {
                    children.clear();
                    for (std::uint32_t i = starts[couple]; i < starts[couple + 1]; ++i) {
                        if (firstFamily[couple] + familyInCouple[i] == family)
                            children.push_back(entries[i].record);
                    }
                    Family& made = m_families[family];
                    made.children.reserve(children.size());
                    for (const std::uint32_t child : children) {
                        made.children.push_back(records[child]);
                        familyOfRecord[child] = family;
                    }
                    m_sameNames[family] = {firstFamily[couple], firstFamily[couple + 1]};
                    linker.link(made, children);
                }
            }
        });
    if (stop.stop_requested())
        return;

    std::vector<std::pair<const BirthRecord*, std::uint32_t>> byAddress(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        byAddress[i] = {records[i], familyOfRecord[i]};
    tbb::parallel_sort(byAddress.begin(), byAddress.end());
    m_byAddress.reserve(byAddress.size());
    m_familyByAddress.reserve(byAddress.size());
    for (const auto& [record, family] : byAddress) {
        m_byAddress.push_back(record);
        m_familyByAddress.push_back(family);
    }

    for (std::uint32_t family = 0; family < m_families.size(); ++family) {
        for (const OwnBirth* parent : {&m_families[family].father, &m_families[family].mother}) {
            if (parent->record)
                m_asParent.emplace_back(parent->record, family);
        }
    }
    std::ranges::sort(m_asParent);
}

Generations::~Generations() = default;

const Family* Generations::familyOf(const BirthRecord& record) const
{
    const auto at = std::lower_bound(m_byAddress.begin(), m_byAddress.end(), &record);
    if (at == m_byAddress.end() || *at != &record)
        return nullptr;
    const std::uint32_t family = m_familyByAddress[static_cast<std::size_t>(at - m_byAddress.begin())];
    return family == kNoFamily ? nullptr : &m_families[family];
}

std::vector<const Family*> Generations::familiesAsParent(const BirthRecord& record) const
{
    std::vector<const Family*> families;
    for (auto entry = std::ranges::lower_bound(m_asParent, std::pair{&record, 0U});
         entry != m_asParent.end() && entry->first == &record; ++entry)
        families.push_back(&m_families[entry->second]);
    sortEarliestFirst(families);
    return families;
}

std::vector<const Family*> Generations::sameNamesOtherFamilies(const Family& family) const
{
    const std::size_t index = indexOf(family);
    const auto [first, end] = m_sameNames[index];
    std::vector<const Family*> others;
    for (std::uint32_t other = first; other < end; ++other) {
        if (other != index)
            others.push_back(&m_families[other]);
    }
    return others;
}

} // namespace birth
