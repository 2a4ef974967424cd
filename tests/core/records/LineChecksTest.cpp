#include "core/records/LineChecks.h"

#include <string>

#include <gtest/gtest.h>

namespace birth {
namespace {

TEST(LineChecksTest, KeepsTheFirstHundredLinesOfAKindAndCountsThemAll)
{
    LineChecks checks(TextEncoding::Windows1252);
    for (std::uint32_t line = 1; line <= 250; ++line)
        checks.note(LineIssue::FieldCount, line, "1,1,a", 3);
    checks.note(LineIssue::UnclosedQuote, 7, "1,1,\"a");
    const IssueLines& fieldCounts = checks.lines(LineIssue::FieldCount);
    EXPECT_EQ(fieldCounts.total, 250u);
    ASSERT_EQ(fieldCounts.listed.size(), kListedLines);
    EXPECT_EQ(fieldCounts.listed.front().number, 1u);
    EXPECT_EQ(fieldCounts.listed.back().number, 100u);
    EXPECT_EQ(fieldCounts.listed.back().detail, 3u);
    EXPECT_EQ(checks.lines(LineIssue::UnclosedQuote).total, 1u) << "each kind counts on its own";
    EXPECT_EQ(checks.lines(LineIssue::BirthDate).total, 0u);
}

TEST(LineChecksTest, ALongLineIsListedWithItsFirstCharactersWhole)
{
    const std::string e = "\xC3\xA9";
    std::string line;
    for (std::size_t i = 0; i < kListedLineCharacters + 10; ++i)
        line += e;
    LineChecks checks(TextEncoding::Utf8);
    checks.note(LineIssue::WideField, 1, line, 1u << 3);
    checks.note(LineIssue::WideField, 2, e + "short");
    const std::vector<CheckedLine>& listed = checks.lines(LineIssue::WideField).listed;
    EXPECT_EQ(listed[0].text.size(), 2 * kListedLineCharacters);
    EXPECT_TRUE(listed[0].textCut);
    EXPECT_EQ(listed[1].text, e + "short");
    EXPECT_FALSE(listed[1].textCut);
}

} // namespace
} // namespace birth
