#include "core/export/CsvWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "RecordMaking.h"
#include "core/family/Generations.h"
#include "core/records/Records.h"

namespace birth {
namespace {

using testrecords::FieldTexts;

constexpr std::string_view kHeader =
    "Book,Page,Line No,Last Name,First Name,Sex,Color,Father,Mother,Residence,"
    "Father's Occupation,Date of Birth,Place of Birth,Date,Notes,"
    "Birth date (ISO 8601)\r\n";

class CsvWriterTest : public testing::Test {
  protected:
    std::string written()
    {
        std::ostringstream out;
        EXPECT_EQ(writeCsv(out, testexport::sequenceOf(m_records), testexport::englishTexts()),
                  ExportOutcome::Written);
        return out.str();
    }

    Records m_records;
};

TEST_F(CsvWriterTest, ByteOrderMarkHeaderAndARowPerRecord)
{
    testrecords::addRecord(m_records, {{RecordField::Book, "2"},
                                       {RecordField::Page, "001"},
                                       {RecordField::Line, "14"},
                                       {RecordField::LastName, "de Witt"},
                                       {RecordField::FirstName, "Anna"},
                                       {RecordField::Sex, "F"},
                                       {RecordField::Father, "de Witt, Jan"},
                                       {RecordField::BirthDate, "18980608"}});
    testrecords::addRecord(m_records, {{RecordField::Sex, "M"}, {RecordField::BirthDate, "Unknown"}});
    EXPECT_EQ(written(),
              "\xEF\xBB\xBF" + std::string(kHeader) +
                  "2,001,14,de Witt,Anna,Female,,\"de Witt, Jan\",,,,June 08 1898,,,,1898-06-08\r\n"
                  ",,,,,Male,,,,,,Unknown,,,,\r\n");
}

// With generations each row ends in where its parents' own births stand, when linked;
// a possible record is no link.
TEST_F(CsvWriterTest, GenerationsAddTheParentsOwnRecords)
{
    const auto add = [this](const char* line, const char* first, const char* sex, const char* father,
                            const char* mother, const char* born) {
        testrecords::addRecord(m_records, {{RecordField::Book, "1"},
                                           {RecordField::Page, "007"},
                                           {RecordField::Line, line},
                                           {RecordField::LastName, "Hale"},
                                           {RecordField::FirstName, first},
                                           {RecordField::Sex, sex},
                                           {RecordField::Father, father},
                                           {RecordField::Mother, mother},
                                           {RecordField::BirthDate, born}});
    };
    add("1", "John", "M", "---", "---", "18600101");
    add("2", "Ruth", "F", "---", "---", "18620101");
    add("3", "Ruth", "F", "---", "---", "18630101");
    add("4", "Anna", "F", "Hale, John", "Hale, Ruth (Hale)", "18900101");
    const Generations generations(m_records.order(), "en_US");
    const ExportLinks links{generations, m_records};
    std::ostringstream out;
    ASSERT_EQ(writeCsv(out, testexport::sequenceOf(m_records), testexport::englishTexts(), &links),
              ExportOutcome::Written);
    std::vector<std::string> rows;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        rows.push_back(line);
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[0], "\xEF\xBB\xBF" + std::string(kHeader.substr(0, kHeader.size() - 2)) +
                           ",Father's own record,Mother's own record\r");
    EXPECT_TRUE(rows[1].ends_with(",1860-01-01,,\r")) << rows[1];
    EXPECT_TRUE(rows[4].ends_with(",1890-01-01,\"Book 1, page 007, line 1\",\r")) << rows[4];
}

// Values are looked at eight bytes at a time: what needs quotes is found in any place.
TEST_F(CsvWriterTest, QuotesAValueWhereverItsCommaQuoteOrLineBreakStands)
{
    const struct {
        const char* notes;
        const char* field;
    } cases[] = {
        {"abcdefgh", "abcdefgh"},
        {"abcdefghijklmnop", "abcdefghijklmnop"},
        {",bcdefgh", "\",bcdefgh\""},
        {"abcdefg,", "\"abcdefg,\""},
        {"abcdefgh,", "\"abcdefgh,\""},
        {"abcdefghijklmno\"", "\"abcdefghijklmno\"\"\""},
        {"abcdefghij\rk", "\"abcdefghij\rk\""},
        {"\"a\"bcdefghijk\"", "\"\"\"a\"\"bcdefghijk\"\"\""},
    };
    for (const auto& [notes, field] : cases)
        testrecords::addRecord(m_records, {{RecordField::Notes, notes}});
    std::string expected = "\xEF\xBB\xBF" + std::string(kHeader);
    for (const auto& [notes, field] : cases)
        expected += std::string(",,,,,,,,,,,n/a,,,") + field + ",\r\n";
    EXPECT_EQ(written(), expected);
}

// Whatever else the value holds, its first character alone decides: a spreadsheet
// runs a cell that begins so as a formula.
TEST_F(CsvWriterTest, AValueBeginningAsAFormulaGoesBehindAnApostrophe)
{
    const struct {
        const char* row;
        const char* notes;
        const char* field;
    } cases[] = {
        {"equals sign", "=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"plus sign", "+1 twin", "\"'+1 twin\""},
        {"minus sign of a real value", "-5", "\"'-5\""},
        {"dashes", "---", "\"'---\""},
        {"at sign", "@SUM(A1)", "\"'@SUM(A1)\""},
        {"tab", "\tx", "\"'\tx\""},
        {"carriage return", "\rx", "\"'\rx\""},
        {"formula character later on", "a=b-c", "a=b-c"},
        {"blank before it", " =1", " =1"},
    };
    for (const auto& entry : cases)
        testrecords::addRecord(m_records, {{RecordField::Notes, entry.notes}});
    const std::string csv = written();
    for (const auto& [row, notes, field] : cases)
        EXPECT_NE(csv.find(std::string(",,,n/a,,,") + field + ",\r\n"), std::string::npos) << row;
}

// Python's csv module, where it is installed, reads the file back value for value.
TEST_F(CsvWriterTest, RoundTripThroughACsvReader)
{
    if (std::system("python3 -c 'import csv' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not installed: no CSV reader to check with";
    const std::vector<FieldTexts> records = {
        {{RecordField::LastName, "Nu\xF1"
                                 "ez"},
         {RecordField::BirthDate, "18960300"}},
        {{RecordField::Notes, "said \"twins\", both"}, {RecordField::Residence, " Oak Hill "}},
        {{RecordField::Mother, "Ashwell, Sarah  (Penhale)"}, {RecordField::BirthDate, "18960000*"}},
    };
    for (const FieldTexts& fields : records)
        testrecords::addRecord(m_records, fields);
    const std::filesystem::path folder = testing::TempDir();
    const std::filesystem::path csv = folder / "round-trip.csv";
    const std::filesystem::path read = folder / "round-trip.txt";
    std::ofstream(csv, std::ios::binary) << written();
    // Each value on a line of its own, a row ended by a line "--".
    const std::string command = "python3 -c 'import csv, sys\n"
                                "with open(sys.argv[1], newline=\"\", encoding=\"utf-8-sig\") as f:\n"
                                "    for row in csv.reader(f, strict=True):\n"
                                "        print(\"\\n\".join(row)); print(\"--\")' " +
                                csv.string() + " > " + read.string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::ifstream in(read, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string expected;
    const auto row = [&expected](const std::vector<std::string>& values) {
        for (const std::string& value : values)
            expected += value + "\n";
        expected += "--\n";
    };
    row({"Book", "Page", "Line No", "Last Name", "First Name", "Sex", "Color", "Father", "Mother",
         "Residence", "Father's Occupation", "Date of Birth", "Place of Birth", "Date", "Notes",
         "Birth date (ISO 8601)"});
    row({"", "", "",
         "Nu\xC3\xB1"
         "ez",
         "", "", "", "", "", "", "", "March 1896", "", "", "", "1896-03"});
    row({"", "", "", "", "", "", "", "", "", " Oak Hill ", "", "n/a", "", "", "said \"twins\", both", ""});
    row({"", "", "", "", "", "", "", "", "Ashwell, Sarah  (Penhale)", "", "", "1896 *", "", "", "", "1896"});
    EXPECT_EQ(text.str(), expected);
}

} // namespace
} // namespace birth
