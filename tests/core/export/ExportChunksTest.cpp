#include "core/export/ExportChunks.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace birth {
namespace {

// Each item's text is its number and a blank; the chunks' texts, handed on, must make
// every number once and in order, whatever the threads did meanwhile.
void number(ExportChunk& chunk)
{
    for (std::size_t item = chunk.first; item < chunk.end; ++item) {
        chunk.text.append(std::to_string(item));
        chunk.text.append(' ');
    }
}

std::string expectedText(std::size_t itemCount)
{
    std::string text;
    for (std::size_t item = 0; item < itemCount; ++item)
        text += std::to_string(item) + ' ';
    return text;
}

const ChunkStep<ExportChunk> kNumbered{tbb::filter_mode::parallel, number};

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
        const bool whole = exportInChunks<ExportChunk>(items, {kNumbered}, [&](const ExportChunk& chunk) {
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

// A step in order sees each chunk once, in their order, before the later steps.
TEST(ExportChunksTest, AStepInOrderTakesTheChunksInTheirOrder)
{
    std::vector<std::size_t> firsts;
    const ChunkStep<ExportChunk> inOrder{tbb::filter_mode::serial_in_order, [&firsts](ExportChunk& chunk) {
                                             EXPECT_EQ(chunk.text.size(), 0u);
                                             firsts.push_back(chunk.first);
                                         }};
    const std::size_t items = 30 * kItemsPerChunk;
    EXPECT_TRUE(
        exportInChunks<ExportChunk>(items, {inOrder, kNumbered}, [](const ExportChunk&) { return true; }));
    ASSERT_EQ(firsts.size(), 30u);
    for (std::size_t chunk = 0; chunk < firsts.size(); ++chunk)
        EXPECT_EQ(firsts[chunk], chunk * kItemsPerChunk);
}

TEST(ExportChunksTest, StopsWhenTheTakerSaysSo)
{
    std::size_t taken = 0;
    const bool whole = exportInChunks<ExportChunk>(100 * kItemsPerChunk, {kNumbered},
                                                   [&taken](const ExportChunk&) { return ++taken < 3; });
    EXPECT_FALSE(whole);
    EXPECT_EQ(taken, 3u);
}

// The chunks before the failing one are taken, none after it; then the failure is
// thrown, whether a step or the taker failed, with every chunk on its way freed.
TEST(ExportChunksTest, AFailureStopsTheWorkAndReachesTheCaller)
{
    const auto failAtTheSixth = [](const ExportChunk& chunk) {
        if (chunk.first == 5 * kItemsPerChunk)
            throw std::runtime_error("no room");
    };
    const struct {
        const char* name;
        bool stepFails;
    } cases[] = {{"in a step", true}, {"in the taker", false}};
    for (const auto& [name, stepFails] : cases) {
        const ChunkStep<ExportChunk> step{tbb::filter_mode::parallel, [&](ExportChunk& chunk) {
                                              if (stepFails)
                                                  failAtTheSixth(chunk);
                                          }};
        std::size_t taken = 0;
        EXPECT_THROW(exportInChunks<ExportChunk>(20 * kItemsPerChunk, {step, kNumbered},
                                                 [&](const ExportChunk& chunk) {
                                                     if (!stepFails)
                                                         failAtTheSixth(chunk);
                                                     return ++taken > 0;
                                                 }),
                     std::runtime_error)
            << name;
        EXPECT_EQ(taken, 5u) << name;
    }
}

} // namespace
} // namespace birth
