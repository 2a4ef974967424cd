#pragma once
// Which records may be a family's father's or mother's own birth. A record may be
// when it gives the parent's name (the same folded first names and last name; a
// mother's birth surname, the one in her parentheses, as the last name, so that a
// mother written without one is never linked by her married name), its sex fits
// the role or is not written, it is no child of that family, and it was born a
// parent's age before the family's first dated child:
//   a mother kMinParentAge to kMaxMotherAge years, a father kMinParentAge to kMaxFatherAge.
// Where several may be, those born at the family's residence or birth place, or
// living there, are kept, if any are; the parent is linked when one alone is left,
// and otherwise none is, each kept as a possible record.
//
// The ages, and why: the youngest a parent is found at, and the oldest a mother or
// a father is, at a first child; older candidates are more often a namesake of an
// earlier generation than a late parent.

#include <cstdint>

#include "core/family/BirthDay.h"

namespace birth {

inline constexpr std::int32_t kMinParentAge = 14;
inline constexpr std::int32_t kMaxMotherAge = 45;
inline constexpr std::int32_t kMaxFatherAge = 50;
inline constexpr std::int32_t kMaxMotherAgeAtLastBirth = 50;

enum class ParentRole : std::uint8_t { Father, Mother };

// Whether one born on `parent` may have had a family whose first and last dated
// children were born on `firstChild` and `lastChild`, all known.
bool parentAgeFits(ParentRole role, const BirthDay& parent, const BirthDay& firstChild,
                   const BirthDay& lastChild);

} // namespace birth
