#include "ui/about/Placement.h"

#include <gtest/gtest.h>

namespace birth {
namespace {

struct OriginCase {
    const char* name;
    unsigned screen;
    unsigned form;
    int origin;
};

class centeredOriginTest : public ::testing::TestWithParam<OriginCase> {};

TEST_P(centeredOriginTest, HalvesEachExtentBeforeSubtracting)
{
    EXPECT_EQ(centeredOrigin(GetParam().screen, GetParam().form), GetParam().origin);
}

INSTANTIATE_TEST_SUITE_P(Extents, centeredOriginTest,
                         ::testing::Values(OriginCase{"odd_form_drops_its_half_pixel", 1024, 543, 241},
                                           OriginCase{"form_as_wide_as_screen_starts_at_zero", 800, 800, 0},
                                           OriginCase{"wider_form_is_not_clamped", 800, 1000, -100}),
                         [](const auto& info) { return std::string(info.param.name); });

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
