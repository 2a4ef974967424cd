#include "core/sorting/RecordSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "RecordMaking.h"
#include "SortReference.h"
#include "core/records/BookFile.h"
#include "core/records/RecordParser.h"
#include "core/records/RecordWriter.h"
#include "core/text/TextEncoding.h"

namespace birth {
namespace {

// Both sorts start from the same order and must leave the same record at every
// position, equal keys included.
void ExpectFastSortMatchesLiteralSort(Records& records, SortOrder order, const Collation& collation)
{
    SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(order));
    const RecordOrder start = OrderOf(records);
    SortRecordsLiterally(records, order, collation);
    const RecordOrder literal = OrderOf(records);
    RestoreOrder(records, start);
    sortRecords(records, order, collation);
    const RecordOrder fast = OrderOf(records);
    const auto differs = std::mismatch(fast.begin(), fast.end(), literal.begin()).first;
    EXPECT_TRUE(differs == fast.end()) << "first different record at position " << (differs - fast.begin());
    RestoreOrder(records, start);
}

// Few distinct texts, so that most keys tie, in spellings that differ only in case,
// brackets, hyphens, apostrophes and accents (Windows-1252), some of them long
// enough to tie over the first sixteen bytes of their keys.
void AppendRecordsWithManyTies(Records& records, int count)
{
    const std::vector<std::string> lastNames = {"Smith",
                                                "smith",
                                                "SMITH",
                                                "[Smith",
                                                "[Smith]",
                                                "Smith-Jones",
                                                "SmithJones",
                                                "O'Brien",
                                                "OBrien",
                                                "Obrien",
                                                "",
                                                "M\xFCller",
                                                "Muller",
                                                "Abbott",
                                                "Vanderbiltsmithsonvill\xE9",
                                                "Vanderbiltsmithsonville",
                                                "VanderbiltSmithsonville",
                                                "Vanderbilt-Smithsonville"};
    const std::vector<std::string> firstNames = {"John", "john", "Mary", "Anne-Marie", "Annemarie", ""};
    const std::vector<std::string> dates = {"18960307", "18960307*", "18960300", "00001896",
                                            "Unknown",  "",          "19011231"};
    const std::vector<std::string> pages = {"1", "7", "12", "120", "9", "10", ""};
    const std::vector<std::string> lines = {"1", "2", "9", "10"};
    const std::vector<std::string> parents = {"Smith, John",  "SMITH, JOHN", "Unknown",    "",
                                              "O'Brien, Pat", "OBrien, Pat", "Brown, Tom", "Brown Tom"};
    const std::vector<std::string> places = {"Velmora",    "velmora", "Port-Aster", "Portaster",
                                             "Port Aster", "",        "Caf\xE9",    "Cafe"};
    std::mt19937 random(1896);
    const auto pick = [&random](const std::vector<std::string>& pool) -> const std::string& {
        return pool[random() % pool.size()];
    };
    for (int i = 0; i < count; ++i) {
        testrecords::addRecord(records, {{RecordField::Book, i % 3 == 0 ? "2" : "1"},
                                         {RecordField::Page, pick(pages)},
                                         {RecordField::Line, pick(lines)},
                                         {RecordField::LastName, pick(lastNames)},
                                         {RecordField::FirstName, pick(firstNames)},
                                         {RecordField::BirthDate, pick(dates)},
                                         {RecordField::Father, pick(parents)},
                                         {RecordField::Mother, pick(parents)},
                                         {RecordField::BirthPlace, pick(places)},
                                         {RecordField::Residence, pick(places)}});
    }
}

TEST(RecordSortTest, FastSortLeavesEveryRecordWhereTheLiteralSortDoes)
{
    const Collation collation("en_US");
    Records records;
    AppendRecordsWithManyTies(records, 400);
    for (const SortOrder order : kSortOrders)
        ExpectFastSortMatchesLiteralSort(records, order, collation);
}

// The same texts in UTF-8, each record of its own encoding, as a folder with one book of each gives them.
void AppendUtf8RecordsWithManyTies(Records& records, int count)
{
    Records windows;
    AppendRecordsWithManyTies(windows, count);
    for (std::uint32_t i = 0; i < windows.count(); ++i) {
        const BirthRecord& from = windows.at(i);
        const TextEncoding encoding = i % 2 == 0 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
        RecordWriter writer(records.texts(), encoding);
        for (std::size_t field = 0; field < kRecordFieldCount; ++field) {
            const auto which = static_cast<RecordField>(field);
            writer.set(which, encode(decode(from.text(which), TextEncoding::Windows1252), encoding));
        }
        records.append(writer.finish());
    }
}

TEST(RecordSortTest, FastSortLeavesEveryRecordWhereTheLiteralSortDoesWithBothEncodings)
{
    const Collation collation("en_US");
    Records records;
    AppendUtf8RecordsWithManyTies(records, 400);
    for (const SortOrder order : kSortOrders)
        ExpectFastSortMatchesLiteralSort(records, order, collation);
}

// Names kept whole may be longer than a key the table holds for a record (twice the
// text and one byte, up to 4 MiB): names alike for their first 2,200,000 characters
// must still come in the order of what follows, plain, marked or with an accent.
TEST(RecordSortTest, NamesLongerThanTheirTableKeySortByTheirWholeText)
{
    const Collation collation("en_US");
    const std::string alike(2'200'000, 'a');
    Records records;
    for (const std::string& lastName :
         {alike + "c", alike + "-b", alike + "b", alike + "a", alike + "\xE9", std::string("Smith"), alike})
        testrecords::addRecord(records, {{RecordField::Book, "1"}, {RecordField::LastName, lastName}});
    ExpectFastSortMatchesLiteralSort(records, SortOrder::Name, collation);
}

class LargeBookPair : public testing::Test {
  protected:
    void SetUp() override
    {
        const char* toolsDir = std::getenv("BIRTH_RECORDS_TOOLS_DIR");
        m_tool = std::filesystem::path(toolsDir ? toolsDir : "") / "make-books";
        if (!toolsDir || !std::filesystem::exists(m_tool))
            GTEST_SKIP() << "make-books not found in BIRTH_RECORDS_TOOLS_DIR; build the make-books target";
    }

