#include "core/export/FormatInOrder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace birth {
namespace {

// Each item's number and a blank.
ChunkFormatterMaker numbering(std::atomic<int>* formatted = nullptr)
{
    return [formatted] {
        return [formatted](std::size_t first, std::size_t end, TextBuffer& text) {
            for (std::size_t item = first; item < end; ++item) {
                text.append(std::to_string(item));
                text.append(' ');
            }
            if (formatted)
                ++*formatted;
        };
    };
}

std::string numbers(std::size_t count)
{
    std::string all;
    for (std::size_t item = 0; item < count; ++item)
        all += std::to_string(item) + ' ';
    return all;
}

TEST(FormatInOrderTest, ChunksComeInOrderWhateverTheThreads)
{
    for (const unsigned threads : {1u, 2u, 4u}) {
        for (const std::size_t count :
             {std::size_t{0}, std::size_t{1}, kItemsPerChunk, 3 * kItemsPerChunk + 7, 40 * kItemsPerChunk}) {
            std::string all;
            std::vector<std::size_t> done;
            EXPECT_TRUE(formatInOrder(
                count, numbering(),
                [&](std::string_view text, std::size_t itemsDone) {
                    all += text;
                    done.push_back(itemsDone);
                    return true;
                },
                threads));
            EXPECT_EQ(all, numbers(count)) << threads << " threads, " << count << " items";
            EXPECT_EQ(done.size(), (count + kItemsPerChunk - 1) / kItemsPerChunk);
            EXPECT_TRUE(done.empty() || done.back() == count);
        }
    }
}

TEST(FormatInOrderTest, StopsWhenTheTakerSaysSoAndFormatsLittleMore)
{
    std::atomic<int> formatted = 0;
    int taken = 0;
    EXPECT_FALSE(formatInOrder(
        1000 * kItemsPerChunk, numbering(&formatted),
        [&taken](std::string_view, std::size_t) { return ++taken < 3; }, 4));
    EXPECT_EQ(taken, 3);
    // Only the chunks that may wait to be taken, one a thread and two more, are made
    // beyond the stop.
    EXPECT_LE(formatted.load(), 3 + 4 + 2);
}

// Each chunk prepared, then through the in-order step in its turn, then formatted: the
// formatter writes what the step numbered, which holds only if the steps kept to order.
TEST(FormatInOrderTest, TheInOrderStepTakesTheChunksInTheirOrderBetweenPrepareAndFormat)
{
    for (const unsigned threads : {1u, 2u, 4u}) {
        const std::size_t count = 20 * kItemsPerChunk + 3;
        std::vector<int> prepared(count, 0);
        std::vector<std::size_t> turn(count, 0);
        std::size_t turns = 0;
        bool prepareFirst = true;
        const ChunkJob job{[&turn] {
                               return [&turn](std::size_t first, std::size_t end, TextBuffer& text) {
                                   for (std::size_t item = first; item < end; ++item)
                                       text.append(std::to_string(turn[item]) + ' ');
                               };
                           },
                           [&prepared](std::size_t first, std::size_t end) {
                               for (std::size_t item = first; item < end; ++item)
                                   ++prepared[item];
                           },
                           [&](std::size_t first, std::size_t end) {
                               for (std::size_t item = first; item < end; ++item) {
                                   prepareFirst &= prepared[item] == 1;
                                   turn[item] = turns++;
                               }
                           }};
        std::string all;
        EXPECT_TRUE(formatInOrder(
            count, job,
            [&all](std::string_view text, std::size_t) {
                all += text;
                return true;
            },
            threads));
        EXPECT_EQ(all, numbers(count)) << threads << " threads";
        EXPECT_TRUE(prepareFirst) << threads << " threads";
    }
}

void failAtChunk5(std::size_t first)
{
    if (first == 5 * kItemsPerChunk)
        throw std::runtime_error("no room");
}

// From the formatter and from the in-order step alike; after a failed step, the later
// chunks wait for a turn that never comes and must be let go.
TEST(FormatInOrderTest, AFailureReachesTheCaller)
{
    const ChunkJob failingFormatter{
        [] { return [](std::size_t first, std::size_t, TextBuffer&) { failAtChunk5(first); }; }, {}, {}};
    const ChunkJob failingStep{numbering(), {}, [](std::size_t first, std::size_t) { failAtChunk5(first); }};
    for (const ChunkJob* job : {&failingFormatter, &failingStep}) {
        for (const unsigned threads : {1u, 3u})
            EXPECT_THROW(
                formatInOrder(
                    100 * kItemsPerChunk, *job, [](std::string_view, std::size_t) { return true; }, threads),
                std::runtime_error);
    }
}

} // namespace
} // namespace birth
