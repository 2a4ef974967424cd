/*
 * Checks on small tables the text that writeTruth() prints and the parentage that withRepeats()
 * returns when one entry repeats another.
 */
#include "TruthFile.h"

#include <gtest/gtest.h>

#include <sstream>

namespace birth::sample {
namespace {

TEST(TruthFile, LinesInTheBooksOrderFamiliesNumberedAsTheyFirstAppear)
{
    // Each triple is a family number, then the father's and the mother's index into `positions`,
    // with -1 for none. Family 7 comes first and prints as 1, 3 prints as 2. Mother 2 in the last
    // triple prints as positions[2]: 1, 012, 1.
    const std::vector<Parentage> parentage = {{7, -1, -1}, {-1, -1, -1}, {3, 0, -1}, {7, -1, 2}};
    const std::vector<Position> positions = {{1, 1, 1}, {1, 1, 2}, {1, 12, 1}, {2, 100, 31}};
    std::ostringstream out;
    writeTruth(out, parentage, positions);
    EXPECT_EQ(out.str(), "book\tpage\tline\tfamily\tfather_book\tfather_page\tfather_line\tmother_book\t"
                         "mother_page\tmother_line\n"
                         "1\t001\t1\t1\t\t\t\t\t\t\n"
                         "1\t001\t2\t\t\t\t\t\t\t\n"
                         "1\t012\t1\t2\t1\t001\t1\t\t\t\n"
                         "2\t100\t31\t1\t\t\t\t1\t012\t1\n");
}

TEST(TruthFile, AnEntryWrittenAgainOverAnotherIsTheChildItRepeats)
{
    struct Row {
        const char* name;
        std::vector<Parentage> parentage;
        // Maps the index of a repeating entry to the index it repeats: {3, 2} makes entry 3 a copy
        // of entry 2.
        std::map<int, int> repeats;
        std::vector<Parentage> expected;
    };
    const Row rows[] = {
        {"no repeats", {{0, -1, -1}, {1, 0, -1}}, {}, {{0, -1, -1}, {1, 0, -1}}},
        {"the repeat takes the parents of the child it repeats",
         {{0, -1, -1}, {1, -1, -1}, {2, 0, 1}, {3, -1, -1}},
         {{3, 2}},
         {{0, -1, -1}, {1, -1, -1}, {2, 0, 1}, {2, 0, 1}}},
        {"the child written over is no one's parent any more",
         {{0, -1, -1}, {1, -1, -1}, {2, 1, -1}, {4, -1, 1}},
         {{1, 0}},
         {{0, -1, -1}, {0, -1, -1}, {2, -1, -1}, {4, -1, -1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(withRepeats(row.parentage, row.repeats), row.expected);
    }
}

} // namespace
} // namespace birth::sample
