#pragma once
// The seven sort orders of the tabs and the keys they compare.

#include <cstdint>
#include <string>

namespace birth {

class BirthRecord;

enum class SortTab : int { Name = 0, BirthDate, BookPage, Father, Mother, BirthPlace, Residence };
inline constexpr int kSortTabCount = 7;

// The key text of `record` for the tab with `index`; empty for an index outside 0..6.
//   Name:     LastName + " " + FirstName, a leading "[" dropped ("[Smith John" -> "Smith John")
//   BookPage: Book + Page with blanks in front to 5 characters + " " + LineNo  ("1" "7" "10" -> "1    7 10")
std::string sortKeyText(const BirthRecord& record, int tabIndex);
// The same text appended to `out`, for callers that build many keys in one buffer.
void appendSortKeyText(const BirthRecord& record, int tabIndex, std::string& out);

} // namespace birth
