#include <gtest/gtest.h>

#include "core/browse/Navigation.h"

namespace birth {
namespace {

struct MoveCase {
    const char* name;
    Move move;
    std::uint32_t current;
    std::uint32_t count;
    std::int32_t jumpCount;
    std::uint32_t expected;
};

class MoveTargetTest : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveTargetTest, LandsOnClampedIndex)
{
    const MoveCase& c = GetParam();
    EXPECT_EQ(moveTarget(c.move, c.current, c.count, c.jumpCount), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MoveTargetTest,
    testing::Values(MoveCase{"first_from_middle", Move::First, 7, 42, 10, 0},
                    MoveCase{"last_from_middle", Move::Last, 7, 42, 10, 41},
                    MoveCase{"previous_steps_back", Move::Previous, 7, 42, 10, 6},
                    MoveCase{"previous_on_first_stays", Move::Previous, 0, 42, 10, 0},
                    MoveCase{"next_steps_on", Move::Next, 7, 42, 10, 8},
                    MoveCase{"next_on_last_stays", Move::Next, 41, 42, 10, 41},
                    MoveCase{"last_on_last_stays", Move::Last, 41, 42, 10, 41},
                    MoveCase{"jump_back_inside", Move::JumpBack, 30, 42, 25, 5},
                    MoveCase{"jump_back_from_4_clamps_to_0", Move::JumpBack, 4, 42, 10, 0},
                    MoveCase{"jump_back_exactly_to_0", Move::JumpBack, 10, 42, 10, 0},
                    MoveCase{"jump_forward_inside", Move::JumpForward, 5, 42, 25, 30},
                    MoveCase{"jump_forward_near_end_clamps", Move::JumpForward, 39, 42, 10, 41},
                    MoveCase{"jump_forward_at_largest_list", Move::JumpForward, 65530, 65535, 200, 65534},
                    MoveCase{"single_record_next", Move::Next, 0, 1, 10, 0},
                    MoveCase{"single_record_previous", Move::Previous, 0, 1, 10, 0},
                    MoveCase{"single_record_last", Move::Last, 0, 1, 10, 0},
                    MoveCase{"single_record_jump_back", Move::JumpBack, 0, 1, 10, 0},
                    MoveCase{"single_record_jump_forward", Move::JumpForward, 0, 1, 10, 0}),
    [](const testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    NavigationKey key;
    bool ctrl;
    Move expected;
};

class MoveForKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(MoveForKeyTest, FollowsKeyTable)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(moveForKey(c.key, c.ctrl), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, MoveForKeyTest,
                         testing::Values(KeyCase{"end", NavigationKey::End, false, Move::Last},
                                         KeyCase{"ctrl_end_is_end", NavigationKey::End, true, Move::Last},
                                         KeyCase{"home", NavigationKey::Home, false, Move::First},
                                         KeyCase{"ctrl_home_is_home", NavigationKey::Home, true, Move::First},
                                         KeyCase{"left", NavigationKey::Left, false, Move::Previous},
                                         KeyCase{"up", NavigationKey::Up, false, Move::Previous},
                                         KeyCase{"ctrl_left", NavigationKey::Left, true, Move::JumpBack},
                                         KeyCase{"ctrl_up", NavigationKey::Up, true, Move::JumpBack},
                                         KeyCase{"right", NavigationKey::Right, false, Move::Next},
                                         KeyCase{"down", NavigationKey::Down, false, Move::Next},
                                         KeyCase{"ctrl_right", NavigationKey::Right, true, Move::JumpForward},
                                         KeyCase{"ctrl_down", NavigationKey::Down, true, Move::JumpForward}),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                             return std::string(info.param.name);
                         });

struct JumpEntryCase {
    const char* name;
    const char* entered;
    std::optional<std::int32_t> expected;
};

class AcceptedJumpCountTest : public testing::TestWithParam<JumpEntryCase> {};

TEST_P(AcceptedJumpCountTest, AcceptsOnlyTenToTwoHundred)
{
    const JumpEntryCase& c = GetParam();
    EXPECT_EQ(acceptedJumpCount(c.entered), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AcceptedJumpCountTest,
    testing::Values(JumpEntryCase{"plain", "25", 25}, JumpEntryCase{"surrounding_blanks", " 25 ", 25},
                    JumpEntryCase{"letter_inside_is_dropped", "2x5", 25}, JumpEntryCase{"lowest", "10", 10},
                    JumpEntryCase{"highest", "200", 200}, JumpEntryCase{"below_range", "9", std::nullopt},
                    JumpEntryCase{"above_range", "201", std::nullopt},
                    JumpEntryCase{"negative", "-50", std::nullopt},
                    JumpEntryCase{"letters_only", "abc", std::nullopt},
                    JumpEntryCase{"empty", "", std::nullopt}),
    [](const testing::TestParamInfo<JumpEntryCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace birth
