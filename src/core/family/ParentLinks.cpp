#include "core/family/ParentLinks.h"

#include <tbb/blocked_range.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "core/family/OwnBirthRules.h"
#include "core/people/NameFolding.h"

namespace birth {

namespace {

// The records that give their own names and birth day, by those names, with where
// the names beginning with each run of bits start, so that a name is found in a step
// or two: a search of a million names would take twenty.
class OwnIndex {
  public:
    using Entry = std::pair<std::uint64_t, std::uint32_t>;

    explicit OwnIndex(const std::vector<FamilyKeys>& keys)
    {
        for (std::uint32_t record = 0; record < keys.size(); ++record) {
            if (keys[record].own != 0 && keys[record].born.known())
                m_entries.emplace_back(keys[record].own, record);
        }
        tbb::parallel_sort(m_entries.begin(), m_entries.end());
        m_starts.resize((std::size_t{1} << kBucketBits) + 1);
        std::size_t entry = 0;
        for (std::size_t bucket = 0; bucket < m_starts.size(); ++bucket) {
            while (entry < m_entries.size() && bucketOf(m_entries[entry].first) < bucket)
                ++entry;
            m_starts[bucket] = static_cast<std::uint32_t>(entry);
        }
    }

    // The entries of the records named `name`.
    std::span<const Entry> named(std::uint64_t name) const
    {
        const std::size_t bucket = bucketOf(name);
        const auto first = m_entries.begin() + m_starts[bucket];
        const auto last = m_entries.begin() + m_starts[bucket + 1];
        const auto [from, to] = std::equal_range(
            first, last, Entry{name, 0}, [](const Entry& a, const Entry& b) { return a.first < b.first; });
        return {from, to};
    }

  private:
    static constexpr int kBucketBits = 20;
    static std::size_t bucketOf(std::uint64_t name)
    {
        return static_cast<std::size_t>(name >> (64 - kBucketBits));
    }

    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_starts;
};

bool sexFits(ParentRole role, Sex sex)
{
    return sex == Sex::Unknown || sex == (role == ParentRole::Mother ? Sex::Female : Sex::Male);
}

bool writtenAlike(std::uint32_t a, std::uint32_t b)
{
    return a == 0 || b == 0 || a == b;
}

class Linker {
  public:
    Linker(std::span<const BirthRecord* const> records, const std::vector<FamilyKeys>& keys,
           const FamilyMembers& families, const std::string& locale)
        : m_records(records), m_keys(keys), m_families(families), m_own(keys),
          m_foldings([&locale] { return NameFolding(locale); })
    {
    }

    FamilyParents parentsOf(std::size_t family) const
    {
        const std::span<const std::uint32_t> children = m_families.of(family);
        const FamilyKeys& first = m_keys[children.front()];
        if (!first.born.known())
            return {};
        // The mother's own name is the one any of the entries gives with her birth surname.
        const auto withBirthSurname = std::ranges::find_if(
            children, [this](std::uint32_t child) { return m_keys[child].motherOwn != 0; });
        FamilyParents parents;
        parents.father = ownBirth(ParentRole::Father, first.fatherOwn, children.front(), children);
        if (withBirthSurname != children.end())
            parents.mother = ownBirth(ParentRole::Mother, m_keys[*withBirthSurname].motherOwn,
                                      *withBirthSurname, children);
        return parents;
    }

    // Whether `record` was born or lived where one of `family`'s children was born or lived.
    bool atFamilyPlace(std::uint32_t record, std::size_t family) const
    {
        const FamilyKeys& parent = m_keys[record];
        return std::ranges::any_of(m_families.of(family), [&](std::uint32_t child) {
            const FamilyKeys& keys = m_keys[child];
            const auto agrees = [&](std::uint32_t place) {
                return place != 0 && (place == keys.residence || place == keys.birthPlace);
            };
            return agrees(parent.residence) || agrees(parent.birthPlace);
        });
    }

