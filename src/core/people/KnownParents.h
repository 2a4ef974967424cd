#pragma once
// Whether a record names a parent. An empty parent, or one written "---", is unknown.
//   "Smith, John" -> known      "", "  ", "---" -> unknown

#include <string_view>

namespace birth {

class BirthRecord;

bool isKnownParent(std::string_view parent);
// Whether the father or the mother of `record` is known.
bool hasKnownParent(const BirthRecord& record);

} // namespace birth
