#include "core/export/BufferedOutput.h"

namespace birth {

// Room for a piece and what the last addition to it may overshoot by.
BufferedOutput::BufferedOutput(std::ostream& out)
    : m_out(out), m_capacity(kPieceSize + kPieceSize / 4),
      m_start(std::make_unique_for_overwrite<char[]>(m_capacity)), m_end(m_start.get()),
      m_limit(m_start.get() + m_capacity)
{
}

BufferedOutput::~BufferedOutput()
{
    flush();
}

void BufferedOutput::flush()
{
    m_out.write(m_start.get(), m_end - m_start.get());
    m_out.flush();
    m_end = m_start.get();
}

void BufferedOutput::flushFor(std::size_t size)
{
    flush();
    if (size > m_capacity) {
        m_capacity = size;
        m_start = std::make_unique_for_overwrite<char[]>(m_capacity);
        m_end = m_start.get();
        m_limit = m_start.get() + m_capacity;
    }
}

} // namespace birth
