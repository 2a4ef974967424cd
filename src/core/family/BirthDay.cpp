#include "core/family/BirthDay.h"

#include <chrono>

namespace birth {

namespace {

// The number the `count` digits at `at` write, or -1 when one of them is no digit.
int digitsAt(std::string_view text, std::size_t at, std::size_t count)
{
    int number = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

// The earliest year a register writes whole: a smaller one is a year written in part.
constexpr int kFirstWholeYear = 1000;

std::int32_t daysTo(int year, int month, int day)
{
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

} // namespace

BirthDay birthDayOf(std::string_view storedDate)
{
    if (storedDate.size() < 8)
        return {};
    const int year = digitsAt(storedDate, 0, 4);
    const int month = digitsAt(storedDate, 4, 2);
    const int day = digitsAt(storedDate, 6, 2);
    if (year < kFirstWholeYear || month < 0 || day < 0)
        return {};
    const std::chrono::year_month_day date{std::chrono::year{year},
                                           std::chrono::month{static_cast<unsigned>(month)},
                                           std::chrono::day{static_cast<unsigned>(day)}};
    if (date.ok())
        return {daysTo(year, month, day), true};
    return {daysTo(year, 7, 1), false};
}

BirthDay registeredDayOf(std::string_view recordDate)
{
    // The last run of four digits, not part of a longer one.
    for (std::size_t end = recordDate.size(); end >= 4; --end) {
        const std::size_t start = end - 4;
        const bool alone = (start == 0 || recordDate[start - 1] < '0' || recordDate[start - 1] > '9') &&
                           (end == recordDate.size() || recordDate[end] < '0' || recordDate[end] > '9');
        const int year = digitsAt(recordDate, start, 4);
        if (alone && year >= kFirstWholeYear)
            return {daysTo(year, 7, 1), false};
    }
    return {};
}

} // namespace birth
