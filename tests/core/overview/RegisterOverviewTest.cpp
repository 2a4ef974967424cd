/*
 * Builds registers from short entries, makes the overview of each and compares its tables with
 * expected values. Two parameterized tests take their cases from tables, one for births by year
 * and decade, the other for gaps and repeats in page and line numbers. Expected records are given
 * as indexes into a case's entries and compared by address with what the register holds. The
 * remaining tests cover name counts across encodings and the use of the rows after the overview
 * has been moved.
 */
#include "core/overview/RegisterOverview.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OverviewEntries.h"

namespace birth {
namespace {

using testrecords::Entry;
using testrecords::EntryRegister;

// Copies the span into a vector, which can be compared with another by == and which GoogleTest can
// print.
std::vector<const BirthRecord*> listOf(RecordSpan records)
{
    return {records.begin(), records.end()};
}

// The expected years run without a break from firstYear, so a year with no birth needs a 0 in
// perYear. The gaps repeat the same empty years as ranges, first and last included.
struct YearsCase {
    const char* name;
    std::vector<Entry> entries;
    int firstYear;
    std::vector<std::size_t> perYear;
    std::vector<std::pair<int, int>> gaps;
    std::vector<std::size_t> gapNext; // the entry after each gap
    std::size_t withoutYear;
    std::vector<std::vector<std::uint32_t>> decades; // decade, boys, girls, not written
};

void PrintTo(const YearsCase& c, std::ostream* out)
{
    *out << c.name;
}

class BirthsOverTimeTest : public testing::TestWithParam<YearsCase> {};

// The sizes are compared with fatal assertions before each loop, as the loops index the overview
// by the expected positions.
TEST_P(BirthsOverTimeTest, CountsYearsAndDecadesWithTheirGaps)
{
    const YearsCase& c = GetParam();
    EntryRegister reg;
    for (const Entry& entry : c.entries)
        reg.add(entry);
    const RegisterOverview overview = makeRegisterOverview(reg.records());
    const BirthsOverTime& births = overview.whole.births;

    ASSERT_EQ(births.years.size(), c.perYear.size());
    for (std::size_t year = 0; year < c.perYear.size(); ++year) {
        // Position and year must move together, which proves that empty years have rows of their
        // own.
        EXPECT_EQ(births.years[year].year, c.firstYear + static_cast<int>(year));
        EXPECT_EQ(births.years[year].records.size(), c.perYear[year]) << births.years[year].year;
    }
    ASSERT_EQ(births.gaps.size(), c.gaps.size());
    for (std::size_t gap = 0; gap < c.gaps.size(); ++gap) {
        EXPECT_EQ(births.gaps[gap].first, c.gaps[gap].first);
        EXPECT_EQ(births.gaps[gap].last, c.gaps[gap].second);
        // The entry after a gap is the one a reader would open to look at it, so the exact record
        // matters and not only its year.
        EXPECT_EQ(births.gaps[gap].next, reg.records()[c.gapNext[gap]]);
    }
    EXPECT_EQ(births.withoutYear.size(), c.withoutYear);
    // The list of entries without a year and the counts by sex are kept separately and must agree.
    EXPECT_EQ(births.withoutYearCounts.entries(), c.withoutYear);
    ASSERT_EQ(births.decades.size(), c.decades.size());
    for (std::size_t decade = 0; decade < c.decades.size(); ++decade) {
        const DecadeRow& row = births.decades[decade];
        // The decade shares a row of unsigned numbers with the counts, hence the cast back to int.
        EXPECT_EQ(row.decade, static_cast<int>(c.decades[decade][0]));
        EXPECT_EQ(row.counts.boys, c.decades[decade][1]) << row.decade;
        EXPECT_EQ(row.counts.girls, c.decades[decade][2]) << row.decade;
        EXPECT_EQ(row.counts.notWritten, c.decades[decade][3]) << row.decade;
        // Boys, girls and not written together must account for the records the row lists.
        EXPECT_EQ(row.records.size(), row.counts.entries()) << row.decade;
    }
}

// Births in 1871, 1874, 1871 and 1876 give the counts 2, 0, 0, 1, 0, 1, a gap 1872 to 1873 before
// entry 1 and a gap 1875 before entry 3. An entry that sets no sex counts as a girl. Years such as
// 0096 and 0189 are not whole and go with the unknown ones, whereas a star after the date does no
// harm. "Male" and "Female" count like their capital first letters, a small "m" does not.
INSTANTIATE_TEST_SUITE_P(
    Registers, BirthsOverTimeTest,
    testing::Values(
        YearsCase{"years_in_a_row_leave_no_gap",
                  {{.born = "18780101"}, {.sex = "M", .born = "18790505*"}, {.sex = "", .born = "18800202"}},
                  1878,
                  {1, 1, 1},
                  {},
                  {},
                  0,
                  {{1870, 1, 1, 0}, {1880, 0, 0, 1}}},
        YearsCase{"empty_years_are_a_gap_before_the_next_birth",
                  {{.line = "1", .born = "18710101"},
                   {.line = "2", .born = "18740101"},
                   {.line = "3", .born = "18710601"},
                   {.line = "4", .sex = "M", .born = "18760101"}},
                  1871,
                  {2, 0, 0, 1, 0, 1},
                  {{1872, 1873}, {1875, 1875}},
                  {1, 3},
                  0,
                  {{1870, 1, 3, 0}}},
        YearsCase{"a_decade_without_births_is_a_row_of_its_own",
                  {{.born = "18690101"}, {.line = "2", .sex = "Male", .born = "18810101"}},
                  1869,
                  {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
                  {{1870, 1880}},
                  {1},
                  0,
                  {{1860, 0, 1, 0}, {1870, 0, 0, 0}, {1880, 1, 0, 0}}},
        YearsCase{"dates_without_a_whole_year_are_counted_apart",
                  {{.born = "Unknown"},
                   {.born = "00000914 19--"},
                   {.born = "00960307"},
                   {.born = "01890307*"},
                   {.born = ""},
                   {.born = "18800101"}},
                  1880,
                  {1},
                  {},
                  {},
                  5,
                  {{1880, 0, 1, 0}}},
        YearsCase{"a_sex_in_small_letters_or_another_letter_is_not_written",
                  {{.sex = "m"}, {.sex = "X"}, {.sex = "Female"}},
                  1880,
                  {3},
                  {},
                  {},
                  0,
                  {{1880, 0, 1, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Both members are views, so the text behind them must outlive the case; the table uses literals
// and the static numbers of fullPage.
struct Line {
    std::string_view page;
    std::string_view line;
};

// The Next vectors run parallel to the ranges before them and hold indexes into lines.
// Expectations on lines concern the first page only, those on pages the whole book.
struct PagesCase {
    const char* name;
    std::vector<Line> lines; // in book order
    std::vector<std::pair<int, int>> skippedPages;
    std::vector<std::size_t> skippedPageNext;
    // On the first page: the lines skipped, each with the entry after it, and those repeated.
    std::vector<std::pair<int, int>> skippedLines;
    std::vector<std::size_t> skippedLineNext;
    std::vector<std::pair<int, std::size_t>> repeatedLines; // line, entries
    std::vector<std::string> fewerLinesThanMost;
};

void PrintTo(const PagesCase& c, std::ostream* out)
{
    *out << c.name;
}

class BookPagesTest : public testing::TestWithParam<PagesCase> {};

// Keeps the entries twice, in the expected book order and in the order handed to the overview, and
// looks up the expected neighbours in the first.
TEST_P(BookPagesTest, FindsSkippedAndRepeatedNumbers)
{
    const PagesCase& c = GetParam();
    EntryRegister reg;
    // Given out of order: the overview puts them in book order itself, keeping the order
    // given where two share a page and line.
    std::vector<const BirthRecord*> inOrder;
    for (const Line& line : c.lines)
        inOrder.push_back(reg.add({.page = line.page, .line = line.line}));
    std::vector<const BirthRecord*> given = inOrder;
    // Moves the second half to the front. With 20 entries the order given is 10 to 19, then 0 to
    // 9, so pages arrive out of order, while the two entries sharing a line, 1 and 2, stay in
    // their order.
    std::ranges::rotate(given, given.begin() + static_cast<std::ptrdiff_t>(given.size() / 2));
    const RegisterOverview overview = makeRegisterOverview(given);
    // No case sets a book, so the entries fall into one.
    ASSERT_EQ(overview.books.size(), 1u);
    const BookPages& pages = overview.books[0].pages;

    ASSERT_EQ(pages.skippedPages.size(), c.skippedPages.size());
    for (std::size_t gap = 0; gap < c.skippedPages.size(); ++gap) {
        EXPECT_EQ(pages.skippedPages[gap].first, c.skippedPages[gap].first);
        EXPECT_EQ(pages.skippedPages[gap].last, c.skippedPages[gap].second);
        EXPECT_EQ(pages.skippedPages[gap].next, inOrder[c.skippedPageNext[gap]]);
    }
    // at() throws on a book without pages, where an index would read past the end.
    const PageRow& first = pages.pages.at(0);
    ASSERT_EQ(first.skippedLines.size(), c.skippedLines.size());
    for (std::size_t gap = 0; gap < c.skippedLines.size(); ++gap) {
        EXPECT_EQ(first.skippedLines[gap].first, c.skippedLines[gap].first);
        EXPECT_EQ(first.skippedLines[gap].last, c.skippedLines[gap].second);
        EXPECT_EQ(first.skippedLines[gap].next, inOrder[c.skippedLineNext[gap]]);
    }
    ASSERT_EQ(first.repeatedLines.size(), c.repeatedLines.size());
    for (std::size_t repeat = 0; repeat < c.repeatedLines.size(); ++repeat) {
        EXPECT_EQ(first.repeatedLines[repeat].line, c.repeatedLines[repeat].first);
        EXPECT_EQ(first.repeatedLines[repeat].records.size(), c.repeatedLines[repeat].second);
    }
    // Collects the marked pages by their text as written, so a page marked by mistake shows up as
    // well as one missed.
    std::vector<std::string> fewer;
    for (const PageRow& page : pages.pages)
        if (page.fewerLinesThanMost)
            fewer.push_back(page.page);
    EXPECT_EQ(fewer, c.fewerLinesThanMost);
    // The entries share one birth year, so its single row lists the whole register and shows the
    // order the overview settled on.
    EXPECT_EQ(listOf(overview.whole.births.years.at(0).records), inOrder) << "rows list in book order";
}

// Eight lines, numbered 1 to 8, make the usual length of a page in these cases. The page text is
// only viewed and must outlive the result.
std::vector<Line> fullPage(std::string_view page)
{
    // Static because the returned lines view these strings; a local vector would leave the views
    // dangling.
    static const std::vector<std::string> numbers = [] {
        std::vector<std::string> texts;
        for (int line = 1; line <= 8; ++line)
            texts.push_back(std::to_string(line));
        return texts;
    }();
    std::vector<Line> lines;
    for (const std::string& line : numbers)
        lines.push_back({page, line});
    return lines;
}

// Puts the pages one after another, so with full pages the first line of page number n in the list
// has the index 8 * (n - 1).
std::vector<Line> joined(std::vector<std::vector<Line>> parts)
{
    std::vector<Line> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Books, BookPagesTest,
    testing::Values(PagesCase{"numbered_throughout",
                              joined({fullPage("001"), fullPage("002"), fullPage("003")}),
                              {},
                              {},
                              {},
                              {},
                              {},
                              {}},
                    PagesCase{"a_page_skipped_names_the_first_line_after_it",
                              joined({fullPage("001"), fullPage("004"), fullPage("005")}),
                              {{2, 3}},
                              {8},
                              {},
                              {},
                              {},
                              {}},
                    PagesCase{"a_book_that_starts_late_skipped_its_first_pages",
                              joined({fullPage("003"), fullPage("4")}),
                              {{1, 2}},
                              {0},
                              {},
                              {},
                              {},
                              {}},
                    PagesCase{"lines_skipped_and_repeated_on_a_short_page",
                              joined({{{"001", "2"}, {"001", "3"}, {"001", "3"}, {"001", "6"}},
                                      fullPage("002"),
                                      fullPage("003")}),
                              {},
                              {},
                              {{1, 1}, {4, 5}},
                              {0, 3},
                              {{3, 2}},
                              {"001"}},
                    PagesCase{"a_page_not_written_as_a_number_takes_no_part_in_gaps",
                              joined({fullPage("001"), fullPage("002"), fullPage("A")}),
                              {},
                              {},
                              {},
                              {},
                              {},
                              {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One surname is written in two encodings, once in brackets, and must come out as a single row in
// UTF-8 without them.
TEST(RegisterOverviewTest, FrequenciesAreCountedAsTextWhateverTheEncoding)
{
    EntryRegister reg;
    // The literal is split after the escape, since the following "e" is itself a hex digit and
    // would be read as part of it.
    reg.add({.lastName = "Nu\xF1"
                         "ez",
             .residence = "Ashford",
             .place = "Ashford"});
    // The same letter takes two bytes here, so comparing the raw bytes would give two surnames.
    reg.add({.book = "2",
             .lastName = "[Nu\xC3\xB1"
                         "ez]",
             .residence = "Velmora",
             .place = ""},
            TextEncoding::Utf8);
    reg.add({.book = "2", .lastName = "Hale"});
    const RegisterOverview overview = makeRegisterOverview(reg.records());

    const Frequencies& whole = overview.whole.frequencies;
    ASSERT_EQ(whole.surnames.size(), 2u);
    EXPECT_EQ(whole.surnames[0].text, "Nu\xC3\xB1"
                                      "ez");
    // The row gathers records from both books, in book order.
    EXPECT_EQ(listOf(whole.surnames[0].records), (std::vector{reg.records()[0], reg.records()[1]}));
    EXPECT_EQ(whole.surnames[1].text, "Hale");
    ASSERT_EQ(whole.residences.size(), 2u);
    EXPECT_EQ(whole.residences[0].text, "Velmora");
    // The second Velmora comes from the entry that sets no residence, so the more frequent name
    // stands first although Ashford was added earlier and comes first by its bytes.
    EXPECT_EQ(whole.residences[0].records.size(), 2u);
    EXPECT_EQ(whole.residences[1].text, "Ashford");
    ASSERT_EQ(whole.places.size(), 2u) << "an empty place is not counted";
    // Two places with one entry each are left, and the tie is settled by bytes.
    EXPECT_EQ(whole.places[0].text, "Ashford") << "as often, in the order of their bytes";

    ASSERT_EQ(overview.books.size(), 2u);
    EXPECT_EQ(overview.books[1].book, "2");
    EXPECT_EQ(overview.books[1].tables.entries, 2u);
    // The tables of a book count its own entries alone: both of book 2 live in Velmora.
    EXPECT_EQ(overview.books[1].tables.frequencies.residences.at(0).records.size(), 2u);
    EXPECT_EQ(overview.books[0].tables.frequencies.surnames.at(0).records.front(), reg.records()[0]);
}

// Rows give out views of records, so moving the overview must carry the storage behind them along.
// Reading through the moved object would show a view left on the old one.
TEST(RegisterOverviewTest, RowsStillListTheirRecordsOnceTheOverviewMoves)
{
    EntryRegister reg;
    reg.add({.born = "18800101"});
    reg.add({.line = "2", .born = "18820101"});
    RegisterOverview made = makeRegisterOverview(reg.records());
    const RegisterOverview moved = std::move(made);
    // Index 2 is 1882, as the empty year 1881 has a row between the two births.
    EXPECT_EQ(moved.whole.births.years.at(2).records.front(), reg.records()[1]);
    EXPECT_EQ(moved.books.at(0).pages.pages.at(0).records.size(), 2u);
    // An empty register is valid input and gives no books.
    EXPECT_TRUE(makeRegisterOverview({}).books.empty());
}

} // namespace
} // namespace birth
