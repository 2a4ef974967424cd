#include "core/records/LoadLimits.h"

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

} // namespace

LoadLimits loadLimitsFor(std::uint64_t physicalMemory)
{
    return {physicalMemory / 3, physicalMemory / 4 * 3};
}

LoadLimits machineLoadLimits()
{
    return loadLimitsFor(physicalMemory());
}

std::uint64_t mostLines(const LoadLimits& limits, std::uint64_t textBytes)
{
    return textBytes >= limits.memory ? 0 : (limits.memory - textBytes) / kBytesPerLine;
}

} // namespace birth
