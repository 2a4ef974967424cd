#include "core/browse/DateSearch.h"

#include <algorithm>

#include <unicode/stringoptions.h>
#include <unicode/ustring.h>

#include "core/browse/RecordScan.h"
#include "core/records/Records.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

constexpr std::u16string_view kMonthAbbreviations = u"janfebmaraprmayjunjulaugsepoctnovdec";
constexpr std::size_t kAbbreviationLength = 3;

bool equalIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    // ICU refuses a null pointer even with length 0, which an empty view may carry.
    const auto data = [](std::u16string_view text) { return text.empty() ? u"" : text.data(); };
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t order =
        u_strCaseCompare(data(a), static_cast<std::int32_t>(a.size()), data(b),
                         static_cast<std::int32_t>(b.size()), U_FOLD_CASE_DEFAULT, &status);
    return U_SUCCESS(status) && order == 0;
}

bool isLeapYear(std::int32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool yearValid(std::int32_t year, std::int32_t minYear, std::int32_t maxYear)
{
    return year == 0 || (minYear <= year && year <= maxYear);
}

bool dayValid(std::int32_t day, int month, std::int32_t year)
{
    if (month < 0 || month > 12 || day < 0)
        return false;
    if (month == 2 && day == 29)
        return year == 0 || isLeapYear(year);
    const int lastDay = month == 0 ? 31 : MonthDays[month];
    return day <= lastDay;
}

} // namespace

int resolveMonth(std::u16string_view text, const MonthNames& names)
{
    const auto name = std::find_if(names.begin(), names.end(), [&](const std::u16string& longName) {
        return equalIgnoringCase(text, longName);
    });
    if (name != names.end())
        return static_cast<int>(name - names.begin()) + 1;
    const std::u16string_view start = text.substr(0, kAbbreviationLength);
    for (int month = 1; month <= 12; ++month) {
        const auto abbreviation =
            kMonthAbbreviations.substr((month - 1) * kAbbreviationLength, kAbbreviationLength);
        if (equalIgnoringCase(start, abbreviation))
            return month;
    }
    return -1;
}

std::string validateSearchDate(const DateChoice& choice, std::int32_t minYear, std::int32_t maxYear)
{
    const std::int32_t year = choice.anyYear ? 0 : valueOf(choice.yearText);
    const std::int32_t day = choice.anyDay ? 0 : valueOf(choice.dayText);
    if (yearValid(year, minYear, maxYear) && dayValid(day, choice.anyMonth ? 0 : choice.month, year))
        return {};
    return choice.monthText + " " + choice.dayText + ", " + choice.yearText;
}

std::string datePattern(const DateChoice& choice)
{
    const std::string yearPart = choice.anyYear ? "****" : choice.yearText;
    const std::string monthPart = choice.anyMonth ? "**" : zeroPad(choice.month, 2);
    const std::string dayPart = choice.anyDay ? "**" : zeroPad(valueOf(choice.dayText), 2);
    return yearPart + monthPart + dayPart;
}

bool dateMatches(std::string_view pattern, std::string_view dateText)
{
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '*')
            continue;
        if (i >= dateText.size() || pattern[i] != dateText[i])
            return false;
    }
    return true;
}

std::string_view dateSearchText(const BirthRecord& record)
{
    if (record.birthDate().empty())
        return "00000000";
    return record.birthDate().substr(0, 8);
}

std::optional<std::uint32_t> findDate(const Records& records, std::string_view pattern, std::int32_t start)
{
    return findRecordFrom(
        records, static_cast<std::uint32_t>(std::max(start, 0)),
        [&](const BirthRecord& record) { return dateMatches(pattern, dateSearchText(record)); });
}

void DateSearchState::found(std::uint32_t index, std::uint32_t count)
{
    start = index + 1 < count ? static_cast<std::int32_t>(index + 1) : 0;
}

} // namespace birth
