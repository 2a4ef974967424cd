#pragma once
// The Birth date tab: checking the month, day and year choice, turning it into a
// pattern in which "*" stands for any character, and scanning the stored dates with
// it, one "Find next" at a time.
//
// The box texts reach this code as UTF-8, since the boxes show Unicode (month names
// of the user's locale); the stored dates are ASCII digits or a text with "Unknown".
// Each box may also show the window's word for "any", which the window reads itself.
//
//   resolveMonth(u"MAR", englishNames) == 3   resolveMonth(u"märz", germanNames) == 3
//   month 2, "February", "30", "1890"          -> validateSearchDate gives "February 30, 1890"
//   any month, any day, "1890"                 -> datePattern gives "1890****"
//   month 3, "March", "5", any year            -> datePattern gives "****0305"
//   dateMatches("1890****", "18900307*") == true   dateMatches("0****", "00000000") == true
//   dateSearchText of an empty BirthDate == "00000000"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/Conversions.h"

namespace birth {

class BirthRecord;
class Records;

// Days per month, January at 1; 0 stands for any month.
inline constexpr std::array<int, 13> MonthDays{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The month meant by the month box's text, letter case ignored: the month whose long
// name it equals; otherwise, when its first three letters are an English abbreviation
// ("jan" .. "dec"), that month (so "MAR" and "Marchx" give 3); otherwise -1.
int resolveMonth(std::u16string_view text, const MonthNames& names);

struct DateChoice {
    // Set when a box shows the window's word for "any"; its text then only goes into
    // the error message.
    bool anyMonth = true;
    bool anyDay = true;
    bool anyYear = true;
    int month = 0;         // resolveMonth of the month box's text; -1 when it names no month
    std::string monthText; // the three box texts as shown, UTF-8
    std::string dayText;
    std::string yearText;
};

// Empty when the choice is valid; otherwise the text to quote in the error message,
// "<month> <day>, <year>". A year is valid when it is any, 0 or within
// minYear..maxYear; a day when it fits the month, February 29 only in a leap year or
// with any year.
std::string validateSearchDate(const DateChoice& choice, std::int32_t minYear, std::int32_t maxYear);

// The YYYYMMDD pattern of a valid choice: "****", "**" and "**" for any year, month
// and day, the year text unchanged, the month and the day as two digits.
std::string datePattern(const DateChoice& choice);

// Every pattern position is "*" or the date's character there; a pattern longer than
// the date matches only if its extra positions are "*".
bool dateMatches(std::string_view pattern, std::string_view dateText);

// The first eight characters of BirthDate, or "00000000" when it is empty; a view
// into the record, which never moves while the window is open.
std::string_view dateSearchText(const BirthRecord& record);

// The first record from `start` on whose date text matches; nothing is scanned when
// `start` is past the last index.
std::optional<std::uint32_t> findDate(const Records& records, std::string_view pattern, std::int32_t start);

// Where the next search begins: 0, or after the record last found, when the search
// button reads "Find next".
struct DateSearchState {
    std::int32_t start = 0;

    bool continuing() const { return start != 0; }
    // After a hit at `index` of `count` records; the last record starts over.
    void found(std::uint32_t index, std::uint32_t count);
    // After "Date not found", "New search", a move or a letter click.
    void reset() { start = 0; }
};

} // namespace birth
