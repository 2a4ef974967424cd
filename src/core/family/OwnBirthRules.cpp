#include "core/family/OwnBirthRules.h"

namespace birth {

bool parentAgeFits(ParentRole role, const BirthDay& parent, const BirthDay& firstChild)
{
    // In days, a year of 365 days and a quarter; by years where a date gives only its year.
    const std::int32_t age = firstChild.day - parent.day;
    const std::int32_t slack = parent.exact && firstChild.exact ? 0 : 183;
    const auto years = [](std::int32_t count) { return count * 1461 / 4; };
    const std::int32_t oldest = role == ParentRole::Mother ? kMaxMotherAge : kMaxFatherAge;
    return age >= years(kMinParentAge) - slack && age <= years(oldest + 1) + slack;
}

} // namespace birth
