#include "ui/about/Placement.h"

#include <gtest/gtest.h>

namespace birth {
namespace {

struct TopCase {
    const char* name;
    int mainTop;
    int outerHeight;
    int clientHeight;
    int top;
};

class AboutBoxTopTest : public ::testing::TestWithParam<TopCase> {};

TEST_P(AboutBoxTopTest, LiesHalfTheMainWindowChromeBelowItsTop)
{
    const TopCase& row = GetParam();
    EXPECT_EQ(aboutBoxTop(row.mainTop, row.outerHeight, row.clientHeight), row.top);
}

INSTANTIATE_TEST_SUITE_P(MainWindows, AboutBoxTopTest,
                         ::testing::Values(TopCase{"odd_chrome_drops_the_half_pixel", 141, 600, 531, 175},
                                           TopCase{"follows_the_main_window_down", 900, 600, 531, 934},
                                           TopCase{"above_the_screen_stays_above", -50, 600, 530, -15}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace birth
