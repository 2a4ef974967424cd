#pragma once
// An export goes through its records chunk by chunk in oneTBB's parallel_pipeline:
// the chunks come in their order, each chunk's text is made on any core, and the
// texts are handed on in their order. Only a few chunks are on their way at once,
// so the memory stays small however many records there are.
//   exportInChunks<ExportChunk>(records.size(), {{tbb::filter_mode::parallel, formatChunk}},
//       [&](const ExportChunk& chunk) { return out.take(chunk.text.view(), chunk.end); });
//
// The steps between may also work on the chunks one at a time in their order, for
// what a chunk needs from the ones before it, such as a number given where a value
// is first met.

#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <initializer_list>

#include "core/export/TextBuffer.h"

namespace birth {

inline constexpr std::size_t kItemsPerChunk = 512;

// The items [first, end) and their text.
struct ExportChunk {
    std::size_t first = 0;
    std::size_t end = 0;
    TextBuffer text;
    std::exception_ptr failure; // of a step, which the later ones skip
};

// The threads an export takes: one a core this process may use, at most 4. Each
// thread keeps some chunks' room for the next ones, and more threads would wait for
// the chunks to be written anyway.
inline int exportThreads()
{
    constexpr int kMostThreads = 4;
    return std::clamp(tbb::this_task_arena::max_concurrency(), 1, kMostThreads);
}

// A step of the way: what it does to a chunk, and whether on any thread at once
// (tbb::filter_mode::parallel) or on one chunk at a time in their order
// (serial_in_order).
template <typename Chunk> struct ChunkStep {
    tbb::filter_mode mode;
    std::function<void(Chunk& chunk)> work;
};

// Runs the chunks of [0, itemCount) through `steps` and hands each to `take` in their
// order; false stops the work, and then the result is false. An exception in a step,
// in `take` or in making a chunk's room stops the work too and is thrown again here,
// once every chunk on its way is through.
template <typename Chunk>
bool exportInChunks(std::size_t itemCount, std::initializer_list<ChunkStep<Chunk>> steps,
                    const std::function<bool(const Chunk&)>& take)
{
    std::size_t next = 0;
    std::atomic<bool> stopped = false;
    // Each chunk's text gets the room the last one written took, so that it seldom grows.
    std::atomic<std::size_t> room = 0;
    tbb::filter<void, Chunk> stages =
        tbb::make_filter<void, Chunk>(tbb::filter_mode::serial_in_order, [&](tbb::flow_control& control) {
            Chunk chunk;
            if (next >= itemCount || stopped.load(std::memory_order_relaxed)) {
                control.stop();
                return chunk;
            }
            try {
                chunk.text = TextBuffer(room.load(std::memory_order_relaxed));
            } catch (...) {
                chunk.failure = std::current_exception();
            }
            chunk.first = next;
            chunk.end = next = std::min(next + kItemsPerChunk, itemCount);
            return chunk;
        });
    // A failure goes with its chunk to the end, where it stops the work: the pipeline
    // is never cancelled, since oneTBB then drops the chunks on their way unfreed.
    for (const ChunkStep<Chunk>& step : steps) {
        stages = stages & tbb::make_filter<Chunk, Chunk>(step.mode, [&step](Chunk chunk) {
                     if (!chunk.failure) {
                         try {
                             step.work(chunk);
                         } catch (...) {
                             chunk.failure = std::current_exception();
                         }
                     }
                     return chunk;
                 });
    }
    std::exception_ptr failure;
    const auto taken =
        tbb::make_filter<Chunk, void>(tbb::filter_mode::serial_in_order, [&](const Chunk& chunk) {
            room.store(chunk.text.size() + chunk.text.size() / 8, std::memory_order_relaxed);
            // The chunks already on their way after a stop go through unwritten.
            if (stopped.load(std::memory_order_relaxed))
                return;
            failure = chunk.failure;
            if (!failure) {
                try {
                    if (take(chunk))
                        return;
                } catch (...) {
                    failure = std::current_exception();
                }
            }
            stopped.store(true, std::memory_order_relaxed);
        });
    // A chunk for each thread, and one each for the steps taken in order.
    const int threads = exportThreads();
    tbb::task_arena(threads).execute(
        [&] { tbb::parallel_pipeline(static_cast<std::size_t>(threads) + 2, stages & taken); });
    if (failure)
        std::rethrow_exception(failure);
    return !stopped.load(std::memory_order_relaxed);
}

} // namespace birth
