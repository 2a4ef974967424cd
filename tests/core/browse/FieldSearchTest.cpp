/*
 * Checks exact lookups among the records: the first one whose chosen field equals a text, and the
 * first one of a given book and page. A page passes through three functions tested one by one: its
 * text becomes a three-digit key, the key is held against the last page, and then it is compared
 * with the stored pages. Keys are compared as text, which agrees with the order of the numbers as
 * long as the lengths are equal. Both lookups give an index in the current record order, or
 * nothing when no record fits.
 */
#include <gtest/gtest.h>

#include "RecordMaking.h"
#include "core/browse/FieldSearch.h"
#include "core/records/Records.h"

namespace birth {
namespace {

struct PageKeyCase {
    const char* name;
    const char* pageText;
    const char* expected;
};

class PageKeyTest : public testing::TestWithParam<PageKeyCase> {};

TEST_P(PageKeyTest, GivesThreeDigits)
{
    const PageKeyCase& c = GetParam();
    EXPECT_EQ(pageKey(c.pageText), c.expected);
}

// Only the digits at the front count, so "12a" gives 012, and a text with none gives 000. A longer
// number keeps its last three digits: 1234 becomes 234.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageKeyTest,
    testing::Values(PageKeyCase{"single_digit_padded", "7", "007"},
                    PageKeyCase{"trailing_letter_dropped", "12a", "012"},
                    PageKeyCase{"already_three_digits", "120", "120"}, PageKeyCase{"zero", "0", "000"},
                    PageKeyCase{"letters_only", "abc", "000"}, PageKeyCase{"empty", "", "000"},
                    PageKeyCase{"four_digits_keep_last_three", "1234", "234"}),
    [](const testing::TestParamInfo<PageKeyCase>& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* name;
    const char* key;
    const char* lastPage;
    bool expected;
};

class PageKeyInRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(PageKeyInRangeTest, BoundedByFirstAndLastPage)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(pageKeyInRange(c.key, c.lastPage), c.expected);
}

// The comparison goes by characters. "0-5" falls below "001" because a minus sign sorts before the
// digit 0. Where one text begins the other, the longer is the greater, so 120 lies within a last
// page of "120a" but beyond "12". An empty last page leaves even 001 out of range.
INSTANTIATE_TEST_SUITE_P(Ranges, PageKeyInRangeTest,
                         testing::Values(RangeCase{"first_page", "001", "120", true},
                                         RangeCase{"last_page", "120", "120", true},
                                         RangeCase{"zero_below_first", "000", "120", false},
                                         RangeCase{"above_last", "121", "120", false},
                                         RangeCase{"negative_key_below_first", "0-5", "120", false},
                                         RangeCase{"longer_last_entry_is_greater", "120", "120a", true},
                                         RangeCase{"key_beyond_shorter_last_entry", "120", "12", false},
                                         RangeCase{"empty_page_list", "001", "", false}),
                         [](const testing::TestParamInfo<RangeCase>& info) {
                             return std::string(info.param.name);
                         });

class FieldSearchRecords : public testing::Test {
  protected:
    // All six arguments are plain text, so the compiler would not notice two of them swapped.
    void add(const char* book, const char* page, const char* father, const char* mother, const char* place,
             const char* residence)
    {
        testrecords::addRecord(m_records, {{RecordField::Book, book},
                                           {RecordField::Page, page},
                                           {RecordField::Father, father},
                                           {RecordField::Mother, mother},
                                           {RecordField::BirthPlace, place},
                                           {RecordField::Residence, residence}});
    }

    void SetUp() override
    {
        // The expected indices below count from this record as 0. Records 0 and 1 have Mill Creek
        // and Oak Hill the other way round as birth place and residence, so a search in the wrong
        // field gives a different index. Records 0 and 2 share their parents, and 2 and 3 their
        // book and page, to show that the first one wins.
        add("1", "006", "Smith, John", "Smith, Mary", "Mill Creek", "Oak Hill");
        add("2", "004", "Brown, Abel", "Brown, Ann", "Oak Hill", "Mill Creek");
        add("2", "005", "Smith, John", "Smith, Mary", "Mill Creek", "Oak Hill");
        add("2", "005", "Cole, Ezra", "Cole, Ruth", "Fairview", "Fairview");
        // The page is stored without leading zeros, so the key 005 must miss this record. Its
        // empty places are what a search for empty text must find.
        add("1", "5", "Dunn, Amos", "Dunn, Ida", "", "");
    }

    Records m_records;
};

struct FieldCase {
    const char* name;
    SearchField field;
    const char* text;
    std::optional<std::uint32_t> expected;
};

class FindFirstTest : public FieldSearchRecords, public testing::WithParamInterface<FieldCase> {};

TEST_P(FindFirstTest, FindsFirstExactMatch)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(findFirst(m_records, c.field, SearchText::fromWindows1252(c.text)), c.expected);
}

