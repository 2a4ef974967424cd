#include "core/records/BirthYears.h"

namespace birth {

std::optional<YearSpan> birthYearsOf(std::string_view storedBirthDate)
{
    if (storedBirthDate.size() < 4)
        return std::nullopt;
    int year = 0;
    for (const char c : storedBirthDate.substr(0, 4)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        year = year * 10 + (c - '0');
    }
    if (year == 0)
        return std::nullopt;
    // The digits not written widen the year to the century or decade they leave open.
    int first = year;
    int last = year;
    while (first < 1000) {
        first *= 10;
        last = last * 10 + 9;
    }
    return YearSpan{static_cast<std::int16_t>(first), static_cast<std::int16_t>(last)};
}

} // namespace birth
