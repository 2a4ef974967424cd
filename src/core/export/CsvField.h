#pragma once
// One field of a CSV row (RFC 4180), as every CSV the program writes takes it. A
// value holding a comma, a double quote or a line break goes in double quotes, its
// double quotes doubled; a value beginning with "=", "+", "-", "@", a tab or a
// carriage return, which a spreadsheet would run as a formula, goes in double quotes
// behind an apostrophe, which has the spreadsheet take it for text:
//   Smith            -> Smith
//   Born at home, 2  -> "Born at home, 2"
//   =HYPERLINK("x")  -> "'=HYPERLINK(""x"")"      -5 -> "'-5"

#include <string_view>

#include "core/export/TextBuffer.h"

namespace birth {

// Each field but the row's first follows a comma.
void appendCsvField(TextBuffer& csv, std::string_view value, bool first = false);

} // namespace birth
