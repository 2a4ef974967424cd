#include "core/records/RecordWriter.h"

#include <cassert>
#include <cstring>

namespace birth {

RecordWriter::RecordWriter(TextArena& arena, TextEncoding encoding) : m_arena(arena)
{
    m_record.m_encoding = encoding;
}

void RecordWriter::set(RecordField field, std::string_view text)
{
    const auto index = static_cast<std::size_t>(field);
    assert(index >= m_nextField);
    if (text.size() >= BirthRecord::kLongText) {
        const auto length = static_cast<BirthRecord::LongLength>(text.size());
        char lengthBytes[sizeof length];
        std::memcpy(lengthBytes, &length, sizeof length);
        append({lengthBytes, sizeof length});
        m_record.m_lengths[index] = BirthRecord::kLongText;
    } else {
        m_record.m_lengths[index] = static_cast<std::uint8_t>(text.size());
    }
    append(text);
    m_nextField = index + 1;
}

BirthRecord RecordWriter::finish()
{
    if (m_used > 0)
        m_record.m_texts = m_arena.keep(written()).data();
    return m_record;
}

void RecordWriter::append(std::string_view bytes)
{
    if (!m_onHeap && m_used + bytes.size() > m_stack.size()) {
        m_heap.assign(m_stack.data(), m_used);
        m_onHeap = true;
    }
    if (m_onHeap)
        m_heap.append(bytes);
    else
        std::memcpy(m_stack.data() + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
}

std::string_view RecordWriter::written() const
{
    return m_onHeap ? std::string_view(m_heap) : std::string_view(m_stack.data(), m_used);
}

} // namespace birth
