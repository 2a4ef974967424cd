#pragma once
// Makes the text of many items chunk by chunk on several threads, and hands the
// chunks on in their order on the calling thread: an export's formatting spreads
// over the cores while the file is written.
//   formatInOrder(records.size(),
//       [&] { return [values = std::make_shared<ShownValues>(texts)](std::size_t first, std::size_t end,
//                                                                   TextBuffer& text) { … }; },
//       [&](std::string_view text, std::size_t done) { out.write(…); return out.good(); });
// (A formatter is a std::function, which may be copied: its scratch is held by pointer.)
//
// Each thread makes its own formatter, so that the scratch it keeps needs no lock; what
// the formatters share they only read. At most a few chunks wait to be handed on, so
// the memory stays small however many items there are. A formatter's exception is
// thrown again on the calling thread.
//
// What an item's text needs from the items before it, such as a number given where a
// value is first met, comes from a job's in-order step: it runs on one chunk at a time,
// in their order, each before the chunk is formatted, after the chunk's `prepare` (which
// runs on any thread, for the work that needs nothing from other chunks).

#include <cstddef>
#include <functional>
#include <string_view>

#include "core/export/ExportThreads.h"
#include "core/export/TextBuffer.h"

namespace birth {

// Appends the text of the items [first, end) to `text`.
using ChunkFormatter = std::function<void(std::size_t first, std::size_t end, TextBuffer& text)>;
using ChunkFormatterMaker = std::function<ChunkFormatter()>;
// Takes the next chunk's text and how many items are done with it; false stops.
using ChunkTaker = std::function<bool(std::string_view text, std::size_t itemsDone)>;
// Works on the items [first, end) before they are formatted.
using ChunkStep = std::function<void(std::size_t first, std::size_t end)>;

struct ChunkJob {
    ChunkFormatterMaker makeFormatter;
    ChunkStep prepare; // none when empty
    ChunkStep inOrder; // none when empty
};

inline constexpr std::size_t kItemsPerChunk = 1024;

// False when `take` stopped the work.
bool formatInOrder(std::size_t itemCount, const ChunkJob& job, const ChunkTaker& take,
                   unsigned threads = exportThreads());

inline bool formatInOrder(std::size_t itemCount, const ChunkFormatterMaker& makeFormatter,
                          const ChunkTaker& take, unsigned threads = exportThreads())
{
    return formatInOrder(itemCount, ChunkJob{makeFormatter, {}, {}}, take, threads);
}

} // namespace birth