  private:
    // The parent's own birth by the name `named` gives, or, where no record fits it, by
    // the other forms of its first given name.
    ParentLink ownBirth(ParentRole role, std::uint64_t name, std::uint32_t named,
                        std::span<const std::uint32_t> children) const
    {
        if (name == 0)
            return {};
        std::vector<std::uint32_t> fitting = fittingBirths(role, name, children);
        if (fitting.empty() && role == ParentRole::Father) {
            for (const std::uint64_t variant :
                 ownNameVariants(*m_records[named], role == ParentRole::Mother, m_foldings.local())) {
                const std::vector<std::uint32_t> more = fittingBirths(role, variant, children);
                fitting.insert(fitting.end(), more.begin(), more.end());
            }
        }
        if (fitting.size() > 1)
            keepAtFamilyPlaces(fitting, children);
        ParentLink link;
        if (fitting.size() == 1)
            link.record = fitting.front();
        else
            link.possible = std::move(fitting);
        return link;
    }

    std::vector<std::uint32_t> fittingBirths(ParentRole role, std::uint64_t name,
                                             std::span<const std::uint32_t> children) const
    {
        const FamilyKeys& first = m_keys[children.front()];
        const auto lastDated =
            std::ranges::find_if(children.rbegin(), children.rend(),
                                 [this](std::uint32_t child) { return m_keys[child].born.known(); });
        const BirthDay& lastBorn = m_keys[*lastDated].born;
        std::vector<std::uint32_t> fitting;
        for (const auto& [named, record] : m_own.named(name)) {
            const FamilyKeys& candidate = m_keys[record];
            if (sexFits(role, candidate.sex) && writtenAlike(candidate.colour, first.colour) &&
                parentAgeFits(role, candidate.born, first.born, lastBorn) &&
                std::ranges::find(children, record) == children.end())
                fitting.push_back(record);
        }
        return fitting;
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
    const FamilyMembers& m_families;
    const OwnIndex m_own;
    mutable tbb::enumerable_thread_specific<NameFolding> m_foldings;
};

// One parent's link to a family.
struct Use {
    std::uint32_t record;
    std::uint32_t family;
    bool mother;
    auto operator<=>(const Use&) const = default;
};

// A record linked as the parent of families of two couples (the other parent's names
// apart) is the parent of one of them at most where their births come in the same
// years: the link stays with the one born or living where its children were, when it
// alone is. In other years a second marriage may explain them, where the record was
// born or lived where both families' children were; a family elsewhere loses the link.
// A lost link stays as a possible record.
class SharedParents {
  public:
    SharedParents(std::vector<FamilyParents>& parents, const Linker& linker,
                  const std::vector<FamilyKeys>& keys, const FamilyMembers& families)
        : m_parents(parents), m_linker(linker), m_keys(keys), m_families(families)
    {
    }

    void settle()
    {
        const std::vector<Use> uses = linkedUses();
        std::vector<char> lost(uses.size(), 0);
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, uses.size(), 1024),
                          [&](const tbb::blocked_range<std::size_t>& part) {
                              for (std::size_t i = part.begin(); i != part.end(); ++i)
                                  lost[i] = static_cast<char>(losesTo(uses[i], uses));
                          });
        for (std::size_t i = 0; i < uses.size(); ++i) {
            if (!lost[i])
                continue;
            ParentLink& link = linkOf(uses[i]);
            link.possible.assign(1, link.record);
            link.record = ParentLink::kNone;
        }
    }

    // Links the one possible record left when those that another family has are set
    // aside: first those that give way to it, then any linked as the parent of
    // another couple's family, as one more marriage is the less likely.
    void narrowPossible()
    {
        const std::vector<Use> uses = linkedUses();
        tbb::parallel_for(
            tbb::blocked_range<std::uint32_t>(0, static_cast<std::uint32_t>(m_parents.size()), 256),
            [&](const tbb::blocked_range<std::uint32_t>& part) {
                for (std::uint32_t family = part.begin(); family != part.end(); ++family) {
                    narrow(m_parents[family].father, {0, family, false}, uses);
                    narrow(m_parents[family].mother, {0, family, true}, uses);
                }
            });
    }

