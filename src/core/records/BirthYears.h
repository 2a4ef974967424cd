#pragma once
// The years a stored birth date may stand for, and the windows of years a find asks
// for. A stored date begins with its year in four digits (see convertDate); a year
// written in part keeps only its leading digits there, so "18--" is stored as 18 and
// stands for any year from 1800 to 1899. A date without a year stands for none.
//   birthYearsOf("18960307")  -> 1896 .. 1896
//   birthYearsOf("00180307")  -> 1800 .. 1899     ("18--", also "18?7": its "?7" is not kept)
//   birthYearsOf("01890307*") -> 1890 .. 1899     ("189-")
//   birthYearsOf("00000914"), ("Unknown"), ("") -> nothing
//   YearWindow{1880, 1885} admits 1800 .. 1899 and 1883 .. 1883, not 1890 .. 1899
//   YearWindow{std::nullopt, 1885} admits 1800 .. 1899; YearWindow{} admits every span

#include <cstdint>
#include <optional>
#include <string_view>

namespace birth {

struct YearSpan {
    std::int16_t first = 0;
    std::int16_t last = 0;
};

std::optional<YearSpan> birthYearsOf(std::string_view storedBirthDate);

// Both ends included; an end left open admits every year beyond it.
struct YearWindow {
    std::optional<int> from;
    std::optional<int> to;

    bool isOpen() const { return !from && !to; }
    // Whether any year of `span` lies in the window; a date without a year lies in none,
    // unless the window is open at both ends.
    bool admits(const std::optional<YearSpan>& span) const
    {
        if (isOpen())
            return true;
        return span && (!from || span->last >= *from) && (!to || span->first <= *to);
    }
};

} // namespace birth
