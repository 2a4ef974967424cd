#pragma once
// The field rules of a book line. Blanks are bytes 1..32.
//   "\"a b\",c"          -> "a b", "c"
//   "a b,c"              -> "a", "b", "c"
//   "a,,b"               -> "a", "", "b"
//   "a,"                 -> "a"
//   "a,\"\""             -> "a", ""
//   "\"say \"\"x\"\"\",d" -> "say \"x\"", "d"
//   "\"ab\"cd,e"         -> "ab", "cd", "e"
//   "  a , b "           -> "a", "b"
//   "\"a"                -> "a"

#include <string>
#include <string_view>
#include <vector>

namespace birth {

// Replaces the contents of `fields` with the fields of `line`. The strings already
// in `fields` are reused, so one vector kept across lines allocates little per line.
void SplitFields(std::string_view line, std::vector<std::string>& fields);

} // namespace birth
