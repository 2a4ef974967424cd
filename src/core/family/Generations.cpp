/*
 * Groups the records into families by their parents' names, links the parents to their own births,
 * and answers lookups in both directions. The constructor works in a fixed order, each step using
 * the one before: keys, the split of each couple's births, the parent links, then the lookup
 * tables. A family is known by its index in m_families, which the other tables store. Lookups only
 * read these tables. Families returned point into this object and their children into the caller's
 * records, so both must outlive what is returned.
 */
#include "core/family/Generations.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <climits>
#include <numeric>

#include "core/family/FamilyKeys.h"
#include "core/family/FamilyRules.h"
#include "core/family/ParentLinks.h"
#include "core/records/BirthRecord.h"

namespace birth {

namespace {

// Marks a record that names neither parent and so is in no family as a child.
constexpr std::uint32_t kNoFamily = UINT32_MAX;

// A birth to named parents, in the order the families split them: by couple, then
// birth day, undated last.
struct CoupleEntry {
    std::uint64_t couple = 0;
    std::int32_t day = 0;
    std::uint32_t record = 0;

    // Compares the members in the order they are declared, so moving one changes the sort. The
    // record number comes last and settles ties, which keeps the result the same on every run
    // although the parallel sort is not stable.
    auto operator<=>(const CoupleEntry&) const = default;
};

std::vector<CoupleEntry> coupleEntries(const std::vector<FamilyKeys>& keys)
{
    std::vector<CoupleEntry> entries;
    entries.reserve(keys.size());
    for (std::uint32_t record = 0; record < keys.size(); ++record) {
        const FamilyKeys& key = keys[record];
        // The largest day puts undated births at the end of their couple, where splitCouple
        // expects them: it stops looking at dates at the first undated one.
        if (key.hasParents())
            entries.push_back({key.couple, key.born.known() ? key.born.day : INT32_MAX, record});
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
    // The closing entry lets every couple end where the next begins: couples A, A, B give 0, 2, 3.
    // Without entries it is the only one, which makes 0 couples.
    starts.push_back(static_cast<std::uint32_t>(entries.size()));
    return starts;
}

// The day of a family's first birth, for the earliest first; undated families last.
std::int32_t firstDayOf(const Family& family)
{
    // The first child is the earliest, as children keep the order of the sorted entries, and a
    // family has at least one.
    const BirthDay born = birthDayOf(family.children.front()->birthDate());
    return born.known() ? born.day : INT32_MAX;
}

void sortEarliestFirst(std::vector<const Family*>& families)
{
    std::ranges::stable_sort(families, {}, [](const Family* family) { return firstDayOf(*family); });
}

// Each couple's births split into families, and for each family the families of
// its couple; empty once `stop` is requested. What the split reads goes with it.
struct CoupleFamilies {
    FamilyMembers members;
    // For each family, the first index and the one past the last of its couple's families, itself
    // included.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> sameNames;
};

CoupleFamilies splitCouples(const std::vector<FamilyKeys>& keys, std::stop_token stop)
{
    const std::vector<CoupleEntry> entries = coupleEntries(keys);
    const std::vector<std::uint32_t> starts = coupleStarts(entries);
    const std::size_t couples = starts.size() - 1;

    // Numbered within the couple.
    std::vector<std::uint32_t> familyInCouple(entries.size());
    // Holds each couple's number of families one place further on, until the running sum turns
    // them into first indexes: 2 and 1 families stand as 0, 2, 1 and become 0, 2, 3.
    std::vector<std::uint32_t> firstFamily(couples + 1, 0);
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, couples, 64),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          std::vector<CoupleBirth> births;
                          for (std::size_t couple = part.begin();
                               couple != part.end() && !stop.stop_requested(); ++couple) {
                              births.clear();
                              for (std::uint32_t i = starts[couple]; i < starts[couple + 1]; ++i) {
                                  const FamilyKeys& key = keys[entries[i].record];
                                  births.push_back({key.born, key.residence, key.motherBirthSurname});
                              }
                              const std::vector<std::uint32_t> split = splitCouple(births);
                              // Each couple writes only its own stretch, so the tasks need no
                              // lock.
                              std::ranges::copy(split, familyInCouple.begin() + starts[couple]);
                              // The numbers run from 0 without gaps, so the largest gives the
                              // count. A couple has at least one entry, so there is a largest.
                              firstFamily[couple + 1] = std::ranges::max(split) + 1;
                          }
                      });
    // Has to come before the sum: couples skipped on a stop have no count.
    if (stop.stop_requested())
        return {};
    std::partial_sum(firstFamily.begin(), firstFamily.end(), firstFamily.begin());

