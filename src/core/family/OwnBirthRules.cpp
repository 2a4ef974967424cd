#include "core/family/OwnBirthRules.h"

namespace birth {

namespace {

// Whether `later` comes `fewest` to `most` years after `earlier`: in days, a year of
// 365 days and a quarter; by years where a date gives only its year.
bool yearsApart(const BirthDay& earlier, const BirthDay& later, std::int32_t fewest, std::int32_t most)
{
    const std::int32_t days = later.day - earlier.day;
    const std::int32_t slack = earlier.exact && later.exact ? 0 : 183;
    const auto inDays = [](std::int32_t years) { return years * 1461 / 4; };
    return days >= inDays(fewest) - slack && days < inDays(most + 1) + slack;
}

} // namespace

bool parentAgeFits(ParentRole role, const BirthDay& parent, const BirthDay& firstChild,
                   const BirthDay& lastChild)
{
    if (role == ParentRole::Father)
        return yearsApart(parent, firstChild, kMinParentAge, kMaxFatherAge);
    return yearsApart(parent, firstChild, kMinParentAge, kMaxMotherAge) &&
           yearsApart(parent, lastChild, kMinParentAge, kMaxMotherAgeAtLastBirth);
}

} // namespace birth
