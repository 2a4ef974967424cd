/*
 * Goes through one couple's births in order and gives each the number of the family it joins or
 * starts. splitCouple keeps the families found so far in a list; for each birth, familyFor asks
 * fitOf which of them could take it and closenessOf which suits it best. A family's number is its
 * place in that list, so numbers run from 0 without gaps.
 */
#include "core/family/FamilyRules.h"

#include <algorithm>
#include <optional>

namespace birth {

namespace {

struct Open {
    BirthDay first;
    BirthDay last;
    std::uint32_t residence = 0;
    std::uint32_t motherBirthSurname = 0;
    std::uint32_t births = 0;
};

enum class Fit { No, Yes, Twin };

Fit fitOf(const Open& family, const CoupleBirth& birth)
{
    if (birth.motherBirthSurname != 0 && family.motherBirthSurname != 0 &&
        birth.motherBirthSurname != family.motherBirthSurname)
        return Fit::No;
    const BirthDay& born = birth.born;
    const std::int32_t gap = born.day - family.last.day;
    const bool exact = born.exact && family.last.exact;
    // With exact dates a gap of 0 or 1 is a twin, 2 to 269 is refused, and 270 or more goes on to
    // the limits below. This relies on births coming in order, so that no gap is negative.
    if (exact && gap <= kTwinDays)
        return Fit::Twin;
    if (exact && gap < kMinBirthInterval)
        return Fit::No;
    // By years where a date gives only its year: its day stands in the year's middle.
    const std::int32_t slack = exact ? 0 : kDaysPerYear / 2;
    // With a year alone the slack is 182 days, so the longest gap grows from 5479 to 5661.
    const bool fits = gap <= kMaxBirthGap + slack && born.day - family.first.day <= kMaxFamilySpan + slack;
    return fits ? Fit::Yes : Fit::No;
}

// How well a birth that fits `family` fits it, the better the greater.
int closenessOf(const Open& family, const CoupleBirth& birth)
{
    const bool birthSurname =
        birth.motherBirthSurname != 0 && family.motherBirthSurname == birth.motherBirthSurname;
    const bool residence = birth.residence != 0 && family.residence == birth.residence;
    // The birth surname outweighs the residence: 2 against 1, and 3 for both.
    return (birthSurname ? 2 : 0) + (residence ? 1 : 0);
}

// The family `birth` joins among `open`, if any.
std::optional<std::uint32_t> familyFor(const std::vector<Open>& open, const CoupleBirth& birth)
{
    std::optional<std::uint32_t> best;
    int bestCloseness = 0;
    for (std::uint32_t family = 0; family < open.size(); ++family) {
        const Fit fit = fitOf(open[family], birth);
        // A twin's family is taken at once, however close an earlier one was.
        if (fit == Fit::Twin)
            return family;
        if (fit == Fit::No)
            continue;
        const int closeness = closenessOf(open[family], birth);
        if (!best || closeness > bestCloseness ||
            (closeness == bestCloseness && open[family].last.day > open[*best].last.day)) {
            best = family;
            bestCloseness = closeness;
        }
    }
    return best;
}

} // namespace

// Exact births on days 0, 1, 100 and 400, with no surname or residence, give 0, 0, 1, 1: day 100
// is too soon after day 1, and day 400 fits both families but joins the one with the later last
// birth.
std::vector<std::uint32_t> splitCouple(std::span<const CoupleBirth> births)
{
    std::vector<std::uint32_t> familyOf(births.size(), 0);
    std::vector<Open> open;
    std::size_t i = 0;
    for (; i < births.size() && births[i].born.known(); ++i) {
        const CoupleBirth& birth = births[i];
        const std::optional<std::uint32_t> joined = familyFor(open, birth);
        const std::uint32_t family = joined ? *joined : static_cast<std::uint32_t>(open.size());
        if (!joined)
            open.push_back({birth.born, birth.born, 0, 0, 0});
        Open& into = open[family];
        into.last = birth.born;
        // Overwritten even by 0, as only the last birth's residence counts; the birth surname
        // below stays until another is given.
        into.residence = birth.residence;
        if (birth.motherBirthSurname != 0)
            into.motherBirthSurname = birth.motherBirthSurname;
        ++into.births;
        familyOf[i] = family;
    }
    const auto largest = std::ranges::max_element(open, {}, &Open::births); // the first of the largest
    // Without a dated birth the list is empty and this is 0, so the undated births form one
    // family.
    const auto undatedFamily = static_cast<std::uint32_t>(largest - open.begin());
    for (; i < births.size(); ++i)
        familyOf[i] = undatedFamily;
    return familyOf;
}

} // namespace birth
