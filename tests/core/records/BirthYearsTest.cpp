#include "core/records/BirthYears.h"
#include "core/records/KeptBirthDate.h"

#include <gtest/gtest.h>

#include <optional>

namespace birth {
namespace {

struct WindowCase {
    const char* rule;
    const char* kept; // what a record keeps in its birth-date field (KeptBirthDate.h)
    std::optional<int> from;
    std::optional<int> to;
    bool admitted;
};

class YearWindowTest : public testing::TestWithParam<WindowCase> {};

TEST_P(YearWindowTest, AdmitsTheYearsADateMayStandFor)
{
    const WindowCase& c = GetParam();
    const KeptBirthDate kept = splitKeptBirthDate(c.kept);
    EXPECT_EQ((YearWindow{c.from, c.to}.admits(birthYearsOf(kept.date, kept.writtenYear))), c.admitted);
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
                    WindowCase{"century_written_in_part", "00180307 18--", 1880, 1885, true},
                    WindowCase{"century_outside", "00180307 18--", 1900, 1910, false},
                    WindowCase{"century_reaches_an_open_window", "00180307 18--", kOpen, 1800, true},
                    // Too few digits to stand for any year: not 9600 .. 9699, 9000 .. 9999.
                    WindowCase{"two_digits_stand_for_none", "00960307", 1000, 9999, false},
                    WindowCase{"one_digit_stands_for_none", "00090307", 1000, 9999, false},
                    WindowCase{"two_digits_written_of_a_century", "00180307", 1800, 1899, false},
                    WindowCase{"wrapped_round_stands_for_none", "55310307 -5", 1000, 9999, false},
                    WindowCase{"five_digits_stand_for_none", "89610307 18961", 1000, 9999, false},
                    WindowCase{"decade_written_in_part", "01890307", 1880, 1890, true},
                    WindowCase{"decade_outside", "01890307", 1880, 1885, false},
                    WindowCase{"missing_year", "00000914", 1800, 1999, false},
                    WindowCase{"missing_year_one_end_open", "00000914", 1800, kOpen, false},
                    WindowCase{"unknown_date", "Unknown", kOpen, 1999, false},
                    WindowCase{"empty_date", "", 1880, 1885, false},
                    WindowCase{"window_the_wrong_way_round", "18830307", 1885, 1880, false},
                    // "19--", stored as year 0, kept as written.
                    WindowCase{"nineteen_hundreds_inside", "00000914 19--", 1900, 1910, true},
                    WindowCase{"nineteen_hundreds_last_year", "00000914 19--", 1999, 1999, true},
                    WindowCase{"nineteen_hundreds_before", "00000914 19--", 1880, 1899, false},
                    WindowCase{"nineteen_hundreds_after", "00000914* 19--", 2000, kOpen, false},
                    WindowCase{"nineteen_hundreds_upper_end_open", "00000914 19--", 1890, kOpen, true},
                    WindowCase{"nineteen_hundreds_lower_end_open", "00000914 19--", kOpen, 1900, true},
                    WindowCase{"nineteen_hundreds_lower_end_open_before", "00000914 19--", kOpen, 1899,
                               false},
                    // "18?7": 1807, 1817, ... 1897 only, though stored as 187.
                    WindowCase{"inner_digit_between_its_years", "01870307 18?7", 1880, 1885, false},
                    WindowCase{"inner_digit_one_year_inside", "01870307 18?7", 1885, 1888, true},
                    WindowCase{"inner_digit_on_the_lower_end", "01870307* 18?7", 1887, 1890, true},
                    WindowCase{"inner_digit_on_the_upper_end", "01870307 18?7", 1880, 1887, true},
                    WindowCase{"inner_digit_not_the_decade_stored", "01870307 18?7", 1870, 1876, false},
                    WindowCase{"inner_digit_below_its_first", "01870307 18?7", 1790, 1806, false},
                    WindowCase{"inner_digit_above_its_last", "01870307 18?7", 1898, 1950, false},
                    WindowCase{"inner_digit_upper_end_open", "01870307 18?7", 1898, kOpen, false},
                    WindowCase{"inner_digit_upper_end_open_reaches_it", "01870307 18?7", 1890, kOpen, true},
                    WindowCase{"inner_digit_lower_end_open", "01870307 18?7", kOpen, 1806, false},
                    WindowCase{"inner_digit_lower_end_open_reaches_it", "01870307 18?7", kOpen, 1807, true},
                    WindowCase{"inner_digit_both_ends_open", "01870307 18?7", kOpen, kOpen, true},
                    // "1?-7": 1007, 1017, ... 1997; a window ending in 9 crosses a century.
                    WindowCase{"two_inner_digits_one_year_inside", "00010307 1--7", 1883, 1890, true},
                    WindowCase{"two_inner_digits_between_their_years", "00010307 1--7", 1888, 1896, false},
                    WindowCase{"two_inner_digits_across_a_century", "00010307 1--7", 1898, 1907, true},
                    WindowCase{"two_inner_digits_past_the_last", "00010307 1--7", 1998, kOpen, false},
                    WindowCase{"two_inner_digits_up_to_the_first", "00010307 1--7", kOpen, 1006, false},
                    // "-896": 0896, 1896, ... 9896.
                    WindowCase{"first_digit_unreadable", "08960307 -896", 1890, 1900, true},
                    WindowCase{"first_digit_unreadable_between", "08960307 -896", 1897, 2895, false}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.rule; });

} // namespace
} // namespace birth
