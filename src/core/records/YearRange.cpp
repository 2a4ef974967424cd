#include "core/records/YearRange.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/records/PickList.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

// Byte order, a text that begins another being the smaller.
bool isBefore1920(std::string_view year)
{
    return year < std::string_view("1920");
}

} // namespace

YearRange computeYearRange(const PickList& years)
{
    if (years.empty())
        return {};
    const std::vector<std::string> entries = years.entries();
    YearRange range;
    range.minYear = valueOf(entries.front());
    range.maxYear = valueOf(entries.back());
    const auto lastBefore1920 = std::find_if(entries.rbegin(), entries.rend(), isBefore1920);
    const std::int32_t upperYear =
        lastBefore1920 == entries.rend() ? range.maxYear : valueOf(*lastBefore1920);
    range.titleSuffix = " (" + std::to_string(range.minYear) + " - " + std::to_string(upperYear) + ")";
    return range;
}

} // namespace birth
