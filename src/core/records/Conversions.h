#pragma once
// The three field conversions between what a book file says, what a record
// stores and what the window shows.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace birth {

class PickList;

// Father's or mother's name as transcribed -> "Last, Given[, Suffix][ (note)]".
//   "John Henry Smith"   -> "Smith, John Henry"
//   "John Smith, Jr."    -> "Smith, John, Jr."
//   "Jr. John Smith"     -> "Smith, John, Jr."      (a leading suffix is taken out too)
//   "Peter Van Dyke"     -> "Van Dyke, Peter"
//   "Mary (Jones) Smith" -> "Smith, Mary  (Jones)"  (two blanks: the note leaves a gap)
//   "---", "", "   "     -> ""
std::string NormalizeParentName(std::string_view name);

// Written birth date "month-day-year" -> stored form YYYYMMDD[*], or the text itself
// when it holds "Unknown". Adds a four-digit year to `years`; a partly written year
// such as "18--" or "96" is stored but does not enter the year range. Empty year
// part: nullopt.
//   "March-7-1896"   -> "18960307"   (years gets "1896")
//   "Mar-07-1896*"   -> "18960307*"
//   "Sept-14-19--"   -> "00000914"   (years gets nothing)
//   "March-7-18--"   -> "00180307"   (years gets nothing)
//   "March-7-"       -> nullopt
std::optional<std::string> ConvertDate(std::string_view joined, PickList& years);

// Long month names of the user's locale, January first.
using MonthNames = std::array<std::u16string, 12>;

// Stored birth date -> display text; the stored bytes are Windows-1252.
//   "18960307" -> "March 07 1896"   "00000307" -> "March 07 "   "" -> "n/a"
//   "18960307*" -> "March 07 1896 *"   any text holding "Unknown" -> "Unknown"
std::u16string FormatBirthDate(std::string_view stored, const MonthNames& months);

} // namespace birth
