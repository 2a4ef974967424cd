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
// characters, neither of them a blank nor the first "@" of a doubled one, wherever
// the part holds such a place (a run of blanks across its end goes whole to the next
// part); only a part without one is cut where it is full.
std::size_t splitPoint(std::string_view value, std::size_t room)
{
    std::size_t at = room;
    while (at > 0 && isContinuationByte(value[at]))
        --at;
    const std::size_t plain = at;
    while (at > 1) {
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
    m_text = text.view().substr(0, text.size() - 2);
    // Anything escaped, split or continued would have changed its size.
    m_plain = !start.empty() && m_text.size() == prefixSize(level, tag) + start.size();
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
    const std::size_t room = kGedcomLineLimit - prefixSize(level, tag);
    if (value.size() <= room) {
        append(LevelText(level), tag, value.empty() ? "" : " ", value, "\r\n");
        return;
    }
    std::size_t part = splitPoint(value, room);
    append(LevelText(level), tag, " ", value.substr(0, part), "\r\n");
    value.remove_prefix(part);
    const std::size_t concRoom = kGedcomLineLimit - prefixSize(level + 1, "CONC");
    const LevelText concLevel(level + 1);
    while (!value.empty()) {
        part = value.size() > concRoom ? splitPoint(value, concRoom) : value.size();
        append(concLevel, "CONC ", value.substr(0, part), "\r\n");
        value.remove_prefix(part);
    }
}

std::size_t GedcomLines::LevelText::longLevel(int level, char (&text)[16])
{
    char* end = std::to_chars(text, text + sizeof text - 1, level).ptr;
    *end++ = ' ';
    return static_cast<std::size_t>(end - text);
}

} // namespace birth
