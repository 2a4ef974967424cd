#include "core/export/ExportChunks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace birth {
namespace {

// Each item's text is its number and a blank; the chunks' texts, handed on, must make
// every number once and in order, whatever the threads did meanwhile.
ExportChunk numbered(ExportChunk chunk)
{
    for (std::size_t item = chunk.first; item < chunk.end; ++item) {
        chunk.text.append(std::to_string(item));
        chunk.text.append(' ');
    }
    return chunk;
}

std::string expectedText(std::size_t itemCount)
{
    std::string text;
    for (std::size_t item = 0; item < itemCount; ++item)
        text += std::to_string(item) + ' ';
    return text;
}

const tbb::filter<ExportChunk, ExportChunk> kNumbered =
    tbb::make_filter<ExportChunk, ExportChunk>(tbb::filter_mode::parallel, &numbered);

TEST(ExportChunksTest, EveryItemOnceAndInOrder)
{
    const struct {
        const char* name;
        std::size_t items;
    } cases[] = {
        {"none", 0},
        {"one", 1},
        {"one whole chunk", kItemsPerChunk},
        {"a chunk and one more", kItemsPerChunk + 1},
        {"many chunks, the last short", 40 * kItemsPerChunk + 7},
    };
    for (const auto& [name, items] : cases) {
        std::string written;
        std::size_t done = 0;
        const bool whole = exportInChunks<ExportChunk>(items, kNumbered, [&](const ExportChunk& chunk) {
            EXPECT_EQ(chunk.first, done) << name;
            done = chunk.end;
            written.append(chunk.text.view());
            return true;
        });
        EXPECT_TRUE(whole) << name;
        EXPECT_EQ(done, items) << name;
        EXPECT_EQ(written, expectedText(items)) << name;
    }
}

// A step in order sees each chunk once, in their order, before the chunk's text is made.
TEST(ExportChunksTest, AStepInOrderTakesTheChunksInTheirOrder)
{
    std::vector<std::size_t> firsts;
    const auto inOrder = tbb::make_filter<ExportChunk, ExportChunk>(tbb::filter_mode::serial_in_order,
                                                                    [&firsts](ExportChunk chunk) {
                                                                        firsts.push_back(chunk.first);
                                                                        return chunk;
                                                                    });
    const std::size_t items = 30 * kItemsPerChunk;
    EXPECT_TRUE(
        exportInChunks<ExportChunk>(items, inOrder & kNumbered, [](const ExportChunk&) { return true; }));
    ASSERT_EQ(firsts.size(), 30u);
    for (std::size_t chunk = 0; chunk < firsts.size(); ++chunk)
        EXPECT_EQ(firsts[chunk], chunk * kItemsPerChunk);
}

TEST(ExportChunksTest, StopsWhenTheTakerSaysSo)
{
    std::size_t taken = 0;
    const bool whole = exportInChunks<ExportChunk>(100 * kItemsPerChunk, kNumbered,
                                                   [&taken](const ExportChunk&) { return ++taken < 3; });
    EXPECT_FALSE(whole);
    EXPECT_EQ(taken, 3u);
}

TEST(ExportChunksTest, AStagesFailureReachesTheCaller)
{
    const auto failing =
        tbb::make_filter<ExportChunk, ExportChunk>(tbb::filter_mode::parallel, [](ExportChunk chunk) {
            if (chunk.first == 5 * kItemsPerChunk)
                throw std::runtime_error("no room");
            return chunk;
        });
    EXPECT_THROW(exportInChunks<ExportChunk>(20 * kItemsPerChunk, failing & kNumbered,
                                             [](const ExportChunk&) { return true; }),
                 std::runtime_error);
}

} // namespace
} // namespace birth
