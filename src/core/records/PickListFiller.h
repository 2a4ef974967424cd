#pragma once
// Adds the texts of the records a parse makes to the page, parent, residence and
// birth-place lists on a thread of its own, while the parse goes on: a lookup in a
// large list waits on memory far more than on the processor, and the parse does not
// need the lists. Each list gets its texts in record order, as a single thread
// would add them, so every list comes out the same.
//
// The years are not among them: the parse itself adds those, and they are digits,
// which never need the collation, so the two threads never use it at once.

#include <atomic>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

#include "core/records/BirthRecord.h"
#include "core/records/PickList.h"

namespace birth {

class PickListFiller {
  public:
    // The longest ring of records handed over (below).
    static constexpr std::uint32_t kMostSlots = 64 * 1024;

    // For `count` records to come; more may come, at some wait.
    PickListFiller(std::uint32_t count, PickLists& lists);
    // Stops the thread without waiting for the records still to come.
    ~PickListFiller();
    PickListFiller(const PickListFiller&) = delete;
    PickListFiller& operator=(const PickListFiller&) = delete;

    // The next record, complete and never to change; `pageListed` when its line had
    // a page field, however empty.
    void add(const BirthRecord& record, bool pageListed);
    // Waits until every record's texts are in the lists; rethrows what the thread threw.
    void finish();

  private:
    // Marks the last release: no more records come.
    static constexpr std::uint32_t kLast = 1u << 31;
    static constexpr std::uint32_t kStopped = UINT32_MAX;
    // m_done once the thread has ended.
    static constexpr std::uint32_t kEnded = UINT32_MAX;

    void fillLists();
    void addTexts(const BirthRecord& record, bool pageListed);
    void release(std::uint32_t count);
    // Waits until record `count` has a slot: the thread is done with the record that
    // held it, a ring's length before.
    void waitForRoom(std::uint32_t count);
    void markDone(std::uint32_t count);

    PickLists& m_lists;
    // The records handed over and not yet done, in a ring of slots: a few batches
    // ahead keep the thread busy, and a city register's million never needs a slot each.
    const std::uint32_t m_slots; // the ring's length, in whole batches
    std::vector<const BirthRecord*> m_added;
    std::vector<std::uint8_t> m_pageListed;
    std::uint32_t m_addedCount = 0;
    // How many records the thread may read, with kLast once all are there;
    // kStopped when it is to stop at once.
    std::atomic<std::uint32_t> m_released{0};
    // How many records the thread is done with, counted by batches; kEnded once it has ended.
    std::atomic<std::uint32_t> m_done{0};
    std::exception_ptr m_failure;
    std::thread m_thread; // last, so that it starts when all above is ready
};

} // namespace birth
