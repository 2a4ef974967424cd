#include "core/export/GedcomLines.h"

#include <algorithm>
#include <charconv>

namespace birth {

namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Where to end the first part of `value`, at most `room` bytes long: between two
// characters, neither of them a blank nor the first "@" of a doubled one, when such
// a place lies near enough.
std::size_t splitPoint(std::string_view value, std::size_t room)
{
    std::size_t at = room;
    while (at > 0 && isContinuationByte(value[at]))
        --at;
    const std::size_t plain = at;
    constexpr std::size_t kSearch = 32;
    for (std::size_t tries = 0; at > 1 && tries < kSearch; ++tries) {
        const bool clean = value[at] != ' ' && value[at - 1] != ' ' && value[at - 1] != '@';
        if (clean && !isContinuationByte(value[at]))
            return at;
        --at;
    }
    return plain;
}

// The digits of a level.
std::size_t digitCount(int level)
{
    std::size_t count = 1;
    for (; level >= 10; level /= 10)
        ++count;
    return count;
}

// "level TAG " before a value.
std::size_t prefixSize(int level, std::string_view tag)
{
    return digitCount(level) + 1 + tag.size() + 1;
}

} // namespace

LineStart::LineStart(int level, std::string_view tag, std::string_view start)
    : m_level(level), m_tag(tag), m_start(start)
{
    TextBuffer text;
    GedcomLines(text).line(level, tag, start);
    m_text = text.view().substr(0, text.size() - 2); // without its line end
    // Anything escaped, split or continued would have changed its size.
    m_plain = !start.empty() && m_text.size() == prefixSize(level, tag) + start.size();
}

void GedcomLines::record(std::string_view xref, std::string_view tag)
{
    m_output.append("0 @");
    m_output.append(xref);
    m_output.append("@ ");
    m_output.append(tag);
    endLine();
}

void GedcomLines::anyLine(int level, std::string_view tag, std::string_view value)
{
    // An "@" is doubled, a line break ends a line: nearly every value holds none.
    if (!containsAnyOf<'@', '\r', '\n'>(value)) {
        physicalLine(level, tag, value);
        return;
    }
    std::string_view rest = value;
    if (value.find_first_of("@\r") != std::string_view::npos) {
        m_escaped.clear();
        for (const char c : value) {
            if (c == '@')
                m_escaped.push_back('@');
            if (c != '\r')
                m_escaped.push_back(c);
        }
        rest = m_escaped;
    }
    std::size_t lineEnd = rest.find('\n');
    physicalLine(level, tag, rest.substr(0, lineEnd));
    while (lineEnd != std::string_view::npos) {
        rest.remove_prefix(lineEnd + 1);
        lineEnd = rest.find('\n');
        physicalLine(level + 1, "CONT", rest.substr(0, lineEnd));
    }
}

void GedcomLines::joinedLine(const LineStart& start, std::string_view rest)
{
    m_joined.assign(start.m_start).append(rest);
    line(start.m_level, start.m_tag, m_joined);
}

void GedcomLines::physicalLine(int level, std::string_view tag, std::string_view value)
{
    appendLevel(level);
    m_output.append(tag);
    const std::size_t prefix = prefixSize(level, tag);
    if (value.size() > kGedcomLineLimit - prefix) {
        const std::size_t first = splitPoint(value, kGedcomLineLimit - prefix);
        m_output.append(' ');
        m_output.append(value.substr(0, first));
        endLine();
        value.remove_prefix(first);
        const std::size_t concRoom = kGedcomLineLimit - prefixSize(level + 1, "CONC");
        while (value.size() > concRoom) {
            const std::size_t part = splitPoint(value, concRoom);
            appendLevel(level + 1);
            m_output.append("CONC ");
            m_output.append(value.substr(0, part));
            endLine();
            value.remove_prefix(part);
        }
        appendLevel(level + 1);
        m_output.append("CONC ");
        m_output.append(value);
        endLine();
        return;
    }
    if (!value.empty()) {
        m_output.append(' ');
        m_output.append(value);
    }
    endLine();
}

void GedcomLines::appendLongLevel(int level)
{
    char digits[12];
    char* end = std::to_chars(digits, digits + sizeof digits, level).ptr;
    m_output.append(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    m_output.append(' ');
}

} // namespace birth
