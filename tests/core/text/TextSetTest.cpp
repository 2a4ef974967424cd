#include "core/text/TextSet.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

TEST(TextSetTest, InsertReportsOnlyNewTextsAndHandsOutTheKeptCopy)
{
    TextSet set;
    const std::string_view smith = set.insert("Smith").kept;
    const TextSet::Insertion again = set.insert(std::string("Smith"));
    EXPECT_FALSE(again.added);
    EXPECT_EQ(again.kept.data(), smith.data()) << "the first copy, not the text offered";
    EXPECT_TRUE(set.insert("SMITH").added);
    EXPECT_TRUE(set.insert("Smit").added);
    EXPECT_TRUE(set.insert("").added);
    EXPECT_FALSE(set.insert("").added);
    EXPECT_TRUE(set.insert(std::string("Smith\0", 6)).added);
    EXPECT_EQ(set.size(), 5u);
}

TEST(TextSetTest, TextsSurviveGrowth)
{
    TextSet set;
    constexpr int kCount = 20000;
    std::vector<std::string_view> kept;
    for (int i = 0; i < kCount; ++i)
        kept.push_back(set.insert("name " + std::to_string(i)).kept);
    for (int i = 0; i < kCount; ++i) {
        ASSERT_FALSE(set.insert("name " + std::to_string(i)).added);
        ASSERT_EQ(kept[static_cast<std::size_t>(i)], "name " + std::to_string(i));
    }
    EXPECT_EQ(set.size(), static_cast<std::size_t>(kCount));
}

// The set keeps its texts in chunks; one longer than a chunk must still come back whole.
TEST(TextSetTest, ATextLongerThanAChunkIsKeptWhole)
{
    TextSet set;
    set.insert("before");
    const std::string longText(300 * 1024, 'x'); // longer than any chunk
    EXPECT_EQ(set.insert(longText).kept, longText);
    EXPECT_EQ(set.insert("after").kept, "after");
    EXPECT_FALSE(set.insert(longText).added);
}

} // namespace
} // namespace birth
