#include "core/records/TextArena.h"

#include <cstring>

namespace birth {

std::string_view TextArena::keep(std::string_view text)
{
    if (text.empty())
        return {};
    if (kChunkSize - m_used < text.size()) {
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(kChunkSize));
        m_used = 0;
    }
    char* const at = m_chunks.back().get() + m_used;
    std::memcpy(at, text.data(), text.size());
    m_used += text.size();
    return {at, text.size()};
}

void TextArena::clear()
{
    m_chunks.clear();
    m_used = kChunkSize;
}

} // namespace birth
