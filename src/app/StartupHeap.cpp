#include "app/StartupHeap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace birth {

void PrepareStartupHeap()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    constexpr std::size_t kFirstGrowth = std::size_t{512} << 20;
    // The C library's own top pad (mallopt(3)).
    constexpr std::size_t kDefaultTopPad = std::size_t{128} << 10;
    // The largest block the C library lets come from the heap rather than a mapping of its own.
    constexpr std::size_t kLargestHeapBlock = std::size_t{32} << 20;
    // Large blocks come from the heap too, and a freed block stays for the next one
    // instead of going back to the system.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLargestHeapBlock));
    // One heap for every thread: what the load's helper thread frees is then there
    // for the window's next blocks, instead of staying resident in a heap of its own.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kFirstGrowth));
    // A block of half that size, with the top pad making up the rest, grows the heap.
    constexpr std::size_t kBlock = kLargestHeapBlock / 2;
    mallopt(M_TOP_PAD, static_cast<int>(kFirstGrowth - kBlock));
    void* const block = std::malloc(kBlock);
    // From here on the heap grows by what is asked, as it does by default: a process
    // whose address space is limited may not get the pad, neither now nor for any
    // later block, which would then fail for want of the pad alone.
    mallopt(M_TOP_PAD, static_cast<int>(kDefaultTopPad));
    if (!block)
        return;
    const auto start = (reinterpret_cast<std::uintptr_t>(block) + kHugePage - 1) / kHugePage * kHugePage;
    const auto end = reinterpret_cast<std::uintptr_t>(::sbrk(0)) / kHugePage * kHugePage;
    std::free(block);
    // Only advice: where it is refused the heap works all the same. A block from
    // anywhere but the grown heap (another allocator in the process) gets none.
    if (end > start && end - start <= kFirstGrowth)
        ::madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

} // namespace birth
