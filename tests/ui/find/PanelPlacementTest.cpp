#include "ui/find/PanelPlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace birth {
namespace {

struct PlacementCase {
    const char* name;
    QRect window;
    QRect screen;
    QSize wanted;
    QRect panel;
};

constexpr int kNarrowest = 520;
constexpr int kGap = 8;
const QRect kWideScreen(0, 0, 1920, 1080);
const QRect kSmallScreen(0, 0, 1280, 1024);

class PanelPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PanelPlacementTest, OpensBesideTheWindowWhereTheScreenHasRoom)
{
    const PlacementCase& row = GetParam();
    const QRect panel = panelBesideWindow(row.window, row.screen, row.wanted, kNarrowest, kGap);
    EXPECT_EQ(panel, row.panel);
    EXPECT_TRUE(row.screen.contains(panel)) << "the panel stays on the screen";
    const bool roomBeside = row.window.left() - row.screen.left() - kGap >= kNarrowest ||
                            row.screen.right() - row.window.right() - kGap >= kNarrowest;
    if (roomBeside) {
        EXPECT_FALSE(panel.intersects(row.window.adjusted(-kGap, 0, kGap, 0))) << "never over the window";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PanelPlacementTest,
    testing::Values(PlacementCase{"room_on_the_right", QRect(400, 200, 600, 700), kWideScreen,
                                  QSize(700, 500), QRect(1008, 200, 700, 500)},
                    PlacementCase{"room_only_on_the_left", QRect(1100, 200, 600, 700), kWideScreen,
                                  QSize(700, 500), QRect(392, 200, 700, 500)},
                    PlacementCase{"narrowed_to_the_room_on_the_right", QRect(100, 50, 600, 700), kSmallScreen,
                                  QSize(800, 500), QRect(708, 50, 572, 500)},
                    PlacementCase{"narrowed_to_the_room_on_the_left", QRect(650, 50, 600, 700), kSmallScreen,
                                  QSize(800, 500), QRect(0, 50, 642, 500)},
                    PlacementCase{"too_small_lies_against_the_right_edge", QRect(340, 100, 600, 700),
                                  kSmallScreen, QSize(800, 500), QRect(760, 100, 520, 500)},
                    PlacementCase{"moved_up_to_fit_the_screen", QRect(400, 800, 600, 200), kWideScreen,
                                  QSize(700, 500), QRect(1008, 580, 700, 500)},
                    PlacementCase{"no_taller_than_the_screen", QRect(400, 0, 600, 700),
                                  QRect(0, 0, 1920, 400), QSize(700, 500), QRect(1008, 0, 700, 400)},
                    PlacementCase{"on_a_second_screen", QRect(2320, 200, 600, 700),
                                  QRect(1920, 0, 1920, 1080), QSize(700, 500), QRect(2928, 200, 700, 500)}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace birth
