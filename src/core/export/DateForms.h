#pragma once
// A record's dates in the forms other programs read. A stored birth date is eight
// digits YYYYMMDD with zeros for what is not given (see convertDate); a year written
// in part is stored with the digits that were written.
//
//   GEDCOM birth date "18980608" -> "8 JUN 1898"      isoBirthDate("18980608") == "1898-06-08"
//                     "18960300" -> "MAR 1896"        isoBirthDate("18960300") == "1896-03"
//                     "18960000*" -> "1896"           isoBirthDate("18960000") == "1896"
//                     "00180307" -> "BET 1800 AND 1899"   ("18--": a century)
//                     "01890307" -> "BET 1890 AND 1899"   ("189-": a decade)
//                     "00000914", "Unknown", "" -> none   (no year to give)
//   GEDCOM record date "1/17/1871" -> "17 JAN 1871", "1871?" -> none
//   citationDate("18980608", months) == u"8 June 1898"   citationDate("18960300") == u"March 1896"

#include <string>
#include <string_view>

#include "core/records/Conversions.h"

namespace birth {

// Appends the date in GEDCOM's grammar to `out`; false, and nothing appended, when
// the stored date gives no year to put in it.
bool appendGedcomBirthDate(std::string_view stored, std::string& out);
// The same for a record date written "month/day/year"; false when it cannot be read so.
bool appendGedcomRecordDate(std::string_view written, std::string& out);
// ISO 8601 with as much as is known: "YYYY-MM-DD", "YYYY-MM", "YYYY"; empty without a whole year.
std::string isoBirthDate(std::string_view stored);
// Day, long month name and year, each when known: "8 June 1898", "March 1896", "1896".
std::u16string citationDate(std::string_view stored, const MonthNames& months);

} // namespace birth