    // Each family's children, family after family.
    CoupleFamilies families;
    FamilyMembers& members = families.members;
    members.children.resize(entries.size());
    // One more than the families, so that the last one also has an end; that extra entry keeps the
    // value given here.
    members.starts.resize(firstFamily.back() + 1, static_cast<std::uint32_t>(entries.size()));
    families.sameNames.resize(firstFamily.back());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, couples, 64),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          std::vector<std::uint32_t> next;
                          for (std::size_t couple = part.begin(); couple != part.end(); ++couple) {
                              next.assign(firstFamily[couple + 1] - firstFamily[couple], 0);
                              for (std::uint32_t i = starts[couple]; i < starts[couple + 1]; ++i)
                                  ++next[familyInCouple[i]];
                              // Turns the counts into places in children. For a couple whose
                              // entries start at 10, with births in families 0, 1, 0, the counts
                              // 2, 1 become 10, 12: the first family fills 10 and 11, the second
                              // 12.
                              std::exclusive_scan(next.begin(), next.end(), next.begin(), starts[couple]);
                              // Copied before the loop below, which moves each place on as it puts
                              // a child there.
                              std::ranges::copy(next, members.starts.begin() + firstFamily[couple]);
                              for (std::uint32_t i = starts[couple]; i < starts[couple + 1]; ++i)
                                  members.children[next[familyInCouple[i]]++] = entries[i].record;
                              std::fill(families.sameNames.begin() + firstFamily[couple],
                                        families.sameNames.begin() + firstFamily[couple + 1],
                                        std::pair{firstFamily[couple], firstFamily[couple + 1]});
                          }
                      });
    return families;
}

} // namespace

// A stop returns before any member is filled, so familyOf then finds nothing and familiesAsParent
// is empty.
Generations::Generations(std::span<const BirthRecord* const> records, const std::string& locale,
                         std::stop_token stop)
{
    std::vector<FamilyKeys> keys = familyKeysOf(records, locale, stop);
    if (stop.stop_requested())
        return;
    CoupleFamilies couples = splitCouples(keys, stop);
    if (stop.stop_requested())
        return;
    const std::vector<FamilyParents> parents = linkParents(records, keys, couples.members, locale, stop);
    if (stop.stop_requested())
        return;
    keys = {}; // before the families take their memory

    const FamilyMembers& members = couples.members;
    // Sized once before the tasks run, so that each fills its own families and none moves while
    // others are written.
    m_families.resize(members.count());
    m_sameNames = std::move(couples.sameNames);
    std::vector<std::uint32_t> familyOfRecord(records.size(), kNoFamily);
    const auto ownBirthOf = [&](const ParentLink& link) {
        OwnBirth own;
        if (link.record != ParentLink::kNone)
            own.record = records[link.record];
        for (const std::uint32_t possible : link.possible)
            own.possible.push_back(records[possible]);
        return own;
    };
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, members.count(), 256),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t family = part.begin(); family != part.end(); ++family) {
                              Family& made = m_families[family];
                              const std::span<const std::uint32_t> children = members.of(family);
                              made.children.reserve(children.size());
                              for (const std::uint32_t child : children) {
                                  made.children.push_back(records[child]);
                                  // A record is a child in one family at most, so no two tasks
                                  // write the same element.
                                  familyOfRecord[child] = static_cast<std::uint32_t>(family);
                              }
                              made.father = ownBirthOf(parents[family].father);
                              made.mother = ownBirthOf(parents[family].mother);
                          }
                      });

    std::vector<std::pair<const BirthRecord*, std::uint32_t>> byAddress(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        byAddress[i] = {records[i], familyOfRecord[i]};
    tbb::parallel_sort(byAddress.begin(), byAddress.end());
    // Two lists with matching positions, so that the search in familyOf goes through addresses
    // alone.
    m_byAddress.reserve(byAddress.size());
    m_familyByAddress.reserve(byAddress.size());
    for (const auto& [record, family] : byAddress) {
        m_byAddress.push_back(record);
        m_familyByAddress.push_back(family);
    }

    // Only a linked birth is entered; possible ones are left out, so familiesAsParent does not
    // report them.
    for (std::uint32_t family = 0; family < m_families.size(); ++family) {
        for (const OwnBirth* parent : {&m_families[family].father, &m_families[family].mother}) {
            if (parent->record)
                m_asParent.emplace_back(parent->record, family);
        }
    }
    std::ranges::sort(m_asParent);
}

Generations::~Generations() = default;

// Finds the record by its address, not its contents: a copy of a record gives null, as does one
// without named parents.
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
    // Family 0 is the smallest, so the search lands on the record's first entry, and its others
    // follow directly.
    for (auto entry = std::ranges::lower_bound(m_asParent, std::pair{&record, 0U});
         entry != m_asParent.end() && entry->first == &record; ++entry)
        families.push_back(&m_families[entry->second]);
    // Until here they stand by index, which across couples follows the hashed names and says
    // nothing about time.
    sortEarliestFirst(families);
    return families;
}

// Needs a family of this object, as its index picks the range. The result needs no sorting: within
// a couple, families are numbered as their first births come.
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

ParentsBirths Generations::birthsToParentsOf(const BirthRecord& record) const
{
    const Family* family = familyOf(record);
    if (!family)
        return {};
    // The family's children include the record itself; births from the couple's other families are
    // kept apart, one family after another.
    ParentsBirths births{family->children, {}};
    for (const Family* other : sameNamesOtherFamilies(*family))
        births.sameNames.insert(births.sameNames.end(), other->children.begin(), other->children.end());
    return births;
}

} // namespace birth
