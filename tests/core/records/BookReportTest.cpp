/*
 * Checks the summary made of a folder's books, from files on disk to the finished report.
 * `reportOn` runs the whole chain: the books are read, their lines parsed into records and checks,
 * and the report drawn from all three. The tests write a folder of small books and compare paths,
 * counts, years and failures.
 */
#include "core/records/BookReport.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

namespace fs = std::filesystem;

// The folder must exist already, since a stream that cannot open its file drops the bytes without
// an error.
void writeFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

BookReport reportOn(const fs::path& folder)
{
    FolderBooks books = readFolderBooks(folder.string());
    const Collation collation("en_US");
    Records records;
    PickLists lists(collation);
    std::vector<LineChecks> checks;
    // Fills `records` and `checks`, so it has to run before the report is made from them.
    parseRecords(books.books, records, lists, &checks);
    return makeBookReport(folder.string(), books, std::move(checks), records);
}

TEST(BookReportTest, DescribesEachBookOnItsOwn)
{
    const fs::path folder = fs::absolute("two-books");
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The later year comes first, so `firstYear` must be the smallest year, not the first one
    // read. Both records have 13 fields and are counted under `FieldCount`.
    const std::string book1Bytes =
        "1,1,a,b,c,d,e,f,g,h,March,7,1880\r\n1,2,a,b,c,d,e,f,g,h,May,1,1871\r\n\r\n";
    writeFile(folder / "velmoras.vlm", book1Bytes);
    // The line with the open quote still counts as a record, which makes three. Of the two dates
    // just one gives a year, so first and last year are both 1899.
    writeFile(folder / "Velmora2.vlm", "\xEF\xBB\xBF"
                                       "5,1,Zo\xC3\xAB,b,c,d,e,f,g,h,Unknown,Unknown,Unknown\n"
                                       "5,2,a,b,c,d,e,f,g,h,June,2,1899\n5,3,\"x\n");
    const BookReport report = reportOn(folder);
    EXPECT_EQ(report.folder, folder.string());
    ASSERT_EQ(report.books.size(), 2u);

    const BookSummary& book1 = report.books[0];
    EXPECT_EQ(book1.number, '1');
    EXPECT_EQ(book1.path, (folder / "velmoras.vlm").string());
    EXPECT_FALSE(book1.failure.has_value());
    EXPECT_EQ(book1.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(book1.size, book1Bytes.size());
    EXPECT_EQ(book1.lineCount, 3u);
    EXPECT_EQ(book1.recordCount, 2u);
    EXPECT_EQ(book1.firstYear, 1871);
    EXPECT_EQ(book1.lastYear, 1880);
    EXPECT_EQ(book1.checks.lines(LineIssue::FieldCount).total, 2u);

    const BookSummary& book2 = report.books[1];
    EXPECT_EQ(book2.path, (folder / "Velmora2.vlm").string());
    EXPECT_EQ(book2.encoding, TextEncoding::Utf8);
    EXPECT_EQ(book2.byteOrderMark, ByteOrderMark::Utf8);
    EXPECT_EQ(book2.recordCount, 3u);
    EXPECT_EQ(book2.firstYear, 1899) << "an unknown date has no year";
    EXPECT_EQ(book2.lastYear, 1899);
    EXPECT_EQ(book2.checks.lines(LineIssue::UnclosedQuote).total, 1u);
    EXPECT_EQ(book2.checks.lines(LineIssue::UnclosedQuote).listed.at(0).number, 3u);
}

TEST(BookReportTest, ABookThatCouldNotBeReadSaysWhy)
{
    const fs::path folder = fs::absolute("book-two-only");
    fs::remove_all(folder);
    // A folder takes the file's name, so the path is found but cannot be read. The book keeps its
    // place in the report.
    fs::create_directories(folder / "velmoras.vlm");
    writeFile(folder / "velmora2.vlm", "5,1,a,b,c,d,e,f,g,h\n");
    const BookReport report = reportOn(folder);
    ASSERT_EQ(report.books.size(), 2u);
    EXPECT_EQ(report.books[0].failure, BookFault{BookFailure::Folder});
    EXPECT_EQ(report.books[0].path, (folder / "velmoras.vlm").string());
    EXPECT_FALSE(report.books[1].failure.has_value());
    EXPECT_EQ(report.books[1].recordCount, 1u);
    EXPECT_EQ(report.books[1].firstYear, 0) << "no birth year at all";
}

} // namespace
} // namespace birth
