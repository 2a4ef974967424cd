#pragma once
// The three field conversions between what a book file says, what a record
// stores and what the window shows.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/KeptBirthDate.h"
#include "core/text/TextEncoding.h"

namespace birth {

class PickList;

// Father's or mother's name as transcribed -> "Last, Given[, Jr|Sr][ Suffix][ (note)]".
// Characters are counted in `encoding`: the character before and after a Jr or Sr
// goes whole, and a name of any length is kept whole. Any other generation
// suffix written last stays after the given names (NameWords.h), as do the
// lower-case particles in front of the surname; a note stands one blank after the
// name.
//   "John Henry Smith"            -> "Smith, John Henry"
//   "John Smith, Jr."             -> "Smith, John, Jr."
//   "Jr. John Smith"              -> "Smith, John, Jr."     (a leading Jr is taken out too)
//   "William Jefferson Blythe II" -> "Blythe, William Jefferson II"
//   "Peter Van Dyke"              -> "Van Dyke, Peter"
//   "Maria (Lopez) de la Cruz"    -> "de la Cruz, Maria (Lopez)"
//   "Sarah (Penhale)"             -> "Sarah (Penhale)"
//   "---", "", "   "              -> ""
std::string normalizeParentName(std::string_view name, TextEncoding encoding = TextEncoding::Windows1252);

// Written birth date "month-day-year" -> stored form YYYYMMDD[*], or the text itself
// when it holds "Unknown". Adds a four-digit year to `years`; a partly written year
// such as "18--" or "96" is stored but does not enter the year range. A year written
// in four places, some unreadable, follows the date as written (KeptBirthDate.h).
// Blanks around the year are no part of it; a year beyond four digits or below zero
// is stored as none. Empty year part: nullopt.
//   "March-7-1896"   -> "18960307"        (years gets "1896")
//   "Mar-07-1896*"   -> "18960307*"
//   "Sept-14-19--"   -> "00000914 19--"   (years gets nothing)
//   "March-7-18--"   -> "00180307 18--"   (years gets nothing)
//   "March-7-18?7*"  -> "01870307* 18?7"
//   "March-7-18?7 "  -> "01870307 18?7"
//   "March-7-96"     -> "00960307"
//   "March-7--5"     -> "00000307"
//   "March-7-"       -> nullopt
std::optional<std::string> convertDate(std::string_view joined, PickList& years,
                                       TextEncoding encoding = TextEncoding::Windows1252);
// The same conversion; the four-digit year, when there is one, goes to `wholeYear`
// instead of a list, so that parts of a parse on several threads gather their years
// apart.
std::optional<std::string> convertDate(std::string_view joined, std::optional<std::uint16_t>& wholeYear,
                                       TextEncoding encoding = TextEncoding::Windows1252);
// A four-digit year added to the years list as convertDate adds it.
void addYear(std::uint16_t year, PickList& years);

// Whether a written birth date is one a transcriber should look at again: some part
// is written but gives nothing, or the year is missing. "Unknown" anywhere, and a
// date left empty, are deliberate.
//   ("Mrch", "7", "1896") -> true (no such month)   ("March", "45", "1896") -> true (no such day)
//   ("March", "7", "")    -> true (no year)          ("March", "7", "c1896") -> false
//   ("Sept", "14", "19--") -> false (a year written as illegible)   ("", "", "") -> false
bool birthDateNeedsCheck(std::string_view month, std::string_view day, std::string_view year);

// Long month names of the user's locale, January first.
using MonthNames = std::array<std::u16string, 12>;

// What a stored birth date holds; the window puts the dates that are none in its
// own words.
struct BirthDateReading {
    enum class Kind : std::uint8_t {
        None,    // nothing stored
        Unknown, // the register says "Unknown"
        Date,
    };
    Kind kind = Kind::None;
    // For a Date, the month name, the day and the year as far as they are given.
    std::u16string date;
    // A "*" marks a later amendment.
    bool amended = false;
};

// Stored birth date -> what it holds. Its digits and "Unknown" read the same in
// either encoding. A year written in part shows as written.
//   "18960307"  -> Date "March 07 1896"            "00000307" -> Date "March 07 "
//   "18960307*" -> Date "March 07 1896", amended   "", " "    -> None
//   "00960307"  -> Date "March 07 96"              ("00000914", "19--") -> Date "September 14 19--"
//   ("00180307", "18--") -> Date "March 07 18--"   ("01870307", "18?7") -> Date "March 07 18?7"
//   any text holding "Unknown" -> Unknown (amended with a "*")
BirthDateReading readBirthDate(const KeptBirthDate& kept, const MonthNames& months);

// The words the window shows for a birth date that is no date.
struct BirthDateWords {
    std::u16string none;    // "n/a"
    std::u16string unknown; // "Unknown"
};

// A reading as the window shows it: the date or its word, " *" after an amended one.
//   Date "March 07 1896", amended -> "March 07 1896 *"   None -> words.none
std::u16string birthDateText(const BirthDateReading& reading, const BirthDateWords& words);

} // namespace birth
