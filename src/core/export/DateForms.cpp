#include "core/export/DateForms.h"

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
    int year = 0;  // as stored: 1896, or 18 for "18--", 189 for "189-"
    int month = 0; // 1 to 12, or 0
    int day = 0;   // 1 to 31, or 0
};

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
    return DateParts{*year, *month >= 1 && *month <= 12 ? *month : 0, *day >= 1 && *day <= 31 ? *day : 0};
}

bool isWholeYear(int year)
{
    return year >= 1000 && year <= 9999;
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

bool appendGedcomBirthDate(std::string_view stored, std::string& out)
{
    const std::optional<DateParts> parts = partsOf(stored);
    if (!parts)
        return false;
    const int year = parts->year;
    if (isWholeYear(year))
        appendExactDate(out, year, parts->month, parts->day);
    // Three digits were a decade with its last digit illegible ("189-"); two that
    // begin a century of the registers' time ("18--") were its hundreds.
    else if (year >= 100)
        appendBetween(out, year * 10, year * 10 + 9);
    else if (year >= 10 && year <= 20)
        appendBetween(out, year * 100, year * 100 + 99);
    else
        return false;
    return true;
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

std::string isoBirthDate(std::string_view stored)
{
    const std::optional<DateParts> parts = partsOf(stored);
    if (!parts || !isWholeYear(parts->year))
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

std::u16string citationDate(std::string_view stored, const MonthNames& months)
{
    const std::optional<DateParts> parts = partsOf(stored);
    if (!parts)
        return {};
    std::u16string date;
    const auto append = [&date](std::u16string_view part) {
        if (!date.empty())
            date.push_back(u' ');
        date.append(part);
    };
    const auto digits = [](int value) {
        const std::string text = std::to_string(value);
        return std::u16string(text.begin(), text.end());
    };
    if (parts->day != 0 && parts->month != 0)
        append(digits(parts->day));
    if (parts->month != 0)
        append(months[static_cast<std::size_t>(parts->month - 1)]);
    if (isWholeYear(parts->year))
        append(digits(parts->year));
    return date;
}

} // namespace birth