  private:
    // `parent` the family and role, its record aside.
    void narrow(ParentLink& link, Use parent, const std::vector<Use>& uses) const
    {
        if (link.possible.size() < 2)
            return;
        const auto withRecord = [parent](std::uint32_t record) {
            return Use{record, parent.family, parent.mother};
        };
        std::vector<std::uint32_t> free;
        std::ranges::copy_if(link.possible, std::back_inserter(free),
                             [&](std::uint32_t record) { return !losesTo(withRecord(record), uses); });
        if (free.size() > 1) {
            std::vector<std::uint32_t> unmarried;
            std::ranges::copy_if(free, std::back_inserter(unmarried), [&](std::uint32_t record) {
                return !marriedElsewhere(withRecord(record), uses);
            });
            if (unmarried.size() == 1)
                free = std::move(unmarried);
        }
        if (free.size() == 1) {
            link.record = free.front();
            link.possible.clear();
        }
    }

    std::vector<Use> linkedUses() const
    {
        std::vector<Use> uses;
        for (std::uint32_t family = 0; family < m_parents.size(); ++family) {
            if (m_parents[family].father.record != ParentLink::kNone)
                uses.push_back({m_parents[family].father.record, family, false});
            if (m_parents[family].mother.record != ParentLink::kNone)
                uses.push_back({m_parents[family].mother.record, family, true});
        }
        tbb::parallel_sort(uses.begin(), uses.end());
        return uses;
    }

    ParentLink& linkOf(const Use& use) const
    {
        return use.mother ? m_parents[use.family].mother : m_parents[use.family].father;
    }

    // Whether `use` gives way to another of `uses`, its record's link to another couple's family.
    bool losesTo(const Use& use, const std::vector<Use>& uses) const
    {
        // Most records are linked once: where the family's places are is asked only of the others.
        std::optional<bool> here;
        for (auto other = std::ranges::lower_bound(uses, Use{use.record, 0, false});
             other != uses.end() && other->record == use.record; ++other) {
            if (other->family == use.family || other->mother != use.mother ||
                spouseOf(*other) == spouseOf(use))
                continue;
            if (!here)
                here = m_linker.atFamilyPlace(use.record, use.family);
            if (overlap(use, *other) ? !*here || m_linker.atFamilyPlace(other->record, other->family)
                                     : !*here)
                return true;
        }
        return false;
    }

    bool marriedElsewhere(const Use& use, const std::vector<Use>& uses) const
    {
        for (auto other = std::ranges::lower_bound(uses, Use{use.record, 0, false});
             other != uses.end() && other->record == use.record; ++other) {
            if (other->mother == use.mother && spouseOf(*other) != spouseOf(use))
                return true;
        }
        return false;
    }

    std::uint64_t spouseOf(const Use& use) const
    {
        const FamilyKeys& first = m_keys[m_families.of(use.family).front()];
        return use.mother ? first.fatherAsSpouse : first.motherAsSpouse;
    }

    bool overlap(const Use& a, const Use& b) const
    {
        const auto [firstA, lastA] = spanOf(a.family);
        const auto [firstB, lastB] = spanOf(b.family);
        return firstA <= lastB && firstB <= lastA;
    }

    // The days of a family's first and last dated births.
    std::pair<std::int32_t, std::int32_t> spanOf(std::uint32_t family) const
    {
        std::pair span{INT32_MAX, INT32_MIN};
        for (const std::uint32_t child : m_families.of(family)) {
            if (m_keys[child].born.known())
                span = {std::min(span.first, m_keys[child].born.day),
                        std::max(span.second, m_keys[child].born.day)};
        }
        return span;
    }

    std::vector<FamilyParents>& m_parents;
    const Linker& m_linker;
    const std::vector<FamilyKeys>& m_keys;
    const FamilyMembers& m_families;
};

} // namespace

std::vector<FamilyParents> linkParents(std::span<const BirthRecord* const> records,
                                       const std::vector<FamilyKeys>& keys, const FamilyMembers& families,
                                       const std::string& locale, std::stop_token stop)
{
    const Linker linker(records, keys, families, locale);
    std::vector<FamilyParents> parents(families.count());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, families.count(), 256),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          if (stop.stop_requested())
                              return;
                          for (std::size_t family = part.begin(); family != part.end(); ++family)
                              parents[family] = linker.parentsOf(family);
                      });
    if (stop.stop_requested())
        return parents;
    SharedParents shared(parents, linker, keys, families);
    shared.settle();
    shared.narrowPossible();
    shared.settle();
    return parents;
}

} // namespace birth
