#pragma once
// Where an export's text goes: the stream, and the progress told on the way. Tells
// at the end whether the export was written, cancelled or failed.
//   ExportStream out(stream, progress, records.size());
//   out.take(header);             false once cancelled or failed
//   out.take(rows, 1024);         the text of the first 1024 records
//   return out.finish(trailer);

#include <cstddef>
#include <ostream>
#include <string_view>

#include "core/export/ExportTexts.h"

namespace birth {

class ExportStream {
  public:
    // `total` is what the progress counts up to; it is told 0 at once.
    ExportStream(std::ostream& out, const ExportProgress& progress, std::size_t total);

    // Writes `text`; `done` is how much is done with it. False once the export
    // cannot go on.
    bool take(std::string_view text, std::size_t done);
    bool take(std::string_view text) { return take(text, m_done); }
    // Writes the last of the text and flushes the stream.
    ExportOutcome finish(std::string_view text);
    // After the export stopped.
    ExportOutcome outcome() const
    {
        return m_cancelled ? ExportOutcome::Cancelled : ExportOutcome::WriteFailed;
    }

  private:
    bool tell(std::size_t done);

    std::ostream& m_out;
    const ExportProgress& m_progress;
    const std::size_t m_total;
    std::size_t m_done = 0;
    bool m_cancelled = false;
};

} // namespace birth
