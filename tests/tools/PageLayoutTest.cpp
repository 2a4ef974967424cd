/*
 * Lays out one book at several very different line counts and walks the positions in order, to
 * show that page and line numbers rise without a gap and stay within their limits.
 */
#include "PageLayout.h"

#include <gtest/gtest.h>

namespace birth::sample {
namespace {

TEST(PageLayout, PageAndLineNumbersKeepToThreeDigitsForAnyBookSize)
{
    struct Row {
        const char* name;
        int lineCount;
    };
    const Row rows[] = {
        {"the sample's book 1", 1925},
        {"book 1 of the largest pair the window sorts", 36'044},
        {"past the size that once ran to page 1000", 60'000},
        {"book 1 of the million-line pair", 550'000},
        {"every page full to line 999", kMostPages * kMostLinesPerPage},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Random random(1871);
        const std::vector<Position> positions = layOutBook(random, 1, row.lineCount);
        ASSERT_EQ(positions.size(), static_cast<std::size_t>(row.lineCount));
        Position previous{1, 1, 0};
        for (const Position& position : positions) {
            const bool nextLine = position.page == previous.page && position.line == previous.line + 1;
            const bool nextPage = position.page == previous.page + 1 && position.line == 1;
            ASSERT_TRUE(nextLine || nextPage) << "page " << position.page << " line " << position.line;
            previous = position;
        }
        // Pages cannot fall back once the walk above has passed, so the last one is the highest.
        EXPECT_LE(positions.back().page, kMostPages);
        for (const Position& position : positions)
            ASSERT_LE(position.line, kMostLinesPerPage);
    }
}

} // namespace
} // namespace birth::sample
