#pragma once
// The keys the seven sort orders compare.

#include <string>

#include "core/sorting/SortOrder.h"

namespace birth {

class BirthRecord;

// The key text of `record` in `order`:
//   Name:     LastName + " " + FirstName, a leading "[" dropped ("[Smith John" -> "Smith John")
//   BookPage: Book + Page with blanks in front to 5 characters + " " + LineNo  ("1" "7" "10" -> "1    7 10")
std::string sortKeyText(const BirthRecord& record, SortOrder order);
// The same text appended to `out`, for callers that build many keys in one buffer.
void appendSortKeyText(const BirthRecord& record, SortOrder order, std::string& out);

} // namespace birth
