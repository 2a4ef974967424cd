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

// The fields of one line: views into the line itself, or into `unquoted` for a
// quoted field that holds doubled quotes. Valid while the line lives, until the
// next split into the same object. Kept across lines, it allocates little per line.
struct LineFields {
    std::vector<std::string_view> fields;
    std::string unquoted;
    bool unclosedQuote = false; // a quoted field ran to the end of the line
};

// Replaces the fields held in `out` with the fields of `line`.
void splitFields(std::string_view line, LineFields& out);

} // namespace birth
