#pragma once
// A record's dates in the forms other programs read. A stored birth date is eight
// digits YYYYMMDD with zeros for what is not given (see convertDate), a year written
// in part beside it (KeptBirthDate.h). Only a day the month has goes into a date.
//
//   GEDCOM birth date "18980608" -> "8 JUN 1898"          isoBirthDate("18980608") == "1898-06-08"
//                     "18960300" -> "MAR 1896"            isoBirthDate("18960300") == "1896-03"
//                     "18960000*" -> "1896"               isoBirthDate("18960000") == "1896"
//                     "19830431" -> "APR 1983", partial   isoBirthDate("19830431") == "1983-04"
//                     ("00180307", "18--") -> "BET 1800 AND 1899", partial
//                     "01890307" -> "BET 1890 AND 1899", partial   ("189": a decade)
//                     ("01870307", "18?7"), ("55310307", "-5"), "00960307", "00000914" -> none
//                     "Unknown", "" -> none
//   GEDCOM record date "1/17/1871" -> "17 JAN 1871", "1871?" -> none
//   citationDate("18980608", months) == u"8 June 1898"   citationDate("18960300") == u"March 1896"
//   citationDate({"00180307", "18--"}, months) == u"7 March 18--"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/records/Conversions.h"
#include "core/records/KeptBirthDate.h"

namespace birth {

// How much of a written birth date a GEDCOM date holds.
enum class GedcomDateFit : std::uint8_t {
    None,    // nothing appended: no year, or years no range of GEDCOM's says
    Partial, // a day the month does not have, or a month and day beside a range, left out
    Whole,
};

// Appends the birth date in GEDCOM's grammar to `out`, as far as it fits.
GedcomDateFit appendGedcomBirthDate(const KeptBirthDate& kept, std::string& out);
// The same for a record date written "month/day/year"; false when it cannot be read so.
bool appendGedcomRecordDate(std::string_view written, std::string& out);
// ISO 8601 with as much as is known: "YYYY-MM-DD", "YYYY-MM", "YYYY"; empty without a
// whole year.
std::string isoBirthDate(const KeptBirthDate& kept);
// Day, long month name and year, each when known, a year written in part as written:
// "8 June 1898", "March 1896", "1896", "7 March 18--".
std::u16string citationDate(const KeptBirthDate& kept, const MonthNames& months);

} // namespace birth
