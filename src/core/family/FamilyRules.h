#pragma once
// Which births to parents of the same names one couple could have had. The births
// are taken in birth order; each joins the family of these names it fits, or starts
// one of its own. A birth fits a family when:
//   - it is a twin of the family's last birth: born the same day or the next;
//   - or it comes at least kMinBirthInterval after the last birth (about nine months;
//     two births more than a day and less than that apart are two mothers'), at most
//     kMaxBirthGap after it, and at most kMaxFamilySpan after the family's first birth.
// A mother's birth surname, where her entry gives one, must be the family's, where
// another entry of it gives one: two women of one married name are told apart by it.
// Where a birth fits several families, it joins the one of its mother's birth
// surname, else the one whose last birth was at the same residence, else the one
// whose last birth is the latest. A date that gives the year
// alone is checked for the span and the gap, by years, and never for the interval.
// A birth without a year joins the largest family of its names (the earliest of
// those), as nothing tells them apart.
//
// The thresholds, and why (the generated books: 65,535 lines of make-books
// --generations, with the truth of whose child each is; the sample books: 3,500):
//   kTwinDays 1: twins born either side of midnight.
//   kMinBirthInterval 270 days: a mother's next child comes nine months after the
//     last at the soonest; no true family of the generated books has two births
//     less than 420 days apart but twins.
//   kMaxFamilySpan 30 years: more than a mother's childbearing years; the generated
//     books' true families span at most 24 years, the sample books' couples 21.
//   kMaxBirthGap 15 years: a longer pause is rarer in one family than a second couple
//     of the same names; the longest pause in a true family of the generated books is
//     8 years, in the sample books 10, so that a family's pause of up to 15 stays whole.

#include <cstdint>
#include <span>
#include <vector>

#include "core/family/BirthDay.h"

namespace birth {

inline constexpr std::int32_t kTwinDays = 1;
inline constexpr std::int32_t kMinBirthInterval = 270;
inline constexpr std::int32_t kMaxFamilySpan = 30 * kDaysPerYear + 7;
inline constexpr std::int32_t kMaxBirthGap = 15 * kDaysPerYear + 4;

// One birth of a couple's names, as the split reads it.
struct CoupleBirth {
    BirthDay born;
    std::uint32_t residence = 0;          // folded, 0 when not given
    std::uint32_t motherBirthSurname = 0; // folded, 0 when not given
};

// The family (0, 1, ...) of each of `births`, which come in birth order, undated last.
std::vector<std::uint32_t> splitCouple(std::span<const CoupleBirth> births);

} // namespace birth
