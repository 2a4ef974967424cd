#pragma once
// A stored birth date as a count of days, for the spans between births: exact when
// the date gives its year, month and day, approximate (the year's middle) when it
// gives the year alone, and none when it gives no whole year.
//   birthDayOf("18960307")  -> exact, 1896-03-07     birthDayOf("18960307*") -> the same
//   birthDayOf("18960000")  -> approximate, mid-1896
//   birthDayOf("00960307"), birthDayOf("00000914"), ("Unknown"), ("") -> none
// Where the birth date gives no year, the register date's year stands in for it,
// approximate: a birth is registered within a few years, mostly within months.
//   registeredDayOf("1/21/1750"), ("Jan 21, 1750") -> approximate, mid-1750
//   registeredDayOf("1/21/50"), ("")               -> none

#include <cstdint>
#include <string_view>

namespace birth {

struct BirthDay {
    // Days from the first of January 1970 (before it, below 0), in the Gregorian
    // calendar; kNone when the date gives no whole year.
    std::int32_t day = kNone;
    bool exact = false;

    static constexpr std::int32_t kNone = INT32_MIN;
    bool known() const { return day != kNone; }
};

BirthDay birthDayOf(std::string_view storedDate);
BirthDay registeredDayOf(std::string_view recordDate);

inline constexpr std::int32_t kDaysPerYear = 365;

} // namespace birth
