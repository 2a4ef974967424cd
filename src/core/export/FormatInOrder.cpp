#include "core/export/FormatInOrder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace birth {

namespace {

// The chunks made and waiting to be taken, and the threads that make them.
class ChunkPipeline {
  public:
    ChunkPipeline(std::size_t itemCount, unsigned threads)
        : m_itemCount(itemCount), m_chunkCount((itemCount + kItemsPerChunk - 1) / kItemsPerChunk),
          m_threads(threads), m_slots(std::size_t{threads} + 2)
    {
    }

    bool run(const ChunkJob& job, const ChunkTaker& take)
    {
        bool whole = false;
        {
            std::vector<std::jthread> workers;
            for (unsigned thread = 0; thread < m_threads; ++thread)
                workers.emplace_back([&] { work(job); });
            whole = handOn(take);
            stop();
        }
        if (m_failure)
            std::rethrow_exception(m_failure);
        return whole;
    }

  private:
    struct Slot {
        TextBuffer text;
        bool ready = false;
    };

    std::size_t chunkEnd(std::size_t chunk) const
    {
        return std::min((chunk + 1) * kItemsPerChunk, m_itemCount);
    }
    Slot& slotOf(std::size_t chunk) { return m_slots[chunk % m_slots.size()]; }

    void work(const ChunkJob& job)
    {
        try {
            const ChunkFormatter format = job.makeFormatter();
            for (std::size_t chunk = m_next++; chunk < m_chunkCount; chunk = m_next++) {
                if (!waitForRoom(chunk))
                    return;
                const std::size_t first = chunk * kItemsPerChunk;
                if (job.prepare)
                    job.prepare(first, chunkEnd(chunk));
                if (job.inOrder && !inTurn(chunk, job.inOrder))
                    return;
                Slot& slot = slotOf(chunk);
                slot.text.clear();
                format(first, chunkEnd(chunk), slot.text);
                {
                    const std::lock_guard lock(m_mutex);
                    slot.ready = true;
                }
                m_changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(m_mutex);
            if (!m_failure)
                m_failure = std::current_exception();
            m_stopped = true;
            m_changed.notify_all();
        }
    }

    // Until the chunk's slot is taken from; false once the work stops.
    bool waitForRoom(std::size_t chunk)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_stopped || chunk < m_taken + m_slots.size(); });
        return !m_stopped;
    }

    // Runs `step` on the chunk once the chunks before it are through; false once the work stops.
    bool inTurn(std::size_t chunk, const ChunkStep& step)
    {
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return m_stopped || m_inOrderDone == chunk; });
            if (m_stopped)
                return false;
        }
        // Alone here: every other chunk's step waits for this one's.
        step(chunk * kItemsPerChunk, chunkEnd(chunk));
        {
            const std::lock_guard lock(m_mutex);
            ++m_inOrderDone;
        }
        m_changed.notify_all();
        return true;
    }

    bool handOn(const ChunkTaker& take)
    {
        for (std::size_t chunk = 0; chunk < m_chunkCount; ++chunk) {
            Slot& slot = slotOf(chunk);
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_stopped || slot.ready; });
                if (m_stopped)
                    return false;
            }
            const bool goOn = take(slot.text.view(), chunkEnd(chunk));
            {
                const std::lock_guard lock(m_mutex);
                slot.ready = false;
                ++m_taken;
            }
            m_changed.notify_all();
            if (!goOn)
                return false;
        }
        return true;
    }

    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
    }

    const std::size_t m_itemCount;
    const std::size_t m_chunkCount;
    const unsigned m_threads;
    std::atomic<std::size_t> m_next = 0;
    std::vector<Slot> m_slots;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_taken = 0;
    std::size_t m_inOrderDone = 0; // chunks through the in-order step
    bool m_stopped = false;
    std::exception_ptr m_failure;
};

// One thread's chunks, or one chunk's: no thread is worth starting.
bool formatHere(std::size_t itemCount, const ChunkJob& job, const ChunkTaker& take)
{
    const ChunkFormatter format = job.makeFormatter();
    TextBuffer text;
    for (std::size_t first = 0; first < itemCount; first += kItemsPerChunk) {
        const std::size_t end = std::min(first + kItemsPerChunk, itemCount);
        for (const ChunkStep* step : {&job.prepare, &job.inOrder}) {
            if (*step)
                (*step)(first, end);
        }
        text.clear();
        format(first, end, text);
        if (!take(text.view(), end))
            return false;
    }
    return true;
}

} // namespace

bool formatInOrder(std::size_t itemCount, const ChunkJob& job, const ChunkTaker& take, unsigned threads)
{
    if (threads <= 1 || itemCount <= kItemsPerChunk)
        return formatHere(itemCount, job, take);
    return ChunkPipeline(itemCount, threads).run(job, take);
}

} // namespace birth
