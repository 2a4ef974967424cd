#pragma once
// What a record keeps in its birth-date field. Every reader of the date (the sorts, the
// date search) takes the stored date of convertDate. Some written years lose what they
// say there: one written in four places of which some could not be read ("19--" is
// stored as year 0, "18?7" as 187), and one no four digits hold ("-5" wraps round to
// 5531). The field keeps such a year as written behind the date, so that it shows as
// written and stands for the years it may mean. Only such a date costs the bytes more.
//   "00000914 19--"  -> date "00000914",  year as written "19--"
//   "01870307* 18?7" -> date "01870307*", year as written "18?7"
//   "55310307 -5"    -> date "55310307",  year as written "-5"
//   "18960307", "00960307", "Unknown-7-1896", "" -> the date alone

#include <cstddef>
#include <string_view>

namespace birth {

inline constexpr char kBeforeWrittenYear = ' ';
inline constexpr std::size_t kYearPlaces = 4;
// A written year longer than this is not kept beside the date: no year is.
inline constexpr std::size_t kMostWrittenYearBytes = 6;

struct KeptBirthDate {
    // A stored date alone converts: most readers have no written year beside it.
    constexpr KeptBirthDate(std::string_view storedDate = {}, std::string_view yearAsWritten = {})
        : date(storedDate), writtenYear(yearAsWritten)
    {
    }

    std::string_view date;
    // Empty when the stored date says the year.
    std::string_view writtenYear;
};

constexpr bool isUnreadableDigit(char c)
{
    return c == '-' || c == '?';
}

// Whether a year is written in four places, some digits and some unreadable:
// "19--", "18?7", "-896"; not "1896", "----", "18-", "-5".
constexpr bool isYearWrittenInPart(std::string_view year)
{
    bool someDigit = false;
    bool someUnreadable = false;
    for (const char c : year) {
        someDigit = someDigit || (c >= '0' && c <= '9');
        someUnreadable = someUnreadable || isUnreadableDigit(c);
        if (!(c >= '0' && c <= '9') && !isUnreadableDigit(c))
            return false;
    }
    return year.size() == kYearPlaces && someDigit && someUnreadable;
}

constexpr KeptBirthDate splitKeptBirthDate(std::string_view kept)
{
    // Eight digits, a star or not, the mark and the year: no "Unknown" date begins with
    // eight digits, so none is ever taken apart.
    constexpr std::size_t kDigits = 8;
    for (std::size_t i = 0; i < kDigits; ++i) {
        if (i >= kept.size() || kept[i] < '0' || kept[i] > '9')
            return {kept, {}};
    }
    const std::size_t mark = kept.size() > kDigits && kept[kDigits] == '*' ? kDigits + 1 : kDigits;
    if (mark + 1 >= kept.size() || kept[mark] != kBeforeWrittenYear)
        return {kept, {}};
    return {kept.substr(0, mark), kept.substr(mark + 1)};
}

} // namespace birth
