#pragma once
// The dates of an entry as whole calendar dates, for the checks that compare them.
//   stored birth date "18960307", "18960307*"  -> 1896-03-07
//   "00000914 19--", "00960307", "18960007", "18960300", "Unknown" -> no whole date
//   "18800230"                                 -> no whole date; dayNotInMonth
//   register date "3/17/1896", "03/07/1896"    -> 1896-03-17, 1896-03-07
//   "", "3/17", "3/17/96", "13/1/1896", "2/30/1896" -> no whole date

#include <chrono>
#include <optional>
#include <string_view>

namespace birth {

class BirthRecord;

std::optional<std::chrono::year_month_day> wholeBirthDate(const BirthRecord& record);
// A birth date that names a month (1 to 12) and a day the month does not have in its year.
bool dayNotInMonth(const BirthRecord& record);
// The year of the birth date when it says one whole year.
std::optional<int> readableBirthYear(const BirthRecord& record);
std::optional<std::chrono::year_month_day> wholeRegisterDate(std::string_view recordDate);

} // namespace birth
