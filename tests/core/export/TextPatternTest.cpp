#include "core/export/TextPattern.h"

#include <gtest/gtest.h>

namespace birth {
namespace {

TEST(TextPattern, FillsInTheValuesByNumber)
{
    const struct {
        const char* pattern;
        const char* filled;
    } cases[] = {
        {"Book %1, page %2, line %3", "Book 2, page 001, line 14"},
        {"%3/%2/%1", "14/001/2"},
        {"%1%1", "22"},
        {"no values", "no values"},
        {"", ""},
        {"100%", "100%"},
        {"%%1 %x %0", "%2 %x %0"},
        {"beyond: %4 %9", "beyond: %4 %9"},
    };
    for (const auto& [pattern, filled] : cases) {
        std::string out = ">";
        TextPattern(pattern).appendTo(out, {"2", "001", "14"});
        EXPECT_EQ(out, std::string(">") + filled) << pattern;
    }
}

} // namespace
} // namespace birth
