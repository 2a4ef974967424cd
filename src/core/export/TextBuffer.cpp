#include "core/export/TextBuffer.h"

#include <algorithm>

namespace birth {

TextBuffer::TextBuffer(std::size_t room)
    : m_start(std::make_unique_for_overwrite<char[]>(std::max<std::size_t>(room, 1))), m_end(m_start.get()),
      m_limit(m_start.get() + std::max<std::size_t>(room, 1))
{
}

void TextBuffer::grow(std::size_t more)
{
    const std::size_t capacity = static_cast<std::size_t>(m_limit - m_start.get());
    const std::size_t used = size();
    const std::size_t room = std::max(capacity * 2, used + more);
    auto larger = std::make_unique_for_overwrite<char[]>(room);
    if (used != 0)
        std::memcpy(larger.get(), m_start.get(), used);
    m_start = std::move(larger);
    m_end = m_start.get() + used;
    m_limit = m_start.get() + room;
}

} // namespace birth
