#include "core/records/RecordWriter.h"

#include <cassert>
#include <cstring>

namespace birth {

RecordWriter::RecordWriter(TextArena& arena, TextEncoding encoding) : m_arena(arena)
{
    m_record.m_encoding = encoding;
}

std::string_view RecordWriter::set(RecordField field, std::string_view text)
{
    const auto index = static_cast<std::size_t>(field);
    assert(index >= m_nextField);
    char* const kept = m_texts.data() + m_used;
    const std::size_t size = characterPrefixSize(text, capacityOf(field), m_record.m_encoding);
    std::memcpy(kept, text.data(), size);
    m_used = static_cast<std::uint16_t>(m_used + size);
    m_record.m_lengths[index] = static_cast<std::uint8_t>(size);
    m_nextField = index + 1;
    return {kept, size};
}

BirthRecord RecordWriter::finish()
{
    if (m_used > 0)
        m_record.m_texts = m_arena.keep({m_texts.data(), m_used}).data();
    return m_record;
}

} // namespace birth
