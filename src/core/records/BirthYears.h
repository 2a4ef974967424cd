#pragma once
// The years a birth date may stand for, and the windows of years a find asks for. A
// year written whole stands for itself. One written in four places, some unreadable
// (a record's writtenBirthYear), stands for every year with the digits written in
// their places: "19--" for 1900 to 1999, "18?7" for 1807, 1817, ... 1897; any other
// year kept as written ("-5") for none. Without it, a stored date begins with its
// year in four digits (see convertDate), and a year written in three places stands
// for its decade. A year of one or two digits, and a date without a year, stand for
// none.
//   birthYearsOf("18960307")          -> 1896
//   birthYearsOf("00000914", "19--")  -> 1900 .. 1999
//   birthYearsOf("01870307", "18?7")  -> 1807, 1817, ... 1897
//   birthYearsOf("01890307*")         -> 1890 .. 1899     ("189", written in three places)
//   birthYearsOf("00960307"), ("00090307") -> nothing     ("96", "9")
//   birthYearsOf("55310307", "-5"), ("00000914"), ("Unknown"), ("") -> nothing
//   YearWindow{1880, 1885} admits 1800 .. 1899 and 1883, not 1890 .. 1899 nor 1807, 1817, ... 1897
//   YearWindow{std::nullopt, 1885} admits 1800 .. 1899; YearWindow{} admits every date

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string_view>

namespace birth {

struct BirthYears {
    std::int16_t first = 0; // each unreadable digit as 0
    std::int16_t last = 0;  // each unreadable digit as 9
    // A bit for each unreadable digit, the units' the lowest.
    std::uint8_t unreadable = 0;

    // Whether any year from `from` to `to` is one of these.
    bool anyWithin(int from, int to) const
    {
        const int low = std::max(from, static_cast<int>(first));
        const int high = std::min(to, static_cast<int>(last));
        if (low > high)
            return false;
        // When only the last digits are unreadable, every year from first to last is one.
        if ((unreadable & (unreadable + 1)) == 0)
            return true;
        return lowestFrom(low) <= high;
    }
    // The lowest of these years from `year` (first to last) on; above last when none is.
    int lowestFrom(int year) const;
};

std::optional<BirthYears> birthYearsOf(std::string_view storedBirthDate, std::string_view writtenYear = {});

// Both ends included; an end left open admits every year beyond it.
struct YearWindow {
    std::optional<int> from;
    std::optional<int> to;

    bool isOpen() const { return !from && !to; }
    // Whether any year of `years` lies in the window; a date without a year lies in
    // none, unless the window is open at both ends.
    bool admits(const std::optional<BirthYears>& years) const
    {
        if (isOpen())
            return true;
        return years && years->anyWithin(from.value_or(INT_MIN), to.value_or(INT_MAX));
    }
};

} // namespace birth
