#include "core/overview/ParentAges.h"

#include <algorithm>
#include <optional>

#include "core/family/Generations.h"
#include "core/overview/EntryDates.h"

namespace birth {

namespace {

using std::chrono::year_month_day;

// Whole years from `born` to `at`: a birthday not yet reached does not count.
int wholeYears(const year_month_day& born, const year_month_day& at)
{
    int years = static_cast<int>(at.year()) - static_cast<int>(born.year());
    if (std::chrono::month_day(at.month(), at.day()) < std::chrono::month_day(born.month(), born.day()))
        --years;
    return years;
}

struct Age {
    int years = 0;
    bool exact = false; // false: the difference of the years alone
};

std::optional<Age> ageAt(const BirthRecord& parent, const BirthRecord& child)
{
    const auto parentBorn = wholeBirthDate(parent);
    const auto childBorn = wholeBirthDate(child);
    if (parentBorn && childBorn)
        return Age{wholeYears(*parentBorn, *childBorn), true};
    const auto parentYear = readableBirthYear(parent);
    const auto childYear = readableBirthYear(child);
    if (parentYear && childYear)
        return Age{*childYear - *parentYear, false};
    return std::nullopt;
}

} // namespace

std::vector<ParentLink> parentLinksOf(const Generations& generations)
{
    std::vector<ParentLink> links;
    for (const Family& family : generations.families()) {
        for (const BirthRecord* child : family.children) {
            if (family.mother.linked())
                links.push_back({child, family.mother.record, true});
            if (family.father.linked())
                links.push_back({child, family.father.record, false});
        }
    }
    return links;
}

void findParentAges(std::span<const ParentLink> links, std::vector<LineToCheck>& lines)
{
    for (const ParentLink& link : links) {
        const std::optional<Age> age = ageAt(*link.parent, *link.child);
        if (!age)
            continue;
        // From the years alone the age may be their difference or one less.
        const int mostYears = age->years;
        const int fewestYears = age->exact ? age->years : age->years - 1;
        std::optional<CheckKind> kind;
        if (mostYears < kYoungestParent)
            kind = link.mother ? CheckKind::YoungMother : CheckKind::YoungFather;
        else if (link.mother && fewestYears > kOldestMother)
            kind = CheckKind::OldMother;
        if (!kind)
            continue;
        LineToCheck line{*kind, link.child, link.parent};
        line.count = static_cast<std::uint32_t>(std::max(age->years, 0));
        lines.push_back(line);
    }
}

} // namespace birth
