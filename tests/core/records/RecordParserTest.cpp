#include "core/records/RecordParser.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/records/Records.h"
#include "core/text/Collation.h"
#include "core/text/TextEncoding.h"

namespace birth {
namespace {

using Texts = std::vector<std::string>;

BookText bookOf(char number, const std::string& text, TextEncoding encoding = TextEncoding::Windows1252)
{
    BookText book;
    book.number = number;
    book.bytes = text;
    book.lines = splitLines(book.bytes);
    book.encoding = encoding;
    return book;
}

Texts bytesOf(const std::vector<EncodedText>& texts)
{
    Texts bytes;
    for (const EncodedText& text : texts)
        bytes.push_back(text.bytes);
    return bytes;
}

Texts fieldsOf(const BirthRecord& r)
{
    const std::string_view views[] = {r.book(),       r.page(),       r.line(),       r.lastName(),
                                      r.firstName(),  r.sex(),        r.color(),      r.father(),
                                      r.mother(),     r.residence(),  r.occupation(), r.birthDate(),
                                      r.birthPlace(), r.recordDate(), r.notes()};
    return Texts(std::begin(views), std::end(views));
}

// Parses books made for the test; parsing releases their texts.
void parseBooks(std::vector<BookText> books, Records& records, PickLists& lists,
                std::vector<LineChecks>* checks = nullptr)
{
    parseRecords(books, records, lists, checks);
}

class RecordParserTest : public ::testing::Test {
  protected:
    void parse(std::vector<BookText> books) { parseRecords(books, records, lists); }
    void parse(const std::string& book1) { parse({bookOf('1', book1)}); }

