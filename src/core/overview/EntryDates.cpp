#include "core/overview/EntryDates.h"

#include "core/overview/BookOrder.h"
#include "core/records/BirthRecord.h"
#include "core/records/BirthYears.h"

namespace birth {

namespace {

using namespace std::chrono;

constexpr int kFirstWholeYear = 1000;

struct StoredParts {
    int year = 0;
    unsigned month = 0;
    unsigned day = 0;
};

// "YYYYMMDD", a "*" after it allowed; a year written beside it reads as none below 1000.
std::optional<StoredParts> storedParts(const BirthRecord& record)
{
    const std::string_view date = record.birthDate();
    if (date.size() < 8 || (date.size() > 8 && date.substr(8) != "*"))
        return std::nullopt;
    const std::optional<int> value = digitsNumber(date.substr(0, 8), 8);
    if (!value)
        return std::nullopt;
    return StoredParts{*value / 10000, static_cast<unsigned>(*value / 100 % 100),
                       static_cast<unsigned>(*value % 100)};
}

} // namespace

std::optional<year_month_day> wholeBirthDate(const BirthRecord& record)
{
    const std::optional<StoredParts> parts = storedParts(record);
    if (!parts || parts->year < kFirstWholeYear || !record.writtenBirthYear().empty())
        return std::nullopt;
    const year_month_day date{year{parts->year}, month{parts->month}, day{parts->day}};
    return date.ok() ? std::optional(date) : std::nullopt;
}

bool dayNotInMonth(const BirthRecord& record)
{
    const std::optional<StoredParts> parts = storedParts(record);
    if (!parts || parts->month < 1 || parts->month > 12 || parts->day < 1)
        return false;
    // A year not written whole is taken as a leap year: February 29 may be.
    const int someYear = parts->year >= kFirstWholeYear ? parts->year : 2000;
    return !year_month_day{year{someYear}, month{parts->month}, day{parts->day}}.ok();
}

std::optional<int> readableBirthYear(const BirthRecord& record)
{
    const KeptBirthDate kept = record.keptBirthDate();
    const std::optional<BirthYears> years = birthYearsOf(kept.date, kept.writtenYear);
    if (!years || years->first != years->last || years->first < kFirstWholeYear)
        return std::nullopt;
    return years->first;
}

std::optional<year_month_day> wholeRegisterDate(std::string_view recordDate)
{
    const std::size_t firstSlash = recordDate.find('/');
    const std::size_t secondSlash = recordDate.find('/', firstSlash + 1);
    if (firstSlash == std::string_view::npos || secondSlash == std::string_view::npos)
        return std::nullopt;
    const auto monthNumber = digitsNumber(recordDate.substr(0, firstSlash), 2);
    const auto dayNumber = digitsNumber(recordDate.substr(firstSlash + 1, secondSlash - firstSlash - 1), 2);
    const auto yearNumber = digitsNumber(recordDate.substr(secondSlash + 1), 4);
    if (!monthNumber || !dayNumber || !yearNumber || *yearNumber < kFirstWholeYear)
        return std::nullopt;
    const year_month_day date{year{*yearNumber}, month{static_cast<unsigned>(*monthNumber)},
                              day{static_cast<unsigned>(*dayNumber)}};
    return date.ok() ? std::optional(date) : std::nullopt;
}

} // namespace birth