// Letter case, a blank at either end or a mere beginning of the field each prevent a match.
// "Smith, John" stands in records 0 and 2 and gives 0. Empty text looks for an empty field and
// does not match everything.
INSTANTIATE_TEST_SUITE_P(
    Fields, FindFirstTest,
    testing::Values(
        FieldCase{"father_first_of_two", SearchField::Father, "Smith, John", 0},
        FieldCase{"father_later", SearchField::Father, "Cole, Ezra", 3},
        FieldCase{"mother", SearchField::Mother, "Brown, Ann", 1},
        FieldCase{"birth_place", SearchField::BirthPlace, "Oak Hill", 1},
        FieldCase{"residence", SearchField::Residence, "Mill Creek", 1},
        FieldCase{"empty_text_finds_empty_field", SearchField::Residence, "", 4},
        FieldCase{"other_case_finds_nothing", SearchField::Father, "smith, john", std::nullopt},
        FieldCase{"leading_blank_finds_nothing", SearchField::Mother, " Brown, Ann", std::nullopt},
        FieldCase{"trailing_blank_finds_nothing", SearchField::BirthPlace, "Fairview ", std::nullopt},
        FieldCase{"prefix_finds_nothing", SearchField::Residence, "Oak", std::nullopt}),
    [](const testing::TestParamInfo<FieldCase>& info) { return std::string(info.param.name); });

// One folder may hold a Windows-1252 book and a UTF-8 one: a chosen text finds its
// records in either.
TEST(FindFirstTest, FindsTheTextInRecordsOfEitherEncoding)
{
    Records records;
    const auto add = [&records](TextEncoding encoding, std::string_view father) {
        testrecords::addRecord(records, {{RecordField::Father, father}}, encoding);
    };
    add(TextEncoding::Windows1252, "Smith, John");
    // The literal is split after \xB1 because a hex escape takes in all hex digits that follow it,
    // and the "e" of "ez" is one.
    add(TextEncoding::Utf8, "Nu\xC3\xB1"
                            "ez, Jos\xC3\xA9");
    add(TextEncoding::Windows1252, "Nu\xF1"
                                   "ez, Jos\xE9");
    add(TextEncoding::Utf8, "\xC5\x81oza, Jan");
    add(TextEncoding::Windows1252, "?oza, Jan");
    // Index 1 is the UTF-8 record. The same name given as Windows-1252 bytes must lead to it as
    // well.
    EXPECT_EQ(findFirst(records, SearchField::Father, SearchText(u"Nu\u00F1ez, Jos\u00E9")), 1u);
    EXPECT_EQ(findFirst(records, SearchField::Father,
                        SearchText::fromWindows1252("Nu\xF1"
                                                    "ez, Jos\xE9")),
              1u);
    EXPECT_EQ(findFirst(records, SearchField::Father, SearchText(u"\u0141oza, Jan")), 3u);
    // This brings the Windows-1252 record to index 1, so the same answer now shows a match in the
    // other encoding.
    records.swap(1, 2);
    EXPECT_EQ(findFirst(records, SearchField::Father, SearchText(u"Nu\u00F1ez, Jos\u00E9")), 1u);
    // This puts "?oza" at index 3, ahead of the UTF-8 record. Windows-1252 has no code for the
    // first letter searched, so the text matches there with a question mark in its place.
    records.swap(3, 4);
    EXPECT_EQ(findFirst(records, SearchField::Father, SearchText(u"\u0141oza, Jan")), 3u)
        << "beyond Windows-1252 a character is '?' there, as it always was";
}

// The pageKey value is handed over as it stands and must already have three digits.
struct BookPageCase {
    const char* name;
    const char* book;
    const char* pageKey;
    std::optional<std::uint32_t> expected;
};

class FindBookPageTest : public FieldSearchRecords, public testing::WithParamInterface<BookPageCase> {};

TEST_P(FindBookPageTest, FindsFirstOfBookAndPage)
{
    const BookPageCase& c = GetParam();
    EXPECT_EQ(findBookPage(m_records, c.book, c.pageKey), c.expected);
}

// Book and page must both equal the stored texts: " 1" is not book 1, and 005 misses the record
// that holds "5". Book 2 has page 005 at indices 2 and 3, and the lookup gives 2.
INSTANTIATE_TEST_SUITE_P(
    BookPages, FindBookPageTest,
    testing::Values(BookPageCase{"book_2_page_5_first_in_order", "2", "005", 2},
                    BookPageCase{"book_2_page_4", "2", "004", 1},
                    BookPageCase{"book_1_page_6", "1", "006", 0},
                    BookPageCase{"stored_page_without_zeros_not_matched", "1", "005", std::nullopt},
                    BookPageCase{"page_missing_from_book", "1", "004", std::nullopt},
                    BookPageCase{"book_with_blank", " 1", "006", std::nullopt},
                    BookPageCase{"book_3", "3", "005", std::nullopt}),
    [](const testing::TestParamInfo<BookPageCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace birth
