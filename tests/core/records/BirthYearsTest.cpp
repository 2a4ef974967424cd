#include "core/records/BirthYears.h"

#include <gtest/gtest.h>

#include <optional>

namespace birth {
namespace {

struct WindowCase {
    const char* rule;
    const char* stored;
    std::optional<int> from;
    std::optional<int> to;
    bool admitted;
};

class YearWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(YearWindowTest, AdmitsTheYearsADateMayStandFor)
{
    const WindowCase& c = GetParam();
    EXPECT_EQ((YearWindow{c.from, c.to}.admits(birthYearsOf(c.stored))), c.admitted);
}

constexpr std::nullopt_t kOpen = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Dates, YearWindowTest,
    testing::Values(WindowCase{"exact_year_inside", "18830307", 1880, 1885, true},
                    WindowCase{"exact_year_on_the_lower_end", "18800307", 1880, 1885, true},
                    WindowCase{"exact_year_on_the_upper_end", "18851231*", 1880, 1885, true},
                    WindowCase{"exact_year_before", "18790307", 1880, 1885, false},
                    WindowCase{"exact_year_after", "18860101", 1880, 1885, false},
                    WindowCase{"lower_end_open", "17990101", kOpen, 1885, true},
                    WindowCase{"upper_end_open", "19990101", 1880, kOpen, true},
                    WindowCase{"upper_end_open_year_before", "18790101", 1880, kOpen, false},
                    WindowCase{"both_ends_open_take_a_missing_year", "00000914", kOpen, kOpen, true},
                    WindowCase{"century_written_in_part", "00180307", 1880, 1885, true},
                    WindowCase{"century_outside", "00180307", 1900, 1910, false},
                    WindowCase{"century_reaches_an_open_window", "00180307", kOpen, 1800, true},
                    WindowCase{"decade_written_in_part", "01890307", 1880, 1890, true},
                    WindowCase{"decade_outside", "01890307", 1880, 1885, false},
                    WindowCase{"missing_year", "00000914", 1800, 1999, false},
                    WindowCase{"missing_year_one_end_open", "00000914", 1800, kOpen, false},
                    WindowCase{"unknown_date", "Unknown", kOpen, 1999, false},
                    WindowCase{"empty_date", "", 1880, 1885, false},
                    WindowCase{"window_the_wrong_way_round", "18830307", 1885, 1880, false}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.rule; });

} // namespace
} // namespace birth
