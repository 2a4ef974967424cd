#include "core/export/BufferedOutput.h"

namespace birth {

BufferedOutput::BufferedOutput(std::ostream& out) : m_out(out)
{
    // Room for a piece and what the last addition to it may overshoot by.
    m_buffer.reserve(kPieceSize + kPieceSize / 4);
}

BufferedOutput::~BufferedOutput()
{
    flush();
}

void BufferedOutput::flush()
{
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
    m_out.flush();
    m_buffer.clear();
}

} // namespace birth
