#pragma once
// An export goes through its records chunk by chunk in oneTBB's parallel_pipeline:
// the chunks come in their order, each chunk's text is made on any core, and the
// texts are handed on in their order. Only a few chunks are on their way at once,
// so the memory stays small however many records there are.
//   exportInChunks<ExportChunk>(records.size(),
//       tbb::make_filter<ExportChunk, ExportChunk>(tbb::filter_mode::parallel, formatChunk),
//       [&](const ExportChunk& chunk) { return out.take(chunk.text.view(), chunk.end); });
//
// The stages between may also work on the chunks one at a time in their order
// (tbb::filter_mode::serial_in_order), for what a chunk needs from the ones before
// it, such as a number given where a value is first met.

#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>

#include "core/export/TextBuffer.h"

namespace birth {

inline constexpr std::size_t kItemsPerChunk = 512;

// The items [first, end) and their text.
struct ExportChunk {
    std::size_t first = 0;
    std::size_t end = 0;
    TextBuffer text;
};

// The threads an export takes: one a core this process may use, at most 4. Each
// thread keeps some chunks' room for the next ones, and more threads would wait for
// the chunks to be written anyway.
inline int exportThreads()
{
    constexpr int kMostThreads = 4;
    return std::clamp(tbb::this_task_arena::max_concurrency(), 1, kMostThreads);
}

// Runs the chunks of [0, itemCount) through `stages` and hands each to `take` in
// their order; false stops the work, and then the result is false. An exception in a
// stage is thrown again here.
template <typename Chunk>
bool exportInChunks(std::size_t itemCount, const tbb::filter<Chunk, Chunk>& stages,
                    const std::function<bool(const Chunk&)>& take)
{
    std::size_t next = 0;
    // Each chunk's text gets the room the last one written took, so that it seldom grows.
    std::atomic<std::size_t> room = 0;
    const auto chunks =
        tbb::make_filter<void, Chunk>(tbb::filter_mode::serial_in_order, [&](tbb::flow_control& control) {
            Chunk chunk;
            if (next >= itemCount) {
                control.stop();
                return chunk;
            }
            chunk.text = TextBuffer(room.load(std::memory_order_relaxed));
            chunk.first = next;
            chunk.end = next = std::min(next + kItemsPerChunk, itemCount);
            return chunk;
        });
    tbb::task_group_context work;
    const auto taken =
        tbb::make_filter<Chunk, void>(tbb::filter_mode::serial_in_order, [&](const Chunk& chunk) {
            room.store(chunk.text.size() + chunk.text.size() / 8, std::memory_order_relaxed);
            if (!take(chunk))
                work.cancel_group_execution();
        });
    // A chunk for each thread, and one each for the steps taken in order.
    const int threads = exportThreads();
    tbb::task_arena(threads).execute([&] {
        tbb::parallel_pipeline(static_cast<std::size_t>(threads) + 2, chunks & stages & taken, work);
    });
    return !work.is_group_execution_cancelled();
}

} // namespace birth
