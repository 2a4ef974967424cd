/*
 * Builds the NAME value in the caller's string, replacing slashes within parts so that only the
 * surname's two delimiters remain, then sends it and its subordinate lines through GedcomLines.
 */
#include "core/export/GedcomName.h"

namespace birth {

namespace {

constexpr std::string_view kSlashInPart = "\xE2\x81\x84"; // U+2044 FRACTION SLASH

void appendPart(std::string& value, std::string_view part)
{
    // No multibyte UTF-8 character contains the byte of "/", so a byte search suffices; "a/b/c"
    // takes two rounds and leaves "c" for the final append.
    for (std::size_t slash = part.find('/'); slash != std::string_view::npos; slash = part.find('/')) {
        value.append(part.substr(0, slash)).append(kSlashInPart);
        part.remove_prefix(slash + 1);
    }
    value.append(part);
}

bool holdsSlash(std::string_view part)
{
    return part.find('/') != std::string_view::npos;
}

bool holdsComma(std::string_view part)
{
    return part.find(',') != std::string_view::npos;
}

} // namespace

void writeGedcomName(GedcomLines& lines, std::string& value, const NameParts& name, std::string_view type)
{
    // No part, nor `type`, may view into `value`, which is overwritten before they are read.
    value.clear();
    appendPart(value, name.given);
    if (!name.given.empty())
        value.push_back(' ');
    // Written even around an empty surname: given "Anna" alone yields "Anna //".
    value.push_back('/');
    appendPart(value, name.surname);
    value.push_back('/');
    if (!name.suffix.empty()) {
        value.push_back(' ');
        appendPart(value, name.suffix);
    }
    lines.line(1, "NAME", value);
    if (!type.empty())
        lines.line(2, "TYPE", type);
    if (holdsSlash(name.given) && !holdsComma(name.given))
        lines.line(2, "GIVN", name.given);
    if (holdsSlash(name.surname) && !holdsComma(name.surname))
        lines.line(2, "SURN", name.surname);
    if (!name.suffix.empty() && !holdsSlash(name.suffix) && !holdsComma(name.suffix))
        lines.line(2, "NSFX", name.suffix);
}

} // namespace birth
