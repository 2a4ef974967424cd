#include "core/records/LoadLimits.h"

#include <algorithm>
#include <sys/resource.h>
#include <unistd.h>

namespace birth {

namespace {

// When the system does not say: a machine of today's usual size.
constexpr std::uint64_t kAssumedMemory = std::uint64_t{16} << 30;

std::uint64_t physicalMemory()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0)
        return kAssumedMemory;
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

// The machine's memory, or less where a limit of this process's address space or
// data says so (ulimit -v, ulimit -d).
std::uint64_t memoryThisProcessMayHave()
{
    std::uint64_t memory = physicalMemory();
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (::getrlimit(resource, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
            memory = std::min<std::uint64_t>(memory, limit.rlim_cur);
    }
    return memory;
}

} // namespace

LoadLimits loadLimitsFor(std::uint64_t physicalMemory)
{
    return {physicalMemory / 3, physicalMemory / 4 * 3};
}

LoadLimits machineLoadLimits()
{
    return loadLimitsFor(memoryThisProcessMayHave());
}

std::uint64_t mostLines(const LoadLimits& limits, std::uint64_t textBytes)
{
    return textBytes >= limits.memory ? 0 : (limits.memory - textBytes) / kBytesPerLine;
}

} // namespace birth
