#include "core/text/TextArena.h"

#include <algorithm>
#include <cstring>

namespace birth {

std::string_view TextArena::keep(std::string_view text)
{
    if (text.empty())
        return {};
    if (m_chunkSize - m_used < text.size()) {
        // A text longer than a chunk gets one of its own size.
        m_chunkSize = std::max(kChunkSize, text.size());
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(m_chunkSize));
        m_bytesHeld += m_chunkSize;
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
    m_chunkSize = 0;
    m_used = 0;
    m_bytesHeld = 0;
}

} // namespace birth
