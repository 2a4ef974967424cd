#include "core/export/GedcomLines.h"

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

} // namespace

void GedcomLines::record(std::string_view xref, std::string_view tag)
{
    m_out << "0 @" << xref << "@ " << tag << "\r\n";
}

void GedcomLines::pointer(int level, std::string_view tag, std::string_view xref)
{
    m_out << level << ' ' << tag << " @" << xref << "@\r\n";
}

void GedcomLines::line(int level, std::string_view tag, std::string_view value)
{
    m_escaped.clear();
    for (const char c : value) {
        if (c == '@')
            m_escaped.push_back('@');
        if (c != '\r')
            m_escaped.push_back(c);
    }
    std::string_view rest = m_escaped;
    std::size_t lineEnd = rest.find('\n');
    physicalLine(level, tag, rest.substr(0, lineEnd));
    while (lineEnd != std::string_view::npos) {
        rest.remove_prefix(lineEnd + 1);
        lineEnd = rest.find('\n');
        physicalLine(level + 1, "CONT", rest.substr(0, lineEnd));
    }
}

void GedcomLines::physicalLine(int level, std::string_view tag, std::string_view value)
{
    const std::string levelText = std::to_string(level);
    m_out << levelText << ' ' << tag;
    const std::size_t prefix = levelText.size() + 1 + tag.size() + 1;
    if (value.size() > kGedcomLineLimit - prefix) {
        const std::size_t first = splitPoint(value, kGedcomLineLimit - prefix);
        m_out << ' ' << value.substr(0, first) << "\r\n";
        value.remove_prefix(first);
        const std::string conc = std::to_string(level + 1);
        const std::size_t concRoom = kGedcomLineLimit - conc.size() - 6;
        while (value.size() > concRoom) {
            const std::size_t part = splitPoint(value, concRoom);
            m_out << conc << " CONC " << value.substr(0, part) << "\r\n";
            value.remove_prefix(part);
        }
        m_out << conc << " CONC " << value << "\r\n";
        return;
    }
    if (!value.empty())
        m_out << ' ' << value;
    m_out << "\r\n";
}

} // namespace birth
