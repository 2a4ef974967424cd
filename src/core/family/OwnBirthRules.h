#pragma once
// Which records may be a family's father's or mother's own birth. A record may be
// when it gives the parent's name (the same folded first names and last name; a
// mother's birth surname, the one in her parentheses, as the last name, so that a
// mother written without one is never linked by her married name), its sex fits
// the role or is not written, it is no child of that family, and it was born a
// parent's age before the family's first dated child, and its colour, where both
// are written, is the family's:
//   a mother kMinParentAge to kMaxMotherAge years, and at most kMaxMotherAgeAtLastBirth
//   at its last; a father kMinParentAge to kMaxFatherAge.
// A father whose name as written fits no record may be found by another form of his
// first given name that the finder knows ("Wm", "Will" for William); a mother is not,
// as the familiar forms of women's names (Ann, Anna, Nancy; Betsy, Eliza, Elizabeth)
// stand for names of their own as often: on the generated books they link about as
// many mothers wrongly as rightly.
// Where several may be, those born at the family's residence or birth place, or
// living there, are kept, if any are; the parent is linked when one alone is left,
// and otherwise none is, each kept as a possible record. A record is the parent of
// one couple's families only, but where another couple's come in other years (a
// second marriage), at the same place (ParentLinks.cpp).
//
// The ages, and why (the true parents of the generated books, 65,535 lines of
// make-books --generations): the youngest mother there is 15 at her first child, the
// youngest father 18, so kMinParentAge 14 loses none. The oldest mother is 39 at a
// family's first child and 46 at its last; fathers are 45 at most, but for a few
// widowers marrying again (5 families in 24,000 past 50): kMaxMotherAge 45,
// kMaxMotherAgeAtLastBirth 50 and kMaxFatherAge 50 leave room for the late parents
// of a real register, while an older candidate is far more often a namesake of the
// generation before (a father named for his father or grandfather) than the parent:
// with fathers up to 80 the generated books have 1.5 % fewer fathers linked, and 4
// in 1,000 more linked wrongly.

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
