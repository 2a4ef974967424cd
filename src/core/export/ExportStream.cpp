#include "core/export/ExportStream.h"

namespace birth {

ExportStream::ExportStream(std::ostream& out, const ExportProgress& progress, std::size_t total)
    : m_out(out), m_progress(progress), m_total(total)
{
    tell(0);
}

bool ExportStream::take(std::string_view text, std::size_t done)
{
    if (m_cancelled)
        return false;
    m_out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!m_out)
        return false;
    // The whole is told once it is flushed.
    return done == m_done || done >= m_total || tell(done);
}

ExportOutcome ExportStream::finish(std::string_view text)
{
    if (!take(text))
        return outcome();
    m_out.flush();
    if (!m_out)
        return ExportOutcome::WriteFailed;
    return tell(m_total) ? ExportOutcome::Written : ExportOutcome::Cancelled;
}

bool ExportStream::tell(std::size_t done)
{
    m_done = done;
    m_cancelled = m_progress && !m_progress(done, m_total);
    return !m_cancelled;
}

} // namespace birth
