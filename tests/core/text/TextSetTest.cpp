#include "core/text/TextSet.h"

#include <string>

#include <gtest/gtest.h>

namespace birth {
namespace {

TEST(TextSetTest, InsertReportsOnlyNewTexts)
{
    TextSet set;
    EXPECT_TRUE(set.insert("Smith"));
    EXPECT_FALSE(set.insert("Smith"));
    EXPECT_TRUE(set.insert("SMITH"));
    EXPECT_TRUE(set.insert("Smit"));
    EXPECT_TRUE(set.insert(""));
    EXPECT_FALSE(set.insert(""));
    EXPECT_TRUE(set.insert(std::string("Smith\0", 6)));
    EXPECT_EQ(set.size(), 5u);
}

TEST(TextSetTest, TextsSurviveGrowth)
{
    TextSet set;
    constexpr int kCount = 20000;
    for (int i = 0; i < kCount; ++i)
        ASSERT_TRUE(set.insert("name " + std::to_string(i)));
    for (int i = 0; i < kCount; ++i)
        ASSERT_FALSE(set.insert("name " + std::to_string(i)));
    EXPECT_EQ(set.size(), static_cast<std::size_t>(kCount));
}

} // namespace
} // namespace birth
