#include "core/sorting/RecordSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "SortReference.h"
#include "core/records/BookFile.h"
#include "core/records/RecordParser.h"

namespace birth {
namespace {

// Both sorts start from the same order and must leave the same record at every
// position, equal keys included.
void ExpectFastSortMatchesLiteralSort(Records& records, int tabIndex, const Collation& collation)
{
    SCOPED_TRACE(testing::Message() << "tab " << tabIndex);
    const RecordOrder start = OrderOf(records);
    SortRecordsLiterally(records, tabIndex, collation);
    const RecordOrder literal = OrderOf(records);
    RestoreOrder(records, start);
    SortRecords(records, tabIndex, collation);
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
    const auto pick = [&random](const std::vector<std::string>& pool) {
        return pool[random() % pool.size()];
    };
    for (int i = 0; i < count; ++i) {
        BirthRecord& record = records.append();
        record.Book.assign(i % 3 == 0 ? "2" : "1");
        record.Page.assign(pick(pages));
        record.LineNo.assign(pick(lines));
        record.LastName.assign(pick(lastNames));
        record.FirstName.assign(pick(firstNames));
        record.BirthDate.assign(pick(dates));
        record.Father.assign(pick(parents));
        record.Mother.assign(pick(parents));
        record.BirthPlace.assign(pick(places));
        record.Residence.assign(pick(places));
    }
}

TEST(RecordSortTest, FastSortLeavesEveryRecordWhereTheLiteralSortDoes)
{
    const Collation collation("en_US");
    Records records;
    AppendRecordsWithManyTies(records, 400);
    for (int tabIndex = 0; tabIndex <= kSortTabCount; ++tabIndex)
        ExpectFastSortMatchesLiteralSort(records, tabIndex, collation);
}

TEST(RecordSortTest, FastSortLeavesEveryRecordWhereTheLiteralSortDoesInTheLargeBookPair)
{
    const char* toolsDir = std::getenv("BIRTH_RECORDS_TOOLS_DIR");
    const std::filesystem::path tool = std::filesystem::path(toolsDir ? toolsDir : "") / "make-books";
    if (!toolsDir || !std::filesystem::exists(tool))
        GTEST_SKIP() << "make-books not found in BIRTH_RECORDS_TOOLS_DIR; build the make-books target";
    const std::filesystem::path dir = "large-pair";
    ASSERT_EQ(std::system((tool.string() + " " + dir.string() + " --lines 65535").c_str()), 0);
    std::vector<BookText> books;
    for (const auto& [name, number] : {std::pair{"velmoras.vlm", '1'}, std::pair{"velmora2.vlm", '2'}}) {
        std::optional<BookText> book = LoadBook((dir / name).string(), number);
        ASSERT_TRUE(book) << name;
        books.push_back(std::move(*book));
    }
    const Collation collation("en_US");
    Records records;
    PickLists lists(collation);
    ParseRecords(books, records, lists);
    ASSERT_EQ(records.count(), 65535u);
    for (int tabIndex = 0; tabIndex < kSortTabCount; ++tabIndex)
        ExpectFastSortMatchesLiteralSort(records, tabIndex, collation);
}

} // namespace
} // namespace birth
