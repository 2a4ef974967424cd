#include "core/export/ExportThreads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace birth {
namespace {

TEST(ExportThreadsTest, EveryItemIsWorkedOnceWhateverTheParts)
{
    for (const unsigned threads : {1u, 2u, 3u, 8u}) {
        for (const std::size_t count : {0u, 1u, 5u, 1000u}) {
            std::vector<int> visits(count, 0);
            inParts(
                count,
                [&visits](std::size_t first, std::size_t end) {
                    for (std::size_t item = first; item < end; ++item)
                        ++visits[item];
                },
                threads);
            EXPECT_EQ(visits, std::vector<int>(count, 1)) << threads << " threads, " << count << " items";
        }
    }
}

TEST(ExportThreadsTest, APartsFailureReachesTheCaller)
{
    for (const unsigned threads : {1u, 4u}) {
        EXPECT_THROW(inParts(
                         100,
                         [](std::size_t, std::size_t end) {
                             if (end == 100)
                                 throw std::runtime_error("no room");
                         },
                         threads),
                     std::runtime_error);
    }
}

#if defined(__linux__)
// As under `taskset -c 0` or in a container given one core of many: one thread, not
// one for every core the machine has.
TEST(ExportThreadsTest, OneThreadForEachCoreTheProcessMayUse)
{
    cpu_set_t allowed;
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    int firstCore = 0;
    while (!CPU_ISSET(firstCore, &allowed))
        ++firstCore;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(firstCore, &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned threads = exportThreads();
    sched_setaffinity(0, sizeof allowed, &allowed);
    EXPECT_EQ(threads, 1u);
}
#endif

} // namespace
} // namespace birth
