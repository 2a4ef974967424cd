#pragma once
// A person's name as GEDCOM writes it: "Given /Surname/ Suffix" on a NAME line, whose
// two slashes mark the surname. A "/" inside a part would end the surname early
// (readers take "John /Smith/Smyth/" for Smith with the suffix Smyth), so on the NAME
// line it is written as U+2044 FRACTION SLASH, which looks the same, and the given
// name and the surname that hold one follow as they are, in GIVN and SURN, which
// family-tree programs take in place of the NAME line's parts.
//   {"John/Jack", "Smith"}          -> 1 NAME John⁄Jack /Smith/
//                                      2 GIVN John/Jack
//   {"Sarah", "Ashwell"}, "married" -> 1 NAME Sarah /Ashwell/
//                                      2 TYPE married
// A suffix follows in NSFX as well, unless it holds a "/": readers take a suffix piece
// that differs from the NAME line's for one more, and would read it twice. No piece
// holds a comma, which in a piece parts several names.
//   {"William Jefferson", "Blythe", "II"} -> 1 NAME William Jefferson /Blythe/ II
//                                          2 NSFX II

#include <string>
#include <string_view>

#include "core/export/GedcomLines.h"

namespace birth {

struct NameParts {
    std::string_view given;
    std::string_view surname;
    std::string_view suffix;
};

// Writes the NAME line at level 1, then its TYPE when `type` is given, then the pieces;
// `value` is room for the NAME line's value.
void writeGedcomName(GedcomLines& lines, std::string& value, const NameParts& name,
                     std::string_view type = {});

} // namespace birth
