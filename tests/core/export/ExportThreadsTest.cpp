#include "core/export/ExportThreads.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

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

} // namespace
} // namespace birth
