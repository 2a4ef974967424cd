/*
 * Builds small registers in memory, runs findLinesToCheck over them and compares the listed lines,
 * their kinds and the totals by kind. Most cases are rows of one table that go through a single
 * parameterized test: it adds the entries, keeps the record pointers that come back and uses them
 * to turn the expected indexes into records. Two separate tests cover a line listed for several
 * kinds and a long run of identical entries. The small helpers wrap one another to vary a plain
 * entry by one or two fields.
 */
#include "core/overview/LinesToCheck.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OverviewEntries.h"

namespace birth {
namespace {

using testrecords::Entry;
using testrecords::EntryRegister;

// One expected line. Both indexes count within the case's own entries, without the usual ones
// added before them. SIZE_MAX in other stands for a line that refers to no second entry, which the
// test compares with null.
struct Expected {
    std::size_t entry; // in the case's entries
    CheckKind kind;
    std::uint32_t count = 0;
    std::size_t other = SIZE_MAX; // LikelyDuplicate: the first entry
};

struct ChecksCase {
    // Also becomes the test's name in GoogleTest, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    std::vector<Entry> entries;
    std::vector<Expected> expected; // in book order
    // Entries of the same sex and first name added before the case's, so that a name
    // and a form have their usage; their lines are not expected.
    std::size_t usualEntries = 0;
};

// GoogleTest finds this by argument lookup and prints the name of a failing case instead of the
// bytes of the struct.
void PrintTo(const ChecksCase& c, std::ostream* out)
{
    *out << c.name;
}

class LinesToCheckTest : public testing::TestWithParam<ChecksCase> {};

// Each case gets a register of its own. The usual entries go in first and must produce no line
// themselves, since the size of the result is compared with the case's expected lines alone.
TEST_P(LinesToCheckTest, ListsEachDoubtfulLineWithWhy)
{
    const ChecksCase& c = GetParam();
    EntryRegister reg;
    // The texts are all made before an entry views them. Growing the vector later could move the
    // short strings and leave a view pointing at their old place.
    std::vector<std::string> usualLines;
    for (std::size_t usual = 0; usual < c.usualEntries; ++usual)
        usualLines.push_back(std::to_string(usual + 1));
    // The line number serves as the surname too, so that these entries, alike in everything else,
    // are not duplicates of one another.
    for (const std::string& line : usualLines)
        reg.add({.page = "900", .line = line, .lastName = line, .firstName = "John", .sex = "M"});
    std::vector<const BirthRecord*> entries;
    for (const Entry& entry : c.entries)
        entries.push_back(reg.add(entry));
    const LinesToCheck found = findLinesToCheck(reg.records());

    // Fatal, because the loop below indexes found.lines by the expected positions.
    ASSERT_EQ(found.lines.size(), c.expected.size());
    // Counted again from the expected lines, so a kind the case does not expect must have a total
    // of zero.
    std::array<std::uint32_t, kCheckKindCount> counts{};
    for (std::size_t index = 0; index < c.expected.size(); ++index) {
        const Expected& expected = c.expected[index];
        const LineToCheck& line = found.lines[index];
        EXPECT_EQ(line.record, entries[expected.entry]) << index;
        EXPECT_EQ(line.kind, expected.kind) << index;
        EXPECT_EQ(line.count, expected.count) << index;
        EXPECT_EQ(line.other, expected.other == SIZE_MAX ? nullptr : entries[expected.other]) << index;
        ++counts[static_cast<std::size_t>(expected.kind)];
    }
    EXPECT_EQ(found.counts, counts);
}

// The empty registration date keeps the checks on that date out of cases about something else;
// registered() puts one in where it matters. Two such entries of the same name are duplicates even
// when the births are written two days apart, 18800307 and 18800309, but not four days apart,
// 18800307 and 18800311.
Entry child(std::string_view line, std::string_view born, std::string_view firstName = "Ann")
{
    return {.line = line, .firstName = firstName, .born = born, .registered = ""};
}

Entry withFather(Entry entry, std::string_view father)
{
    entry.father = father;
    return entry;
}

// The registration date is written month/day/year, unlike the birth date. Lateness counts whole
// years: for a birth on 18800307, 3/6/1886 is still five years and not listed, 3/7/1886 is six and
// listed with the count 6. Five full years, 3/7/1885, are not listed either.
Entry registered(Entry entry, std::string_view date)
{
    entry.registered = date;
    return entry;
}

// Used for the checks that weigh a sex against the rest of the register. With 40 usual boys named
// John, "John Henry" and "john" entered as girls are both listed with the count 42: the 40 and
// these two, since the first word of the name counts and its case does not.
Entry withSex(Entry entry, std::string_view firstName, std::string_view sex)
{
    entry.firstName = firstName;
    entry.sex = sex;
    return entry;
}

// The table pairs cases on either side of a limit. 18810229 is impossible while 18800229 falls in
// a leap year; 00000230 is impossible even without a year, yet a month of 00 is not judged. One
// entry from 1780 is far outside the register, but three from that year are taken as part of it.
// One sex written "m" among 600 is unusual, two written "Fem" are a form of the register.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LinesToCheckTest,
    testing::Values(
        ChecksCase{"the_second_entry_of_a_child_is_a_likely_duplicate",
                   {child("1", "18800307"), child("2", "18810101", "Mary"), child("3", "18800307")},
                   {{2, CheckKind::LikelyDuplicate, 0, 0}}},
        ChecksCase{
            "names_alike_but_for_case_accents_and_marks_are_the_same_child",
            {{.line = "1", .lastName = "O'Brien", .firstName = "Zo\xEB", .registered = ""},
             {.line = "2", .lastName = "[OBRIEN]", .firstName = "zoe", .born = "18800309", .registered = ""}},
            {{1, CheckKind::LikelyDuplicate, 0, 0}}},
        ChecksCase{"twins_of_other_names_and_births_days_apart_are_not_duplicates",
                   {child("1", "18800307"), child("2", "18800307", "Mary"), child("3", "18800311"),
                    withFather(child("4", "18800307"), "Hale, Jim"), child("5", "18800307", "")},
                   {}},
        ChecksCase{"entries_without_a_first_name_are_never_duplicates",
                   {child("1", "Unknown", ""), child("2", "Unknown", "")},
                   {}},
        ChecksCase{"dates_alike_as_written_are_the_same_birth",
                   {child("1", "Unknown"), child("2", "Unknown")},
                   {{1, CheckKind::LikelyDuplicate, 0, 0}}},
        ChecksCase{"a_day_the_month_does_not_have",
                   {child("1", "18800230", "Ann"), child("2", "18810229", "Eve"),
                    child("3", "18800229", "Ida"), child("4", "18800431", "Amy"),
                    child("5", "18800031", "Flo"), child("6", "00000230 19--", "Mae")},
                   {{0, CheckKind::ImpossibleBirthDate},
                    {1, CheckKind::ImpossibleBirthDate},
                    {3, CheckKind::ImpossibleBirthDate},
                    {5, CheckKind::ImpossibleBirthDate}}},
        ChecksCase{"a_year_far_outside_the_register",
                   {child("1", "17800101", "Ann"), child("2", "18800101", "Eve"),
                    child("3", "18850101", "Ida"), child("4", "18950101", "Amy"),
                    child("5", "19800101", "Flo"), child("6", "18900101", "Mae")},
                   {{0, CheckKind::ImpossibleBirthDate}, {4, CheckKind::ImpossibleBirthDate}},
                   200},
        ChecksCase{
            "a_run_of_years_some_entries_share_is_the_register_s",
            {child("1", "17800101", "Ann"), child("2", "17800202", "Eve"), child("3", "17800303", "Ida")},
            {},
            200},
        ChecksCase{"register_dates_before_the_birth_or_years_late",
                   {registered(child("1", "18800307", "Ann"), "3/6/1880"),
                    registered(child("2", "18800307", "Eve"), "3/7/1880"),
                    registered(child("3", "18800307", "Ida"), "3/7/1885"),
                    registered(child("4", "18800307", "Amy"), "3/7/1886"),
                    registered(child("5", "18800307", "Flo"), "3/6/1886"),
                    registered(child("6", "18800307", "Mae"), "03/06/1896"),
                    registered(child("7", "00000307 19--", "Eva"), "3/6/1880"),
                    registered(child("8", "18800307", "Fay"), "3/6/80")},
                   {{0, CheckKind::RegisteredBeforeBirth},
                    {3, CheckKind::RegisteredLate, 6},
                    {5, CheckKind::RegisteredLate, 15}}},
        ChecksCase{"a_sex_the_first_name_contradicts",
                   {withSex(child("1", "18800307"), "John Henry", "F"),
                    withSex(child("2", "18800308"), "john", "Female"),
                    withSex(child("3", "18800309"), "Ann", "F")},
                   {{0, CheckKind::SexAgainstFirstName, 42}, {1, CheckKind::SexAgainstFirstName, 42}},
                   40},
        ChecksCase{
            "a_first_name_of_both_sexes_contradicts_none",
            {withSex(child("1", "18800307"), "John", "F"), withSex(child("2", "18820308"), "John", "F")},
            {},
            30},
        ChecksCase{"a_first_name_of_few_entries_contradicts_none",
                   {withSex(child("1", "18800307"), "John", "F")},
                   {},
                   8},
        ChecksCase{"a_sex_written_in_a_form_the_register_does_not_use",
                   {withSex(child("1", "18800307"), "Ann", "m"), withSex(child("2", "18800308"), "Eve", "X"),
                    withSex(child("3", "18800309"), "Ida", "Fem"),
                    withSex(child("4", "18800310"), "Amy", "")},
                   {{0, CheckKind::UnusualSexForm, 1}, {1, CheckKind::UnusualSexForm, 1}},
                   600},
        ChecksCase{
            "a_form_some_entries_use_is_the_register_s",
            {withSex(child("1", "18800307"), "Ann", "Fem"), withSex(child("2", "18820308"), "Ann", "Fem")},
            {},
            600}),
    [](const auto& info) { return std::string(info.param.name); });

// The entries are added with the last page first, so the expected order shows that the result is
// sorted into book order. The entry on page 002 repeats the one on page 001 and is registered
// before its birth, which gives it two lines, the duplicate first.
TEST(LinesToCheckTest, ALineOfSeveralKindsIsListedForEachInBookOrder)
{
    EntryRegister reg;
    const BirthRecord* last = reg.add({.page = "003", .firstName = "Eve", .born = "18800230"});
    const BirthRecord* later = reg.add({.page = "002", .born = "18800301", .registered = "1/1/1879"});
    const BirthRecord* first = reg.add({.page = "001", .born = "18800301"});
    const LinesToCheck found = findLinesToCheck(reg.records());
    ASSERT_EQ(found.lines.size(), 3u);
    EXPECT_EQ(found.lines[0].record, later);
    EXPECT_EQ(found.lines[0].kind, CheckKind::LikelyDuplicate);
    EXPECT_EQ(found.lines[0].other, first);
    EXPECT_EQ(found.lines[1].record, later);
    EXPECT_EQ(found.lines[1].kind, CheckKind::RegisteredBeforeBirth);
    EXPECT_EQ(found.lines[2].record, last);
    EXPECT_EQ(found.lines[2].kind, CheckKind::ImpossibleBirthDate);
    // The span comes from birth years: the registration in 1879 does not widen it.
    EXPECT_EQ(found.firstSpanYear, 1880);
    EXPECT_EQ(found.lastSpanYear, 1880);
}

// Identical entries are the worst case for a search that compares each entry with the earlier ones
// like it, so the search has to be bounded. The dates are unreadable but written alike, which is
// enough for a duplicate.
TEST(LinesToCheckTest, AnEntryWrittenAgainAndAgainIsCheckedInItsTime)
{
    EntryRegister reg;
    std::vector<std::string> lines;
    for (int line = 1; line <= 20000; ++line)
        lines.push_back(std::to_string(line));
    for (const std::string& line : lines)
        reg.add({.page = "001", .line = line, .born = "Unknown", .registered = ""});
    const LinesToCheck found = findLinesToCheck(reg.records());
    // All but the first entry have an earlier one like them.
    EXPECT_EQ(found.count(CheckKind::LikelyDuplicate), 19999u);
    // The last entry, index 19999, is compared with the 256 before it, 19743 to 19998. It names
    // the earliest of those, 19998 - 255 = 19743, and not the first entry of the register.
    EXPECT_EQ(found.lines.back().other, reg.records()[19998 - 255]) << "the first of those compared";
}

} // namespace
} // namespace birth
