#pragma once
// The distinct texts of a family's records that are not blank, such as its
// occupations, in UTF-8 and trimmed, in the order first met. Made for one family after
// another: each text's room is kept when the list is cleared.
//   add("Farmer "), add(""), add("Miller"), add("Farmer") -> texts() "Farmer", "Miller"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/export/ShownValues.h"
#include "core/text/TextEncoding.h"

namespace birth {

class DistinctTexts {
  public:
    void clear() { m_count = 0; }
    void add(std::string_view bytes, TextEncoding encoding)
    {
        if (m_count == m_texts.size())
            m_texts.emplace_back();
        std::string& text = m_texts[m_count];
        text.clear();
        appendTrimmedUtf8(bytes, encoding, text);
        const auto known = m_texts.begin() + static_cast<std::ptrdiff_t>(m_count);
        if (!text.empty() && std::find(m_texts.begin(), known, text) == known)
            ++m_count;
    }
    std::span<const std::string> texts() const { return {m_texts.data(), m_count}; }

  private:
    std::vector<std::string> m_texts; // the first m_count of them
    std::size_t m_count = 0;
};

} // namespace birth
