#pragma once
// A parent's name as a record stores it ("Last, Given[, Jr|Sr][ Suffix][ (note)]", see
// normalizeParentName) taken apart into the parts of a family-tree program's name.
//   "Smith, John, Jr."             -> surname "Smith", given "John", suffix "Jr."
//   "Blythe, William Jefferson II" -> surname "Blythe", given "William Jefferson", suffix "II"
//   "de la Cruz, Maria"            -> surname "de la Cruz", given "Maria"
//   "Smith II (twin)"              -> surname "Smith", suffix "II", note "twin"
//   "Smith"                        -> surname "Smith"
//
// A mother's parentheses give the surname she was born with when they hold one; the
// surname before them is then her married name, and a lone word before them her
// given name. They hold one when, after "nee", "née" or "born" if one of those comes
// first (any case), the rest reads as a surname: its first word, past the lower-case
// particles, begins with a capital letter (A to Z, or a Latin letter with an accent),
// it holds only letters, blanks, hyphens, apostrophes, full stops and slashes, and
// its first word is none of the words registers put in parentheses: Widow, Widower,
// Twin, Deceased, Dec'd, Decd, Dead, Illegitimate, Adopted, Stillborn, Unknown,
// Single, Spinster, Unmarried (any case). Anything else stays a note.
//   "Ashwell, Sarah (Penhale)", "(nee Penhale)", "(Née Penhale)", "(born Penhale)"
//                                 -> born "Penhale", married "Ashwell", given "Sarah"
//   "Sarah (Penhale)"             -> born "Penhale", given "Sarah"
//   "de la Cruz, Maria (de Lopez)" -> born "de Lopez", married "de la Cruz"
//   "(widow)", "(Twin A)", "(\"Sally\")", "('Sal')", "(born 1850)", "(Penhale?)" -> a note
// A nickname written without quotes ("(Sally)") cannot be told from a surname, and is
// read as one.

#include <string_view>

namespace birth {

struct ParentName {
    std::string_view surname; // a mother's married surname when she has a birth surname
    std::string_view given;
    std::string_view suffix;
    std::string_view birthSurname; // a mother's only
    std::string_view note;         // inside the parentheses, when they hold no birth surname
};

// The father's parentheses are always a note.
ParentName splitParentName(std::string_view stored);
ParentName splitMotherName(std::string_view stored);

// Whether the register names the parent: not empty, "---" or "Unknown".
bool namesParent(std::string_view stored);

} // namespace birth
