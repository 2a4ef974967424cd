#include "core/export/ExportThreads.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace birth {

namespace {

// The cores this process may run on: a container or `taskset` may allow fewer than the
// machine has, and threads beyond them only take turns.
unsigned usableCores()
{
#if defined(__linux__)
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(CPU_COUNT(&allowed));
#endif
    return std::thread::hardware_concurrency();
}

} // namespace

unsigned exportThreads()
{
    constexpr unsigned kMostThreads = 8;
    return std::clamp(usableCores(), 1u, kMostThreads);
}

void inParts(std::size_t itemCount, const std::function<void(std::size_t first, std::size_t end)>& work,
             unsigned threads)
{
    const std::size_t parts = std::clamp<std::size_t>(threads, 1, std::max<std::size_t>(itemCount, 1));
    const std::size_t partSize = (itemCount + parts - 1) / parts;
    std::mutex failureMutex;
    std::exception_ptr failure;
    const auto runPart = [&](std::size_t part) {
        try {
            work(part * partSize, std::min((part + 1) * partSize, itemCount));
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (std::size_t part = 1; part < parts; ++part)
            helpers.emplace_back(runPart, part);
        runPart(0);
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace birth
