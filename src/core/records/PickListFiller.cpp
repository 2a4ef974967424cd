#include "core/records/PickListFiller.h"

#include <algorithm>

namespace birth {

namespace {

// Records handed over at a time: few enough to keep the thread busy, many enough
// that handing over costs nothing.
constexpr std::uint32_t kBatch = 1024;

// Whole batches, enough for `count` records up to the longest ring: the parse waits
// for room at the start of a batch only.
std::uint32_t ringLength(std::uint32_t count)
{
    return std::min(PickListFiller::kMostSlots, (std::max(count, 1u) + kBatch - 1) / kBatch * kBatch);
}

void addIfWritten(PickList& list, std::string_view text, TextEncoding encoding)
{
    if (!text.empty())
        list.add(text, encoding);
}

} // namespace

PickListFiller::PickListFiller(std::uint32_t count, PickLists& lists)
    : m_lists(lists), m_slots(ringLength(count)), m_added(m_slots), m_pageListed(m_slots),
      m_thread([this] { fillLists(); })
{
}

PickListFiller::~PickListFiller()
{
    if (m_thread.joinable()) {
        release(kStopped);
        m_thread.join();
    }
}

void PickListFiller::add(const BirthRecord& record, bool pageListed)
{
    if (m_addedCount % kBatch == 0)
        waitForRoom(m_addedCount);
    m_added[m_addedCount % m_slots] = &record;
    m_pageListed[m_addedCount % m_slots] = pageListed;
    ++m_addedCount;
    if (m_addedCount % kBatch == 0)
        release(m_addedCount);
}

void PickListFiller::finish()
{
    release(m_addedCount | kLast);
    m_thread.join();
    if (m_failure)
        std::rethrow_exception(m_failure);
}

void PickListFiller::release(std::uint32_t count)
{
    m_released.store(count, std::memory_order_release);
    m_released.notify_one();
}

void PickListFiller::waitForRoom(std::uint32_t count)
{
    for (std::uint32_t done = m_done.load(std::memory_order_acquire);
         done != kEnded && count - done >= m_slots; done = m_done.load(std::memory_order_acquire))
        m_done.wait(done, std::memory_order_acquire);
}

void PickListFiller::fillLists()
{
    try {
        std::uint32_t done = 0;
        for (;;) {
            const std::uint32_t released = m_released.load(std::memory_order_acquire);
            if (released == kStopped)
                return;
            while (done < (released & ~kLast)) {
                addTexts(*m_added[done % m_slots], m_pageListed[done % m_slots] != 0);
                if (++done % kBatch == 0)
                    markDone(done);
            }
            markDone(done);
            if (released & kLast)
                return;
            m_released.wait(released, std::memory_order_acquire);
        }
    } catch (...) {
        m_failure = std::current_exception();
    }
    // However it ended, the parse must not wait for it.
    markDone(kEnded);
}

void PickListFiller::markDone(std::uint32_t count)
{
    m_done.store(count, std::memory_order_release);
    m_done.notify_one();
}

void PickListFiller::addTexts(const BirthRecord& record, bool pageListed)
{
    if (pageListed)
        m_lists.pages.add(record.page(), record.encoding());
    addIfWritten(m_lists.fathers, record.father(), record.encoding());
    addIfWritten(m_lists.mothers, record.mother(), record.encoding());
    addIfWritten(m_lists.residences, record.residence(), record.encoding());
    addIfWritten(m_lists.places, record.birthPlace(), record.encoding());
}

} // namespace birth