    Collation collation{"en_US"};
    PickLists lists{collation};
    Records records;
};

TEST_F(RecordParserTest, FullLineFillsEveryFieldInTableOrder)
{
    parse("12,3,Smith,Mary,F,W,\"John Henry Smith Jr.\",\"Ann Jones\",\"  Mill Creek  \",Farmer,"
          "March,7,1896,\" Elm Grove \",\"Apr 2, 1896\",twin,ignored");
    ASSERT_EQ(records.count(), 1u);
    EXPECT_EQ(fieldsOf(records.at(0)),
              (Texts{"1", "12", "3", "Smith", "Mary", "F", "W", "Smith, John Henry, Jr.", "Jones, Ann",
                     "Mill Creek", "Farmer", "18960307", "Elm Grove", "Apr 2, 1896", "twin"}));
    EXPECT_EQ(lists.pages.entries(), Texts{"12"});
    EXPECT_EQ(lists.fathers.entries(), Texts{"Smith, John Henry, Jr."});
    EXPECT_EQ(lists.mothers.entries(), Texts{"Jones, Ann"});
    EXPECT_EQ(lists.residences.entries(), Texts{"Mill Creek"});
    EXPECT_EQ(lists.places.entries(), Texts{"Elm Grove"});
    EXPECT_EQ(lists.years.entries(), Texts{"1896"});
}

// A line writing every text field one character past its layout width, each
// character `c`, and the record that keeps each whole.
struct PastWidth {
    std::string line;
    Texts record;
};

PastWidth onePastWidth(const std::string& c)
{
    const auto times = [&c](std::size_t count) {
        std::string text;
        for (std::size_t i = 0; i < count; ++i)
            text += c;
        return text;
    };
    PastWidth past{"", {"1"}};
    const auto addField = [&](std::size_t width) {
        past.line += times(width + 1) + ",";
        past.record.push_back(times(width + 1));
    };
    for (const std::size_t width : {3, 3, 40, 40, 10, 10, 50, 50, 50, 50}) // page to occupation
        addField(width);
    // A birth date holding "Unknown" is kept as written, with a blank after it.
    past.line += "Unknown,Unknown," + times(4) + ",";
    past.record.push_back("Unknown-Unknown-" + times(4) + " ");
    for (const std::size_t width : {50, 20, 50}) // birth place, record date, notes
        addField(width);
    return past;
}

TEST_F(RecordParserTest, FieldTreatments)
{
    const std::string name45(45, 'L');
    const std::string residence60(60, 'R');
    const PastWidth windows1252 = onePastWidth("\xE9");
    const PastWidth utf8 = onePastWidth("\xC3\xA9");
    struct Row {
        const char* name;
        std::string line;
        Texts record;
        TextEncoding encoding = TextEncoding::Windows1252;
    };
    const Row rows[] = {
        {"ten fields fill Book to Occupation",
         "12,3,Smith,Mary,F,W,John,Ann,Elm,Farmer",
         {"1", "12", "3", "Smith", "Mary", "F", "W", "John", "Ann", "Elm", "Farmer", "", "", "", ""}},
        {"month and day without a year leave the birth date empty",
         "12,3,Smith,Mary,F,W,John,Ann,Elm,Farmer,March,7",
         {"1", "12", "3", "Smith", "Mary", "F", "W", "John", "Ann", "Elm", "Farmer", "", "", "", ""}},
        {"line of blanks gives only the book",
         " \t ",
         {"1", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {"45-character last name kept whole",
         "1,2," + name45,
         {"1", "1", "2", name45, "", "", "", "", "", "", "", "", "", "", ""}},
        {"residence trimmed and kept whole",
         "1,2,a,b,c,d,e,f,\"  " + residence60 + " \"",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", residence60, "", "", "", "", ""}},
        {"page and line number kept whole",
         "1234,56789",
         {"1", "1234", "56789", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {"parent written with --- is empty",
         "1,2,a,b,c,d,---,\"Mary ---\",Elm",
         {"1", "1", "2", "a", "b", "c", "d", "", "", "Elm", "", "", "", "", ""}},
        {"failed date is empty and the rest still read",
         "1,2,a,b,c,d,e,f,g,h,March,7,\"\",Elm,x,y",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", "g", "h", "", "Elm", "x", "y"}},
        {"unknown date kept whole with its blank",
         "1,2,a,b,c,d,e,f,g,h,Unknown,Unknown,Unknown,Elm",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", "g", "h", "Unknown-Unknown-Unknown ", "Elm", "", ""}},
        {"starred date keeps its star",
         "1,2,a,b,c,d,e,f,g,h,Mar,07,1896*",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", "g", "h", "18960307*", "", "", ""}},
        {"record date and notes kept as read",
         "1,2,a,b,c,d,e,f,g,h,Mar,7,1896,Elm,\"  May 1 \",\"  note \"",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", "g", "h", "18960307", "Elm", "  May 1 ", "  note "}},
        {"every text field one past its width, Windows-1252", windows1252.line, windows1252.record},
        {"every text field one past its width, UTF-8", utf8.line, utf8.record, TextEncoding::Utf8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Records rowRecords;
        parseBooks({bookOf('1', row.line, row.encoding)}, rowRecords, lists);
        ASSERT_EQ(rowRecords.count(), 1u);
        EXPECT_EQ(fieldsOf(rowRecords.at(0)), row.record);
    }
}

// The date every reader takes stays as it was; the year written in part is beside it,
// and the fields after the date start where they did.
TEST_F(RecordParserTest, AYearWrittenInPartIsKeptBesideTheStoredDate)
{
    struct Row {
        const char* year;
        const char* date;
        const char* inPart;
    };
    const Row rows[] = {
        {"19--", "00000307", "19--"}, {"19--*", "00190307*", "19--"}, {"18?7", "01870307", "18?7"},
        {"1?-7", "00010307", "1?-7"}, {"189-", "01890307", "189-"},   {"1896", "18960307", ""},
        {"1896?", "18960307", ""},    {"----", "00000307", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.year);
        Records rowRecords;
        parseBooks(
            {bookOf('1', std::string("1,2,a,b,c,d,e,f,g,h,Mar,7,") + row.year + ",Elm,\"Apr 2\",twin")},
            rowRecords, lists);
        ASSERT_EQ(rowRecords.count(), 1u);
        const BirthRecord& record = rowRecords.at(0);
        EXPECT_EQ(record.birthDate(), row.date);
        EXPECT_EQ(record.text(RecordField::BirthDate), row.date);
        EXPECT_EQ(record.writtenBirthYear(), row.inPart);
        EXPECT_EQ(record.birthPlace(), "Elm");
        EXPECT_EQ(record.notes(), "twin");
    }
}

TEST_F(RecordParserTest, YearsGetOnlyTheYearsOfConvertedDates)
{
    parse("1,1,a,b,c,d,e,f,g,h\n"
          "1,2,a,b,c,d,e,f,g,h,March,7\n"
          "1,3,a,b,c,d,e,f,g,h,March,7,\"\"\n"
          "1,4,a,b,c,d,e,f,g,h,Sept,14,19--\n"
          "1,5,a,b,c,d,e,f,g,h,Unknown,Unknown,Unknown\n"
          "1,6,a,b,c,d,e,f,g,h,March,7,1899\n"
          "1,7,a,b,c,d,e,f,g,h,May,1,1871\n");
    EXPECT_EQ(records.count(), 7u);
    EXPECT_EQ(lists.years.entries(), (Texts{"1871", "1899"}));
}

TEST_F(RecordParserTest, PickListsGetStoredTexts)
{
    parse(",1,a,b,c,d,\"John Smith\",\"\",\"  Mill Creek  \",f,March,7,1896,\"  Mill Creek  \"\n"
          "7,2,a,b,c,d,\"JOHN SMITH\",\"---\",\"\",f,March,7,1896,\"   \"\n"
          "7,3,a,b,c,d,\"john smith\",\"Ann Lee\",\"MILL CREEK\",f,March,7,1896,\"mill creek\"\n");
    EXPECT_EQ(lists.pages.entries(), (Texts{"", "7"}));
    EXPECT_EQ(lists.fathers.entries(), Texts{"Smith, John"});
    EXPECT_EQ(lists.mothers.entries(), Texts{"Lee, Ann"});
    EXPECT_EQ(lists.residences.entries(), Texts{"Mill Creek"});
    EXPECT_EQ(lists.places.entries(), Texts{"Mill Creek"});
    EXPECT_EQ(records.at(0).birthPlace(), "Mill Creek");
    EXPECT_EQ(records.at(1).father(), "SMITH, JOHN");
    EXPECT_EQ(records.at(1).birthPlace(), "");
}

// The lists fill beside the parse, a batch of records at a time: every record's
// texts must reach them, those of the last part-batch of each book included, and
// the spelling met first must stay.
TEST_F(RecordParserTest, ListsGetTheTextsOfEveryRecordOfALargeParse)
{
    std::string book1;
    std::string book2;
    // More records than the filler thread's ring of slots holds, twice over.
    for (int i = 0; i < 150000; ++i) {
        const std::string line = std::to_string(i % 900) + ",1,a,b,c,d,\"" + (i < 1000 ? "" : "JOHN ") +
                                 "Smith" + std::to_string(i % 997) +
                                 "\",\"Ann Lee\",\"Oak\",f,March,7,1896,\"Elm\"\n";
        (i < 70000 ? book1 : book2) += line;
    }
    book2 += "999,1,a,b,c,d,\"\",\"\",\"\",f,March,7,1896,\"Last Place\"\n";
    parse({bookOf('1', book1), bookOf('2', book2)});
    ASSERT_EQ(records.count(), 150001u);
    EXPECT_EQ(lists.pages.size(), 901u);
    EXPECT_EQ(lists.pages.entries().back(), "999");
    EXPECT_EQ(lists.fathers.size(), 997u + 997u) << "Smith<n> up to line 999, then Smith, JOHN";
    EXPECT_EQ(lists.places.entries(), (Texts{"Elm", "Last Place"}));
    EXPECT_EQ(lists.mothers.entries(), Texts{"Lee, Ann"});
}

TEST_F(RecordParserTest, BlankLineMidFileGivesARecordWithOnlyTheBook)
{
    parse({bookOf('2', "1,1,a\n\n1,3,c")});
    ASSERT_EQ(records.count(), 3u);
    EXPECT_EQ(fieldsOf(records.at(1)), (Texts{"2", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(lists.pages.entries(), Texts{"1"});
}

TEST_F(RecordParserTest, BooksInOrderEachWithItsNumber)
{
    parse({bookOf('1', "1,1,a\n1,2,b"), bookOf('2', "5,1,c")});
    ASSERT_EQ(records.count(), 3u);
    EXPECT_EQ(records.at(0).book(), "1");
    EXPECT_EQ(records.at(1).lastName(), "b");
    EXPECT_EQ(records.at(2).book(), "2");
    EXPECT_EQ(records.at(2).page(), "5");
}

TEST_F(RecordParserTest, AUtf8BookKeepsEveryCharacterWhole)
{
    const std::string e = "\xC3\xA9"; // e acute
    // 39 letters, an accent and an "x" make a last name of 41 characters, 42 bytes.
    const std::string lastName = std::string(39, 'L') + e + "x";
    parse({bookOf('2',
                  "12,3," + lastName + ",Zo" + e + ",F,W,\"Jos" + e + " Smith Jr" + e + "\",\"Ren" + e +
                      "e Nu\xC3\xB1"
                      "ez\",\"  Mill Cr" +
                      e + "ek  \",Farmer,March,7,1896,Elm,\"\",\"\"",
                  TextEncoding::Utf8)});
    ASSERT_EQ(records.count(), 1u);
    const BirthRecord& record = records.at(0);
    EXPECT_EQ(record.encoding(), TextEncoding::Utf8);
    EXPECT_EQ(record.lastName(), lastName) << "kept whole past its 40 characters";
    EXPECT_EQ(record.firstName(), "Zo" + e);
    EXPECT_EQ(record.father(), "Smith, Jos" + e + ", Jr" + e) << "the character after Jr is taken whole";
    EXPECT_EQ(record.mother(), "Nu\xC3\xB1"
                               "ez, Ren" +
                                   e + "e");
    EXPECT_EQ(record.residence(), "Mill Cr" + e + "ek");
    EXPECT_EQ(lists.residences.encodedEntries(),
              (std::vector<EncodedText>{{"Mill Cr" + e + "ek", TextEncoding::Utf8}}));
}

// Each row is one book; the lines to check come out by kind, with their numbers and details.
TEST_F(RecordParserTest, LinesToCheckComeOutByKind)
{
    using Found = std::vector<std::pair<std::uint32_t, std::uint32_t>>; // line number, detail
    const std::string whole = ",Farmer,March,7,1896,Elm,\"\",\"\"";
    const std::string parents = "1,1,Smith,Ann,F,W,\"John Smith\",\"Mary Smith\",Elm";
    struct Row {
        const char* name;
        std::string lines;
        LineIssue issue;
        Found found;
    };
    const Row rows[] = {
        {"fewer and more than 16 fields",
         parents + whole + "\n1,2,Smith\n" + parents + whole + ",extra\n",
         LineIssue::FieldCount,
         {{2, 3}, {3, 17}}},
        {"a blank line in the middle has no field",
         parents + whole + "\n\n" + parents + whole,
         LineIssue::FieldCount,
         {{2, 0}}},
        {"dates that cannot be read",
         parents + ",Farmer,Mrch,7,1896,Elm,x,y\n" + parents + ",Farmer,March,45,1896,Elm,x,y\n" + parents +
             ",Farmer,March,7,\"\",Elm,x,y\n" + parents + ",Farmer,March,7,????,Elm,x,y",
         LineIssue::BirthDate,
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {"dates written as not known are no fault",
         parents + ",Farmer,Unknown,Unknown,Unknown,Elm,x,y\n" + parents +
             ",Farmer,\"\",\"\",\"\",Elm,x,y\n" + parents + ",Farmer,Sept,14,19--,Elm,x,y\n" + parents +
             ",Farmer,Mar,07*,c1896,Elm,x,y",
         LineIssue::BirthDate,
         {}},
        {"fields longer than they are laid out for",
         "1234,2," + std::string(41, 'L') + ",Ann,F,W,\"John Smith\",\"Mary Smith\",Elm" + whole + "\n" +
             parents + ",Farmer,March,7,1896,Elm,x," + std::string(51, 'n'),
         LineIssue::WideField,
         {{1, 1u << 1 | 1u << 3}, {2, 1u << 16}}},
        {"an unknown date longer than its field is not listed",
         parents + ",Farmer,Unknown,Unknown,Unknown,Elm,x,y",
         LineIssue::WideField,
         {}},
        {"a quote never closed",
         parents + whole + "\n1,2,\"Smith,Ann,F\n1,3,\"Smith\"\"",
         LineIssue::UnclosedQuote,
         {{2, 0}, {3, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PickLists rowLists(collation);
        Records rowRecords;
        std::vector<LineChecks> checks;
        parseBooks({bookOf('1', row.lines)}, rowRecords, rowLists, &checks);
        ASSERT_EQ(checks.size(), 1u);
        Found found;
        for (const CheckedLine& line : checks[0].lines(row.issue).listed)
            found.emplace_back(line.number, line.detail);
        EXPECT_EQ(found, row.found);
        EXPECT_EQ(checks[0].lines(row.issue).total, row.found.size());
    }
}

TEST_F(RecordParserTest, EachBookHasItsOwnLinesToCheck)
{
    std::vector<LineChecks> checks;
    parseBooks({bookOf('1', "1,1,a\n1,2,b"), bookOf('2', "5,1,\"c")}, records, lists, &checks);
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[0].lines(LineIssue::FieldCount).total, 2u);
    EXPECT_EQ(checks[0].lines(LineIssue::UnclosedQuote).total, 0u);
    EXPECT_EQ(checks[1].lines(LineIssue::UnclosedQuote).total, 1u);
    EXPECT_EQ(checks[1].lines(LineIssue::UnclosedQuote).listed.at(0).text, "5,1,\"c");
}

TEST_F(RecordParserTest, BinaryGarbageStillGivesOneRecordPerLine)
{
    std::mt19937 random(1871);
    std::uniform_int_distribution<int> byte(1, 255);
    std::string garbage(64 * 1024, ' ');
    for (char& c : garbage)
        c = static_cast<char>(byte(random));
    const BookText book = bookOf('2', garbage);
    parse({book});
    EXPECT_EQ(records.count(), book.lines.size());
}

TEST_F(RecordParserTest, ParentChoicesMoveAFirstUnknownToTheEnd)
{
    struct Row {
        const char* name;
        std::string lines;
        Texts choices;
    };
    const Row rows[] = {
        {"first entry with Unknown goes last",
         "1,1,a,b,c,d,\"Tom Wilson\"\n1,2,a,b,c,d,Unknown\n1,3,a,b,c,d,\"Al Young\"",
         {"Wilson, Tom", "Young, Al", "Unknown"}},
        {"later entry with Unknown stays",
         "1,1,a,b,c,d,\"Tom Adams\"\n1,2,a,b,c,d,Unknown",
         {"Adams, Tom", "Unknown"}},
        {"lower-case unknown stays first",
         "1,1,a,b,c,d,unknown\n1,2,a,b,c,d,\"Tom Wilson\"",
         {"unknown", "Wilson, Tom"}},
        {"no father gives no choice", "1,1,a,b,c,d,---", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PickLists rowLists(collation);
        Records rowRecords;
        parseBooks({bookOf('1', row.lines)}, rowRecords, rowLists);
        EXPECT_EQ(bytesOf(parentChoices(rowLists.fathers)), row.choices);
    }
}

} // namespace
} // namespace birth
