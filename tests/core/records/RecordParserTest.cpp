#include "core/records/RecordParser.h"

#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/records/Records.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

using Texts = std::vector<std::string>;

BookText bookOf(char number, const std::string& text)
{
    BookText book;
    book.number = number;
    book.bytes = text;
    book.lines = SplitLines(book.bytes);
    return book;
}

Texts fieldsOf(const BirthRecord& r)
{
    const std::string_view views[] = {
        r.Book.view(),       r.Page.view(),      r.LineNo.view(),     r.LastName.view(),   r.FirstName.view(),
        r.Sex.view(),        r.Color.view(),     r.Father.view(),     r.Mother.view(),     r.Residence.view(),
        r.Occupation.view(), r.BirthDate.view(), r.BirthPlace.view(), r.RecordDate.view(), r.Notes.view()};
    return Texts(std::begin(views), std::end(views));
}

class RecordParserTest : public ::testing::Test {
  protected:
    void parse(const std::vector<BookText>& books) { ParseRecords(books, records, lists); }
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

TEST_F(RecordParserTest, FieldTreatments)
{
    const std::string name45(45, 'L');
    const std::string residence60(60, 'R');
    struct Row {
        const char* name;
        std::string line;
        Texts record;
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
        {"45-character last name cut to 40",
         "1,2," + name45,
         {"1", "1", "2", std::string(40, 'L'), "", "", "", "", "", "", "", "", "", "", ""}},
        {"residence trimmed, then cut to 50",
         "1,2,a,b,c,d,e,f,\"  " + residence60 + "\"",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", std::string(50, 'R'), "", "", "", "", ""}},
        {"page and line number cut to 3",
         "1234,56789",
         {"1", "123", "567", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {"parent written with --- is empty",
         "1,2,a,b,c,d,---,\"Mary ---\",Elm",
         {"1", "1", "2", "a", "b", "c", "d", "", "", "Elm", "", "", "", "", ""}},
        {"failed date is empty and the rest still read",
         "1,2,a,b,c,d,e,f,g,h,March,7,\"\",Elm,x,y",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", "g", "h", "", "Elm", "x", "y"}},
        {"unknown date kept with its blank, cut to 20",
         "1,2,a,b,c,d,e,f,g,h,Unknown,Unknown,Unknown,Elm",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", "g", "h", "Unknown-Unknown-Unkn", "Elm", "", ""}},
        {"starred date keeps its star",
         "1,2,a,b,c,d,e,f,g,h,Mar,07,1896*",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", "g", "h", "18960307*", "", "", ""}},
        {"record date and notes kept as read",
         "1,2,a,b,c,d,e,f,g,h,Mar,7,1896,Elm,\"  May 1 \",\"  note \"",
         {"1", "1", "2", "a", "b", "c", "d", "e", "f", "g", "h", "18960307", "Elm", "  May 1 ", "  note "}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Records rowRecords;
        ParseRecords({bookOf('1', row.line)}, rowRecords, lists);
        ASSERT_EQ(rowRecords.count(), 1u);
        EXPECT_EQ(fieldsOf(rowRecords.at(0)), row.record);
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
    EXPECT_EQ(records.at(0).BirthPlace.view(), "Mill Creek");
    EXPECT_EQ(records.at(1).Father.view(), "SMITH, JOHN");
    EXPECT_EQ(records.at(1).BirthPlace.view(), "");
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
    EXPECT_EQ(records.at(0).Book.view(), "1");
    EXPECT_EQ(records.at(1).LastName.view(), "b");
    EXPECT_EQ(records.at(2).Book.view(), "2");
    EXPECT_EQ(records.at(2).Page.view(), "5");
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
        ParseRecords({bookOf('1', row.lines)}, rowRecords, rowLists);
        EXPECT_EQ(ParentChoices(rowLists.fathers), row.choices);
    }
}

} // namespace
} // namespace birth
