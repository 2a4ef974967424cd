/*
 * Checks the birth-date search along the path a search takes: month text becomes a number, the
 * choice is validated, a pattern is built from it, and the records are scanned for the first date
 * that fits. Pattern and date text both run year, month, day, so they are matched character by
 * character, with a star fitting whatever stands in its place. DateSearchState carries the start
 * index from one find to the next, and 0 means that the next search begins afresh. The text
 * functions are tested from tables of named cases, the scan and its state by short sequences of
 * finds.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "RecordMaking.h"
#include "core/browse/DateSearch.h"
#include "core/records/Records.h"

namespace birth {
namespace {

const MonthNames kEnglishMonths{u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                u"July",    u"August",   u"September", u"October", u"November", u"December"};
// März has a letter outside ASCII, and Dezember begins with three letters that are no English
// abbreviation; the cases below rest on both.
const MonthNames kGermanMonths{u"Januar", u"Februar", u"März",      u"April",   u"Mai",      u"Juni",
                               u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Dezember"};

// The expected value is 1 to 12, or -1 when the text names no month. It is never 0, which stands
// for any month in a DateChoice.
struct MonthCase {
    const char* name;
    const MonthNames* entries;
    std::u16string_view text;
    int expected;
};

class ResolveMonthTest : public testing::TestWithParam<MonthCase> {};

TEST_P(ResolveMonthTest, ResolvesLongNameThenEnglishAbbreviation)
{
    const MonthCase& c = GetParam();
    EXPECT_EQ(resolveMonth(c.text, *c.entries), c.expected);
}

// A full name in the given language counts in any letter case; failing that, the first three
// letters are taken as an English abbreviation. Septembre is no full name, but its Sep gives 9.
// The letters anf occur in Jan and Feb written together, yet begin no month, so they must give -1.
// With German names Oct still gives 10 by its abbreviation, while Dez fits neither way.
INSTANTIATE_TEST_SUITE_P(
    Months, ResolveMonthTest,
    testing::Values(MonthCase{"first_month", &kEnglishMonths, u"January", 1},
                    MonthCase{"long_name", &kEnglishMonths, u"March", 3},
                    MonthCase{"long_name_lowercase", &kEnglishMonths, u"march", 3},
                    MonthCase{"abbreviation_capitals", &kEnglishMonths, u"MAR", 3},
                    MonthCase{"abbreviation_capitalised", &kEnglishMonths, u"Mar", 3},
                    MonthCase{"first_three_letters_decide", &kEnglishMonths, u"Septembre", 9},
                    MonthCase{"last_month", &kEnglishMonths, u"dec", 12},
                    MonthCase{"unaligned_in_abbreviations", &kEnglishMonths, u"anf", -1},
                    MonthCase{"shorter_than_abbreviation", &kEnglishMonths, u"Ma", -1},
                    MonthCase{"no_month", &kEnglishMonths, u"Smarch", -1},
                    MonthCase{"empty", &kEnglishMonths, u"", -1},
                    MonthCase{"locale_name_other_case", &kGermanMonths, u"märz", 3},
                    MonthCase{"locale_name_capitals", &kGermanMonths, u"MÄRZ", 3},
                    MonthCase{"locale_name_unlike_english", &kGermanMonths, u"Dezember", 12},
                    MonthCase{"locale_abbreviation_not_english", &kGermanMonths, u"Dez", -1},
                    MonthCase{"english_abbreviation_in_other_locale", &kGermanMonths, u"Oct", 10}),
    [](const testing::TestParamInfo<MonthCase>& info) { return std::string(info.param.name); });

// A choice as the window makes it, its word for "any" being "Any" and month 0 any month.
DateChoice choiceOf(int month, const char* monthText, const char* dayText, const char* yearText)
{
    // The comparison is exact, so a lower-case "any" is not the word for any. One pattern case
    // uses this to get a day without digits.
    const auto any = [](std::string_view text) { return text == "Any"; };
    // The values go in by position: the any flags for month, day and year, then the month number,
    // then the three texts in the same order.
    return {month == 0, any(dayText), any(yearText), month, monthText, dayText, yearText};
}

// An empty expectedQuote means that the choice is accepted. Otherwise the three texts come back as
// they were given, in the form "February 30, 1890".
struct ValidationCase {
    const char* name;
    DateChoice choice;
    const char* expectedQuote;
};

class ValidateSearchDateTest : public testing::TestWithParam<ValidationCase> {};

// Years 1871 .. 2000, so that 1900 (not leap) and 2000 (leap) both lie inside.
TEST_P(ValidateSearchDateTest, QuotesOnlyInvalidChoices)
{
    const ValidationCase& c = GetParam();
    EXPECT_EQ(validateSearchDate(c.choice, 1871, 2000), c.expectedQuote);
}

// February 29 passes with any year, with 1892 and with 2000, but not with 1900, since a century
// year must be divisible by 400. Without a month the day may go up to 31. A typed 0 is accepted as
// day or year, even though 0 lies below 1871, while day -1 is refused. The last row shows that the
// flags decide what is any, whatever the words say.
INSTANTIATE_TEST_SUITE_P(
    Choices, ValidateSearchDateTest,
    testing::Values(
        ValidationCase{"all_any", choiceOf(0, "Any", "Any", "Any"), ""},
        ValidationCase{"any_month_day_31", choiceOf(0, "Any", "31", "Any"), ""},
        ValidationCase{"any_month_day_32", choiceOf(0, "Any", "32", "Any"), "Any 32, Any"},
        ValidationCase{"january_31", choiceOf(1, "January", "31", "1890"), ""},
        ValidationCase{"february_28", choiceOf(2, "February", "28", "1890"), ""},
        ValidationCase{"february_29_any_year", choiceOf(2, "February", "29", "Any"), ""},
        ValidationCase{"february_29_leap_year", choiceOf(2, "February", "29", "1892"), ""},
        ValidationCase{"february_29_century_leap_year", choiceOf(2, "February", "29", "2000"), ""},
        ValidationCase{"february_29_century", choiceOf(2, "February", "29", "1900"), "February 29, 1900"},
        ValidationCase{"february_30", choiceOf(2, "February", "30", "1890"), "February 30, 1890"},
        ValidationCase{"april_30", choiceOf(4, "April", "30", "Any"), ""},
        ValidationCase{"april_31", choiceOf(4, "April", "31", "Any"), "April 31, Any"},
        ValidationCase{"lowest_year", choiceOf(0, "Any", "Any", "1871"), ""},
        ValidationCase{"year_before_range", choiceOf(0, "Any", "Any", "1870"), "Any Any, 1870"},
        ValidationCase{"year_after_range", choiceOf(0, "Any", "Any", "2001"), "Any Any, 2001"},
        ValidationCase{"year_zero_typed", choiceOf(0, "Any", "Any", "0"), ""},
        ValidationCase{"day_zero_typed", choiceOf(3, "March", "0", "Any"), ""},
        ValidationCase{"negative_day", choiceOf(3, "March", "-1", "Any"), "March -1, Any"},
        ValidationCase{"no_month", choiceOf(-1, "Smarch", "1", "1890"), "Smarch 1, 1890"},
        ValidationCase{"quote_keeps_locale_text", choiceOf(3, "März", "32", "Any"), "März 32, Any"},
        ValidationCase{"any_in_other_words", {true, true, true, 0, "Alle", "Alle", "Alle"}, ""}),
    [](const testing::TestParamInfo<ValidationCase>& info) { return std::string(info.param.name); });

struct PatternCase {
    const char* name;
    DateChoice choice;
    const char* expected;
};

class DatePatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(DatePatternTest, BuildsYearMonthDay)
{
    const PatternCase& c = GetParam();
    EXPECT_EQ(datePattern(c.choice), c.expected);
}

// Month and day are padded to two digits, so day 5 becomes 05, but the year is written as it
// stands: year 0 gives "0****", five characters instead of eight. A day text without digits counts
// as 0 and gives 00, which is not the same as two stars.
INSTANTIATE_TEST_SUITE_P(
    Patterns, DatePatternTest,
    testing::Values(
        PatternCase{"all_any", choiceOf(0, "Any", "Any", "Any"), "********"},
        PatternCase{"year_only", choiceOf(0, "Any", "Any", "1890"), "1890****"},
        PatternCase{"month_only", choiceOf(3, "March", "Any", "Any"), "****03**"},
        PatternCase{"day_only", choiceOf(0, "Any", "5", "Any"), "******05"},
        PatternCase{"full_date", choiceOf(12, "December", "24", "1890"), "18901224"},
        PatternCase{"year_zero_kept_short", choiceOf(0, "Any", "Any", "0"), "0****"},
        PatternCase{"day_zero", choiceOf(0, "Any", "0", "Any"), "******00"},
        PatternCase{"day_without_digits_is_day_zero", choiceOf(0, "Any", "any", "Any"), "******00"},
        PatternCase{"any_in_other_words", {true, true, true, 0, "Alle", "Alle", "Alle"}, "********"}),
    [](const testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

struct MatchCase {
    const char* name;
    const char* pattern;
    const char* dateText;
    bool expected;
};

class DateMatchesTest : public testing::TestWithParam<MatchCase> {};

TEST_P(DateMatchesTest, StarMatchesAnyCharacter)
{
    const MatchCase& c = GetParam();
    EXPECT_EQ(dateMatches(c.pattern, c.dateText), c.expected);
}

// The pattern sets how far the comparison goes. A star fits even where the text has ended, so
// eight stars match "1890"; a digit there fails, as "18900307" does at its seventh character
// against "189003". "0****" really tests the first digit alone, which "00000000" has and
// "18900307" has not. Text beyond the pattern, such as a ninth character, is ignored.
INSTANTIATE_TEST_SUITE_P(Matches, DateMatchesTest,
                         testing::Values(MatchCase{"stars_match_missing_date", "********", "00000000", true},
                                         MatchCase{"stars_match_unknown", "********", "Unknown-", true},
                                         MatchCase{"stars_match_past_end", "********", "1890", true},
                                         MatchCase{"year_matches", "1890****", "18900307", true},
                                         MatchCase{"year_differs", "1890****", "18910307", false},
                                         MatchCase{"month_differs", "****03**", "18900407", false},
                                         MatchCase{"unknown_never_has_digits", "****03**", "Unknown-", false},
                                         MatchCase{"digit_past_end_fails", "18900307", "189003", false},
                                         MatchCase{"short_pattern_is_prefix", "0****", "00000000", true},
                                         MatchCase{"short_pattern_mismatch", "0****", "18900307", false},
                                         MatchCase{"day_zero_matches_no_day", "******00", "18900300", true},
                                         MatchCase{"star_mark_not_compared", "18900307", "18900307*", true}),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return std::string(info.param.name);
                         });

struct DateTextCase {
    const char* name;
    const char* birthDate;
    const char* expected;
};

class DateSearchTextTest : public testing::TestWithParam<DateTextCase> {};

TEST_P(DateSearchTextTest, TakesFirstEightCharacters)
{
    const DateTextCase& c = GetParam();
    // The arena outlives the record made with it, and that temporary record lives until the
    // comparison is done.
    TextArena arena;
    EXPECT_EQ(dateSearchText(testrecords::makeRecord(arena, {{RecordField::BirthDate, c.birthDate}})),
              c.expected);
}

// An empty date reads as eight zeros, so a pattern with day 00 or year 0 can find a record without
// a date. The cut after eight characters removes the star mark, which comes ninth. A shorter text
// is not padded, so digits later in a pattern fail against it.
INSTANTIATE_TEST_SUITE_P(Texts, DateSearchTextTest,
                         testing::Values(DateTextCase{"empty_reads_as_zeros", "", "00000000"},
                                         DateTextCase{"star_mark_dropped", "18900307*", "18900307"},
                                         DateTextCase{"unknown_cut", "Unknown-5-1890 ", "Unknown-"},
                                         DateTextCase{"short_kept_whole", "1890", "1890"}),
                         [](const testing::TestParamInfo<DateTextCase>& info) {
                             return std::string(info.param.name);
                         });

class FindDateTest : public testing::Test {
  protected:
    void SetUp() override
    {
        // The expected indices depend on this order: 0 and 4 are in March 1890, 1 has no date, 2
        // is unknown, and 3 is in February with a star mark.
        for (const char* date : {"18900307", "", "Unknown-3-1890 ", "18920229*", "18900315"})
            testrecords::addRecord(m_records, {{RecordField::BirthDate, date}});
    }

    // The indices one Find and its Find next clicks show, up to and including the
    // click that finds nothing or starts over after the last record.
    std::vector<std::optional<std::uint32_t>> clickUntilStart(std::string_view pattern)
    {
        std::vector<std::optional<std::uint32_t>> shown;
        // The loop ends because each hit lies at or after start and moves start beyond itself,
        // until a miss or a hit on the last record sets it back to 0. The test comes after the
        // body since start is 0 before the first click as well.
        do {
            const auto found = findDate(m_records, pattern, m_state.start);
            shown.push_back(found);
            if (found)
                m_state.found(*found, m_records.count());
            else
                m_state.reset();
        } while (m_state.start != 0);
        return shown;
    }

    Records m_records;
    DateSearchState m_state;
};

TEST_F(FindDateTest, ScansFromStart)
{
    // The start index itself is scanned, so 0 finds record 0. From 1 the next date in 1890 is at
    // 4.
    EXPECT_EQ(findDate(m_records, "1890****", 0), 0u);
    EXPECT_EQ(findDate(m_records, "1890****", 1), 4u);
    EXPECT_EQ(findDate(m_records, "00000000", 0), 1u);
    EXPECT_EQ(findDate(m_records, "****02**", 0), 3u);
    EXPECT_EQ(findDate(m_records, "1891****", 0), std::nullopt);
}

TEST_F(FindDateTest, NothingScannedPastEnd)
{
    // 5 equals the record count and 1000 is far beyond it. Both must give nothing, although stars
    // would fit a record of any date.
    EXPECT_EQ(findDate(m_records, "********", 5), std::nullopt);
    EXPECT_EQ(findDate(m_records, "********", 1000), std::nullopt);
}

TEST_F(FindDateTest, AllAnyAdvancesOneRecordPerClick)
{
    using Shown = std::vector<std::optional<std::uint32_t>>;
    // The hit on index 4 sets the start back to 0 at once, so the run ends without a click that
    // finds nothing.
    EXPECT_EQ(clickUntilStart("********"), (Shown{0u, 1u, 2u, 3u, 4u}));
    EXPECT_FALSE(m_state.continuing());
}

TEST_F(FindDateTest, FindNextAfterLastMatchSaysNotFoundThenStartsOver)
{
    using Shown = std::vector<std::optional<std::uint32_t>>;
    // After the hit at 3 the search goes on from 4, which is in March, so the second click finds
    // nothing and resets the start. The repeated run therefore gives the same two results.
    EXPECT_EQ(clickUntilStart("****02**"), (Shown{3u, std::nullopt}));
    EXPECT_EQ(clickUntilStart("****02**"), (Shown{3u, std::nullopt}));
}

TEST(DateSearchStateTest, ContinuesAfterAHitUntilTheLastRecord)
{
    DateSearchState state;
    EXPECT_FALSE(state.continuing());
    // The next start is the hit plus one, unless that reaches the count: a hit at 2 of 5 gives 3,
    // while a hit at 4 would give 5 and so goes back to 0.
    state.found(2, 5);
    EXPECT_EQ(state.start, 3);
    EXPECT_TRUE(state.continuing());
    state.found(4, 5);
    EXPECT_EQ(state.start, 0);
    EXPECT_FALSE(state.continuing());
    // This hit puts start at 1, so that the reset has something to undo.
    state.found(0, 5);
    state.reset();
    EXPECT_EQ(state.start, 0);
    EXPECT_FALSE(state.continuing());
}

TEST(DateSearchStateTest, SingleRecordFoundStaysAtStart)
{
    DateSearchState state;
    // 0 plus one already equals the count of 1, so the next find begins at the same record again.
    state.found(0, 1);
    EXPECT_FALSE(state.continuing());
}

} // namespace
} // namespace birth
