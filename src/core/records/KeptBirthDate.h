#pragma once
// What a record keeps in its birth-date field. Every reader of the date (the display,
// the sorts, the date search, the export) takes the stored date of convertDate. A year
// written in four places of which some could not be read ("19--", "18?7") loses
// digits there ("19--" is stored as year 0, "18?7" as 187), so the field keeps that
// year as written behind the date, each unreadable digit as '-', for the years it may
// stand for. Only such a date costs the five bytes more.
//   "00000914 19--"  -> date "00000914",  year written in part "19--"
//   "01870307* 18-7" -> date "01870307*", year written in part "18-7"
//   "18960307", "00180307", "Unknown-7-1896", "" -> the date alone

#include <cstddef>
#include <string_view>

namespace birth {

inline constexpr char kUnreadableDigit = '-';
inline constexpr char kBeforePartlyWrittenYear = ' ';
inline constexpr std::size_t kYearPlaces = 4;

struct KeptBirthDate {
    std::string_view date;
    std::string_view partlyWrittenYear; // empty, or four digits and '-'
};

constexpr KeptBirthDate splitKeptBirthDate(std::string_view kept)
{
    // Eight digits, a star or not, the mark and the year: no "Unknown" date is that
    // short and begins with eight digits, so none is ever taken apart.
    constexpr std::size_t kDigits = 8;
    constexpr std::size_t kYearPart = 1 + kYearPlaces;
    const std::size_t size = kept.size();
    if (size != kDigits + kYearPart && size != kDigits + 1 + kYearPart)
        return {kept, {}};
    if (kept[size - kYearPart] != kBeforePartlyWrittenYear)
        return {kept, {}};
    for (std::size_t i = 0; i < kDigits; ++i) {
        if (kept[i] < '0' || kept[i] > '9')
            return {kept, {}};
    }
    return {kept.substr(0, size - kYearPart), kept.substr(size - kYearPlaces)};
}

} // namespace birth
