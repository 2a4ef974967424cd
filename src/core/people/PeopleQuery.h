#pragma once
// A find of the find panel or the command line: every field given must hold. A text
// field counts as given when it holds a letter or digit, the years when either end
// is; a query that gives none finds nothing.
//   {name "smith"}                                   -> the Smiths
//   {place "glenora twp", born 1880 .. 1885}         -> every birth there in those years
//   {name "smith, wm", variants, parent "jones"}     -> Smiths called William, Wm or Bill
//                                                       whose father or mother is a Jones
// The parent is matched as the name is (the same surname match and variants) against
// the father and the mother.

#include <string>

#include "core/people/NameIndex.h"
#include "core/records/BirthYears.h"

namespace birth {

struct PeopleQuery {
    std::u16string name;
    SurnameMatch surnameMatch = SurnameMatch::Beginning;
    FirstNameMatch firstNameMatch = FirstNameMatch::Beginning;
    YearWindow born;
    std::u16string place;
    std::u16string parent;
};

} // namespace birth
