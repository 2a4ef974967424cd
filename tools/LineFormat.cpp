#include "LineFormat.h"

#include <algorithm>

namespace birth::sample {

namespace {

bool needsQuotes(const std::string& field)
{
    return field.empty() || std::ranges::any_of(field, [](char c) {
               return static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"';
           });
}

void appendField(std::string& line, const std::string& field)
{
    if (!needsQuotes(field)) {
        line += field;
        return;
    }
    line += '"';
    for (const char c : field) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

} // namespace

std::string bookLine(std::span<const std::string> fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        appendField(line, fields[i]);
    }
    return line + "\r\n";
}

} // namespace birth::sample
