#pragma once
// A parent's name as a record stores it ("Last, Given[, Suffix][ (note)]", see
// normalizeParentName) taken apart into the parts of a family-tree program's name.
//   "Ashwell, Sarah  (Penhale)" -> surname "Ashwell", given "Sarah", note "Penhale"
//   "Smith, John, Jr."          -> surname "Smith", given "John", suffix "Jr."
//   "Van Dyke, Peter"           -> surname "Van Dyke", given "Peter"
//   "Smith"                     -> surname "Smith"

#include <string_view>

namespace birth {

struct ParentName {
    std::string_view surname;
    std::string_view given;
    std::string_view suffix;
    std::string_view note; // inside the parentheses
};

ParentName splitParentName(std::string_view stored);

// Whether the register names the parent: not empty, "---" or "Unknown".
bool namesParent(std::string_view stored);

} // namespace birth
