#include "core/export/DateForms.h"

#include "core/records/BirthYears.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace birth {

namespace {

constexpr std::array<std::string_view, 12> kGedcomMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

struct DateParts {
    int year = 0;               // as stored: 1896, or 18 for "18--", 189 for "189-"
    int month = 0;              // 1 to 12, or 0
    int day = 0;                // a day `month` has, or 0
    bool impossibleDay = false; // a day was written that the month does not have
};

bool isWholeYear(int year)
{
    return year >= 1000 && year <= 9999;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The days of `month`; February has 29 in a year not known whole, which may be leap.
int daysIn(int month, int year)
{
    constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && isWholeYear(year) && !isLeapYear(year))
        return 28;
    return kDays[static_cast<std::size_t>(month - 1)];
}

std::optional<int> number(std::string_view digits)
{
    // Plain digits, nearly every time, are read here; from_chars takes the rest.
    constexpr std::size_t kMostPlainDigits = 9;
    if (!digits.empty() && digits.size() <= kMostPlainDigits &&
        std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) {
        int plain = 0;
        for (const char digit : digits)
            plain = plain * 10 + (digit - '0');
        return plain;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// The parts of a stored date; nothing for an empty one or "Unknown".
std::optional<DateParts> partsOf(std::string_view stored)
{
    if (stored.size() < 8)
        return std::nullopt;
    const auto year = number(stored.substr(0, 4));
    const auto month = number(stored.substr(4, 2));
    const auto day = number(stored.substr(6, 2));
    if (!year || !month || !day)
        return std::nullopt;
    DateParts parts{*year, *month >= 1 && *month <= 12 ? *month : 0, *day >= 1 && *day <= 31 ? *day : 0};
    if (parts.month != 0 && parts.day > daysIn(parts.month, parts.year)) {
        parts.day = 0;
        parts.impossibleDay = true;
    }
    return parts;
}

// "8 JUN 1898", "MAR 1896", "1896", put together in place: an export writes two a record.
void appendExactDate(std::string& out, int year, int month, int day)
{
    char date[32];
    char* const last = date + sizeof date;
    char* end = date;
    if (month != 0) {
        if (day != 0) {
            end = std::to_chars(end, last, day).ptr;
            *end++ = ' ';
        }
        end = std::ranges::copy(kGedcomMonths[static_cast<std::size_t>(month - 1)], end).out;
        *end++ = ' ';
    }
    end = std::to_chars(end, last, year).ptr;
    out.append(date, end);
}

void appendBetween(std::string& out, int first, int last)
{
    out.append("BET ").append(std::to_string(first)).append(" AND ").append(std::to_string(last));
}

} // namespace

GedcomDateFit appendGedcomBirthDate(const KeptBirthDate& kept, std::string& out)
{
    const std::optional<DateParts> parts = partsOf(kept.date);
    const std::optional<BirthYears> years = birthYearsOf(kept.date, kept.writtenYear);
    if (!parts || !years)
        return GedcomDateFit::None;
    if (years->first == years->last) {
        appendExactDate(out, years->first, parts->month, parts->day);
        return parts->impossibleDay ? GedcomDateFit::Partial : GedcomDateFit::Whole;
    }
    // A range says the years only when they follow one another: "19--", "189-", not "18?7".
    if ((years->unreadable & (years->unreadable + 1)) != 0)
        return GedcomDateFit::None;
    appendBetween(out, years->first, years->last);
    return parts->month == 0 && parts->day == 0 && !parts->impossibleDay ? GedcomDateFit::Whole
                                                                         : GedcomDateFit::Partial;
}

bool appendGedcomRecordDate(std::string_view written, std::string& out)
{
    const std::size_t firstSlash = written.find('/');
    const std::size_t secondSlash = written.find('/', firstSlash + 1);
    if (firstSlash == std::string_view::npos || secondSlash == std::string_view::npos)
        return false;
    const auto month = number(written.substr(0, firstSlash));
    const auto day = number(written.substr(firstSlash + 1, secondSlash - firstSlash - 1));
    const auto year = number(written.substr(secondSlash + 1));
    if (!month || !day || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31 || !isWholeYear(*year))
        return false;
    appendExactDate(out, *year, *month, *day);
    return true;
}

std::string isoBirthDate(const KeptBirthDate& kept)
{
    const std::optional<DateParts> parts = partsOf(kept.date);
    if (!parts || !isWholeYear(parts->year) || !kept.writtenYear.empty())
        return {};
    // Put together in place: an export writes one for every record.
    char date[10]; // "YYYY-MM-DD"
    char* end = date;
    const auto appendTwoDigits = [&end](int value) {
        *end++ = static_cast<char>('0' + value / 10);
        *end++ = static_cast<char>('0' + value % 10);
    };
    appendTwoDigits(parts->year / 100);
    appendTwoDigits(parts->year % 100);
    if (parts->month != 0) {
        *end++ = '-';
        appendTwoDigits(parts->month);
        if (parts->day != 0) {
            *end++ = '-';
            appendTwoDigits(parts->day);
        }
    }
    return {date, end};
}

std::u16string citationDate(const KeptBirthDate& kept, const MonthNames& months)
{
    const std::optional<DateParts> parts = partsOf(kept.date);
    if (!parts)
        return {};
    std::u16string date;
    const auto append = [&date](std::u16string_view part) {
        if (!date.empty())
            date.push_back(u' ');
        date.append(part);
    };
    const auto ascii = [](std::string_view text) { return std::u16string(text.begin(), text.end()); };
    if (parts->day != 0 && parts->month != 0)
        append(ascii(std::to_string(parts->day)));
    if (parts->month != 0)
        append(months[static_cast<std::size_t>(parts->month - 1)]);
    if (!kept.writtenYear.empty())
        append(ascii(kept.writtenYear));
    else if (isWholeYear(parts->year))
        append(ascii(std::to_string(parts->year)));
    return date;
}

} // namespace birth
