#include "core/records/YearRange.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/records/PickList.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

TEST(YearRangeTest, RangeAndTitleSuffix)
{
    struct Row {
        const char* name;
        std::vector<std::string> years;
        std::int32_t minYear;
        std::int32_t maxYear;
        std::string titleSuffix;
    };
    const Row rows[] = {
        {"title stops at the last year below 1920",
         {"1983", "1871", "1899", "1872"},
         1871,
         1983,
         " (1871 - 1899)"},
        {"one year", {"1896"}, 1896, 1896, " (1896 - 1896)"},
        {"no year at all", {}, 0, 0, ""},
        {"no year below 1920 takes the last year", {"1983", "1920"}, 1920, 1983, " (1920 - 1983)"},
        {"short year after 1920 in byte order is passed over",
         {"1871", "999", "1899"},
         1871,
         999,
         " (1871 - 1899)"},
        {"two-digit year below 1920 in byte order counts", {"1871", "18", "1983"}, 18, 1983, " (18 - 1871)"},
    };
    const Collation collation("en_US");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PickList years(collation);
        for (const std::string& year : row.years)
            years.add(year);
        const YearRange range = computeYearRange(years);
        EXPECT_EQ(range.minYear, row.minYear);
        EXPECT_EQ(range.maxYear, row.maxYear);
        EXPECT_EQ(range.titleSuffix, row.titleSuffix);
    }
}

} // namespace
} // namespace birth
