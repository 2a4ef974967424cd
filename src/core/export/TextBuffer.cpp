#include "core/export/TextBuffer.h"

#include <algorithm>

namespace birth {

namespace {

constexpr std::size_t kFirstRoom = 64 * 1024;

} // namespace

TextBuffer::TextBuffer()
    : m_start(std::make_unique_for_overwrite<char[]>(kFirstRoom)), m_end(m_start.get()),
      m_limit(m_start.get() + kFirstRoom)
{
}

void TextBuffer::grow(std::size_t more)
{
    const std::size_t capacity = static_cast<std::size_t>(m_limit - m_start.get());
    const std::size_t used = size();
    const std::size_t room = std::max(capacity * 2, used + more);
    auto larger = std::make_unique_for_overwrite<char[]>(room);
    std::memcpy(larger.get(), m_start.get(), used);
    m_start = std::move(larger);
    m_end = m_start.get() + used;
    m_limit = m_start.get() + room;
}

} // namespace birth
