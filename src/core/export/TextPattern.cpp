#include "core/export/TextPattern.h"

#include <utility>

namespace birth {

TextPattern::TextPattern(std::string pattern) : m_pattern(std::move(pattern))
{
    std::size_t textStart = 0;
    for (std::size_t at = 0; at + 1 < m_pattern.size(); ++at) {
        const char next = m_pattern[at + 1];
        if (m_pattern[at] != '%' || next < '1' || next > '9')
            continue;
        if (at > textStart)
            m_pieces.push_back({textStart, at - textStart, kNoValue});
        m_pieces.push_back({at, 2, static_cast<std::size_t>(next - '1')});
        textStart = at + 2;
        ++at;
    }
    if (textStart < m_pattern.size())
        m_pieces.push_back({textStart, m_pattern.size() - textStart, kNoValue});
}

void TextPattern::appendTo(std::string& out, std::initializer_list<std::string_view> values) const
{
    const std::string_view pattern = m_pattern;
    for (const Piece& piece : m_pieces) {
        if (piece.value != kNoValue && piece.value < values.size())
            out.append(values.begin()[piece.value]);
        else
            out.append(pattern.substr(piece.start, piece.size));
    }
}

} // namespace birth
