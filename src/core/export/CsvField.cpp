#include "core/export/CsvField.h"

#include "core/text/ByteScan.h"

namespace birth {

namespace {

// A spreadsheet takes a cell beginning so for a formula, and runs it when the file
// opens; "-" and "+" begin real values too, but the rule is the first character alone.
bool startsLikeAFormula(std::string_view value)
{
    return !value.empty() &&
           bytescan::kIsOneOf<'=', '+', '-', '@', '\t', '\r'>[static_cast<unsigned char>(value.front())];
}

} // namespace

void appendCsvField(TextBuffer& csv, std::string_view value, bool first)
{
    if (!first)
        csv.append(',');
    const bool guarded = startsLikeAFormula(value);
    if (!guarded && !containsAnyOf<',', '"', '\r', '\n'>(value)) {
        csv.append(value);
        return;
    }
    csv.append('"');
    // Behind an apostrophe a spreadsheet takes the rest for text.
    if (guarded)
        csv.append('\'');
    for (std::size_t quote = value.find('"'); quote != std::string_view::npos; quote = value.find('"')) {
        csv.append(value.substr(0, quote + 1));
        csv.append('"');
        value.remove_prefix(quote + 1);
    }
    csv.append(value);
    csv.append('"');
}

} // namespace birth
