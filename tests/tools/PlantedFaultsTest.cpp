// The faults make-books --plant-faults plants, against what the register overview and
// the lines to check find in its books: every one found, and hardly a line more.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "GenerationsTruth.h"
#include "core/overview/LinesToCheck.h"
#include "core/overview/RegisterOverview.h"
#include "core/records/FolderBooks.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"

namespace birth::test {
namespace {

// One row of the list that make-books writes of its own faults, which is the expected result of
// the test.
struct Planted {
    std::string kind;
    RecordKey place; // line 0 for a skipped page
    std::string detail;
};

// "kind\tbook\tpage\tline\tdetail" after a header line.
std::vector<Planted> readPlanted(const std::filesystem::path& file)
{
    // A file that cannot be opened gives an empty list rather than an error here; the test then
    // fails on its minimum of two faults of each kind.
    std::ifstream in(file);
    std::vector<Planted> planted;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Planted fault;
        std::string book, page, lineNumber;
        std::getline(fields, fault.kind, '\t');
        std::getline(fields, book, '\t');
        std::getline(fields, page, '\t');
        std::getline(fields, lineNumber, '\t');
        std::getline(fields, fault.detail);
        // The line field may be empty and then becomes 0, but book and page must be numbers, as
        // std::stoi throws on anything else.
        fault.place = {std::stoi(book), std::stoi(page), lineNumber.empty() ? 0 : std::stoi(lineNumber)};
        planted.push_back(fault);
    }
    return planted;
}

RecordKey keyFrom(const std::string& slashed) // "1/5/21"
{
    // For "1/5/21" the slashes are at 1 and 3, so the parts are "1", one character from position
    // 2, "5", and the rest from position 4, "21".
    const std::size_t first = slashed.find('/');
    const std::size_t second = slashed.find('/', first + 1);
    return {std::stoi(slashed.substr(0, first)), std::stoi(slashed.substr(first + 1, second - first - 1)),
            std::stoi(slashed.substr(second + 1))};
}

// The name serves as part of the folder name and as the suffix of the test's name, for which
// GoogleTest takes only letters, digits and underscores.
struct BooksCase {
    const char* name;
    const char* options;
    int lines;
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const BooksCase& c, std::ostream* out)
{
    *out << c.name;
}

class PlantedFaultsTest : public testing::TestWithParam<BooksCase> {};

TEST_P(PlantedFaultsTest, EveryPlantedFaultIsFoundAndHardlyALineMore)
{
    const BooksCase& c = GetParam();
    const char* toolsDir = std::getenv("BIRTH_RECORDS_TOOLS_DIR");
    ASSERT_NE(toolsDir, nullptr) << "BIRTH_RECORDS_TOOLS_DIR names the folder of make-books";
    const std::string folder = std::string("planted-") + c.name;
    const std::string command = (std::filesystem::path(toolsDir) / "make-books").string() + " " + folder +
                                " --plant-faults --lines " + std::to_string(c.lines) + " " + c.options;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    FolderBooks books = readFolderBooks(folder);
    ASSERT_EQ(books.books.size(), 2u) << "the list of faults is no book";
    const Collation collation("en_US");
    PickLists lists(collation);
    Records records;
    parseRecords(books.books, records, lists);
    const LinesToCheck checks = findLinesToCheck(records.order());
    const RegisterOverview overview = makeRegisterOverview(records.order());

    // A line can be listed for several reasons, so its kinds are gathered in a set and the line
    // counts once in the totals below.
    std::map<RecordKey, std::set<CheckKind>> listed;
    std::map<RecordKey, RecordKey> firstOf;
    for (const LineToCheck& line : checks.lines) {
        const RecordKey key = keyOf(*line.record).value();
        listed[key].insert(line.kind);
        if (line.kind == CheckKind::LikelyDuplicate)
            firstOf[key] = keyOf(*line.other).value();
    }
    // Gaps include both ends: one from 5 to 7 adds pages 5, 6 and 7. The book's text becomes a
    // number, "001" giving 1, to match the planted keys.
    std::map<int, std::set<int>> skipped; // pages by book
    for (const BookOverview& book : overview.books)
        for (const NumberGap& gap : book.pages.skippedPages)
            for (int page = gap.first; page <= gap.last; ++page)
                skipped[std::stoi(book.book)].insert(page);

    const std::vector<Planted> planted = readPlanted(std::filesystem::path(folder) / "planted-faults.tsv");
    const std::map<std::string, CheckKind> kinds = {{"duplicate", CheckKind::LikelyDuplicate},
                                                    {"impossible-date", CheckKind::ImpossibleBirthDate},
                                                    {"contradicting-sex", CheckKind::SexAgainstFirstName}};
    std::map<std::string, int> perKind;
    std::set<RecordKey> plantedLines;
    std::size_t skippedPlanted = 0;
    for (const Planted& fault : planted) {
        ++perKind[fault.kind];
        const RecordKey& at = fault.place;
        SCOPED_TRACE(fault.kind + " at " + std::to_string(at.book) + '/' + std::to_string(at.page) + '/' +
                     std::to_string(at.line));
        // A skipped page has no line to look up, so it is checked against the gaps and leaves the
        // loop before the line checks, which it would fail.
        if (fault.kind == "skipped-page") {
            EXPECT_TRUE(skipped[at.book].contains(at.page));
            ++skippedPlanted;
            continue;
        }
        plantedLines.insert(at);
        // Has to come before listed[at], which would otherwise insert an empty entry for a missing
        // line and raise the number of listed lines.
        ASSERT_TRUE(listed.contains(at));
        EXPECT_TRUE(listed[at].contains(kinds.at(fault.kind)));
        if (fault.kind == "duplicate") {
            EXPECT_EQ(firstOf[at], keyFrom(fault.detail)) << "the first entry of the child";
        }
    }
    for (const char* kind : {"duplicate", "impossible-date", "contradicting-sex", "skipped-page"})
        EXPECT_GE(perKind[kind], 2) << kind;

    std::size_t notPlanted = 0;
    for (const auto& [key, lineKinds] : listed)
        notPlanted += plantedLines.contains(key) ? 0 : 1;
    // At most one listed line in a hundred may be unplanted, worked out without division: of 250
    // lines, 2 pass (200 <= 250) and 3 fail (300 > 250).
    EXPECT_LE(notPlanted * 100, listed.size())
        << notPlanted << " of " << listed.size() << " lines not planted";
    std::size_t skippedFound = 0;
    for (const auto& [book, pages] : skipped)
        skippedFound += pages.size();
    // The loop has shown that each planted page was found; equal totals add that no other page was
    // reported.
    EXPECT_EQ(skippedFound, skippedPlanted) << "no page skipped but those planted";
    // Reached after failed EXPECTs but not after a failed ASSERT, which leaves the folder in
    // place.
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Books, PlantedFaultsTest,
                         testing::Values(BooksCase{"register", "", 65535},
                                         BooksCase{"generations", "--generations", 20000},
                                         BooksCase{"utf8_register", "--utf8", 10000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace birth::test