    // The 65,535-line pair that make-books writes, with its options.
    void load(const std::string& options, Records& records)
    {
        const std::filesystem::path dir = "large-pair" + options;
        ASSERT_EQ(std::system((m_tool.string() + " " + dir.string() + " --lines 65535 " + options).c_str()),
                  0);
        std::vector<BookText> books;
        for (const auto& [name, number] : {std::pair{"velmoras.vlm", '1'}, std::pair{"velmora2.vlm", '2'}}) {
            std::optional<BookText> book = loadBook((dir / name).string(), number);
            ASSERT_TRUE(book) << name;
            books.push_back(std::move(*book));
        }
        PickLists lists(collation);
        parseRecords(books, records, lists);
        ASSERT_EQ(records.count(), 65535u);
    }

    const Collation collation{"en_US"};

  private:
    std::filesystem::path m_tool;
};

TEST_F(LargeBookPair, FastSortLeavesEveryRecordWhereTheLiteralSortDoes)
{
    Records records;
    ASSERT_NO_FATAL_FAILURE(load("", records));
    for (const SortOrder order : kSortOrders)
        ExpectFastSortMatchesLiteralSort(records, order, collation);
}

// The same entries written in UTF-8 come out in the same order on every tab, ties included.
TEST_F(LargeBookPair, InUtf8SortsAsInWindows1252)
{
    Records windows;
    ASSERT_NO_FATAL_FAILURE(load("", windows));
    Records utf8;
    ASSERT_NO_FATAL_FAILURE(load("--utf8", utf8));
    ASSERT_EQ(utf8.at(0).encoding(), TextEncoding::Utf8);
    const auto placeOf = [](const BirthRecord& record) {
        return std::string(record.book()) + '/' + std::string(record.page()) + '/' +
               std::string(record.line());
    };
    for (const SortOrder order : kSortOrders) {
        SCOPED_TRACE(testing::Message() << "order " << static_cast<int>(order));
        sortRecords(windows, order, collation);
        sortRecords(utf8, order, collation);
        std::uint32_t differs = 0;
        while (differs < windows.count() && placeOf(windows.at(differs)) == placeOf(utf8.at(differs)))
            ++differs;
        EXPECT_EQ(differs, windows.count()) << "first different record at position " << differs;
    }
}

} // namespace
} // namespace birth
