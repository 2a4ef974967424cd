#include "core/export/GedcomWriter.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "RecordMaking.h"
#include "core/export/ExportChunks.h"
#include "core/family/Generations.h"
#include "core/records/Conversions.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

using testrecords::FieldTexts;

class GedcomWriterTest : public testing::Test {
  protected:
    void add(FieldTexts texts, TextEncoding encoding = TextEncoding::Windows1252)
    {
        testrecords::addRecord(m_records, std::move(texts), encoding);
    }

    std::vector<std::string> lines(const ExportProgress& progress = {},
                                   ExportOutcome expected = ExportOutcome::Written)
    {
        std::ostringstream out;
        EXPECT_EQ(writeGedcom(out, testexport::sequenceOf(m_records), testexport::englishTexts(), m_collation,
                              nullptr, progress),
                  expected);
        std::vector<std::string> lines;
        const std::string text = out.str();
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    // The lines of the record that begins "0 @xref@ …", up to the next record.
    std::vector<std::string> recordLines(const std::string& xref)
    {
        const std::vector<std::string> all = lines();
        std::vector<std::string> record;
        bool inside = false;
        for (const std::string& line : all) {
            if (line.starts_with("0 "))
                inside = line.starts_with("0 @" + xref + "@ ");
            if (inside)
                record.push_back(line);
        }
        return record;
    }

    Records m_records;
    Collation m_collation{"en_US"};
};

// Whether `wanted` stand in `lines` in this order, others allowed between them.
testing::AssertionResult holdsInOrder(const std::vector<std::string>& lines,
                                      const std::vector<std::string>& wanted)
{
    auto at = lines.begin();
    for (const std::string& line : wanted) {
        at = std::find(at, lines.end(), line);
        if (at == lines.end())
            return testing::AssertionFailure() << "no \"" << line << "\" in order";
        ++at;
    }
    return testing::AssertionSuccess();
}

bool holdsLineStarting(const std::vector<std::string>& lines, const std::string& start)
{
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.starts_with(start); });
}

TEST_F(GedcomWriterTest, EachRecordToItsChild)
{
    struct Row {
        const char* name;
        FieldTexts fields;
        TextEncoding encoding;
        std::vector<std::string> wanted;
        std::vector<std::string> absent; // no line begins so
    };
    const Row rows[] = {
        {"name, sex, birth with date, place and citation",
         {{RecordField::Book, "2"},
          {RecordField::Page, "001"},
          {RecordField::Line, "14"},
          {RecordField::LastName, "de Witt"},
          {RecordField::FirstName, "Anna"},
          {RecordField::Sex, "F"},
          {RecordField::BirthDate, "18980608"},
          {RecordField::BirthPlace, "Harmony"},
          {RecordField::RecordDate, "6/20/1898"}},
         TextEncoding::Windows1252,
         {"0 @I1@ INDI", "1 NAME Anna /de Witt/", "1 SEX F", "1 BIRT", "2 DATE 8 JUN 1898", "2 PLAC Harmony",
          "2 SOUR @S1@", "3 PAGE Book 2, page 001, line 14", "3 DATA", "4 DATE 20 JUN 1898", "4 TEXT Book: 2",
          "5 CONT Page: 001", "5 CONT Sex: Female", "5 CONT Date of Birth: June 08 1898", "5 CONT Notes:"},
         {"1 FAMC", "1 NOTE", "2 NOTE"}},
        {"male, month and year",
         {{RecordField::Sex, "Male"}, {RecordField::BirthDate, "18960300"}},
         TextEncoding::Windows1252,
         {"1 SEX M", "2 DATE MAR 1896"},
         {}},
        {"sex not given",
         {{RecordField::Sex, "?"}, {RecordField::BirthDate, "18960000"}},
         TextEncoding::Windows1252,
         {"1 SEX U", "2 DATE 1896"},
         {}},
        {"century written in part, its month and day in a note",
         {{RecordField::BirthDate, "00180307 18--"}},
         TextEncoding::Windows1252,
         {"2 DATE BET 1800 AND 1899", "2 NOTE March 07 18--"},
         {}},
        {"nineteen hundreds alone: the range says all",
         {{RecordField::BirthDate, "00000000 19--"}},
         TextEncoding::Windows1252,
         {"2 DATE BET 1900 AND 1999"},
         {"2 NOTE"}},
        {"decade written in three places",
         {{RecordField::BirthDate, "01890307"}},
         TextEncoding::Windows1252,
         {"2 DATE BET 1890 AND 1899", "2 NOTE March 07 189"},
         {}},
        {"a day the month does not have: month and year, the date as written in a note",
         {{RecordField::BirthDate, "19830431"}},
         TextEncoding::Windows1252,
         {"2 DATE APR 1983", "2 NOTE April 31 1983"},
         {}},
        {"no year: the date as written in a note",
         {{RecordField::BirthDate, "00000914"}},
         TextEncoding::Windows1252,
         {"1 BIRT", "2 NOTE September 14"},
         {"2 DATE"}},
        {"an inner digit unreadable: no range, a note",
         {{RecordField::BirthDate, "01870307 18?7"}},
         TextEncoding::Windows1252,
         {"1 BIRT", "2 NOTE March 07 18?7"},
         {"2 DATE"}},
        {"Unknown: neither date nor note",
         {{RecordField::BirthDate, "Unknown-Unknown-Unknown"}},
         TextEncoding::Windows1252,
         {"1 BIRT"},
         {"2 DATE", "2 NOTE"}},
        {"a date of nothing shown: no empty note",
         {{RecordField::BirthDate, "00000000"}},
         TextEncoding::Windows1252,
         {"1 BIRT"},
         {"2 DATE", "2 NOTE"}},
        {"no date at all: neither date nor note",
         {{RecordField::BirthDate, ""}},
         TextEncoding::Windows1252,
         {"1 BIRT"},
         {"2 DATE", "2 NOTE"}},
        {"notes on the child",
         {{RecordField::Notes, "twin of Mary"}},
         TextEncoding::Windows1252,
         {"5 CONT Notes: twin of Mary", "1 NOTE twin of Mary"},
         {}},
        {"Windows-1252 name in UTF-8",
         {{RecordField::LastName, "Nu\xF1"
                                  "ez"},
          {RecordField::FirstName, "Ren\xE9"}},
         TextEncoding::Windows1252,
         {"1 NAME Ren\xC3\xA9 /Nu\xC3\xB1"
          "ez/"},
         {}},
        {"UTF-8 name as written",
         {{RecordField::LastName, "N\xC3\xBA\xC3\xB1"
                                  "ez"}},
         TextEncoding::Utf8,
         {"1 NAME /N\xC3\xBA\xC3\xB1"
          "ez/"},
         {}},
        {"values a spreadsheet would run stay as written",
         {{RecordField::LastName, "=HYPERLINK(\"x\")"},
          {RecordField::FirstName, "+Ann"},
          {RecordField::BirthPlace, "@home"},
          {RecordField::Notes, "-5"}},
         TextEncoding::Windows1252,
         {"1 NAME +Ann /=HYPERLINK(\"x\")/", "2 PLAC @@home", "5 CONT Notes: -5", "1 NOTE -5"},
         {}},
        {"a parent known: a family",
         {{RecordField::Father, "Smith, John"}},
         TextEncoding::Windows1252,
         {"1 FAMC @F1@"},
         {}},
        {"parents unknown: no family",
         {{RecordField::Father, "Unknown"}, {RecordField::Mother, "---"}},
         TextEncoding::Windows1252,
         {},
         {"1 FAMC"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_records.clear();
        add(row.fields, row.encoding);
        const std::vector<std::string> child = recordLines("I1");
        EXPECT_TRUE(holdsInOrder(child, row.wanted));
        for (const std::string& start : row.absent)
            EXPECT_FALSE(holdsLineStarting(child, start)) << start;
    }
}

TEST_F(GedcomWriterTest, FileHasHeadSourcesSubmitterAndTrailer)
{
    add({{RecordField::Book, "1"}});
    add({{RecordField::Book, "2"}});
    add({{RecordField::Book, "1"}});
    const std::vector<std::string> all = lines();
    EXPECT_TRUE(
        holdsInOrder(all, {"0 HEAD", "1 SOUR QUORVEL_BIRTH_RECORDS", "1 SUBM @U1@", "1 GEDC", "2 VERS 5.5.1",
                           "2 FORM LINEAGE-LINKED", "1 CHAR UTF-8", "0 @S1@ SOUR",
                           "1 TITL Quorvel County Birth Records - Elvandria, Book 1", "0 @S2@ SOUR",
                           "1 TITL Quorvel County Birth Records - Elvandria, Book 2", "0 @U1@ SUBM"}));
    EXPECT_EQ(all.back(), "0 TRLR");
    EXPECT_TRUE(holdsInOrder(all, {"0 @U1@ SUBM", "1 NAME Quorvel County Birth Records - Elvandria"}));
    EXPECT_FALSE(holdsLineStarting(all, "1 REPO") || holdsLineStarting(all, "1 PUBL"));
    EXPECT_TRUE(holdsInOrder(recordLines("I3"), {"2 SOUR @S1@"}));
}

// The register's own title names its sources and the submitter; the program that
// wrote the file keeps its name in the header.
TEST_F(GedcomWriterTest, TheRegistersTitleRepositoryAndPlaceNameItsSources)
{
    add({{RecordField::Book, "1"}});
    add({{RecordField::Book, "2"}});
    ExportTexts texts = testexport::englishTexts();
    texts.title = "Midsomer Norton, St John the Baptist, baptisms 1697\xE2\x80\x93"
                  "1912";
    texts.repository = "Somerset Heritage Centre";
    texts.place = "Midsomer Norton, Somerset";
    std::ostringstream out;
    ASSERT_EQ(writeGedcom(out, testexport::sequenceOf(m_records), texts, m_collation),
              ExportOutcome::Written);
    const std::string file = out.str();
    EXPECT_NE(
        file.find("1 SOUR QUORVEL_BIRTH_RECORDS\r\n2 NAME Quorvel County Birth Records - Elvandria\r\n"),
        std::string::npos);
    EXPECT_NE(file.find("0 @S1@ SOUR\r\n1 TITL " + texts.title +
                        ", Book 1\r\n1 PUBL Midsomer Norton, "
                        "Somerset\r\n1 REPO @R1@\r\n0 @S2@ SOUR\r\n1 TITL " +
                        texts.title +
                        ", Book 2\r\n1 PUBL Midsomer Norton, Somerset\r\n1 REPO @R1@\r\n"
                        "0 @R1@ REPO\r\n1 NAME Somerset Heritage Centre\r\n0 @U1@ SUBM\r\n1 NAME " +
                        texts.title + "\r\n0 TRLR\r\n"),
              std::string::npos)
        << file;
}

TEST_F(GedcomWriterTest, FamilyOfSeveralChildrenInBirthOrder)
{
    const auto child = [this](const char* first, const char* father, const char* mother, const char* born,
                              const char* occupation, const char* residence) {
        add({{RecordField::FirstName, first},
             {RecordField::LastName, "Ashwell"},
             {RecordField::Father, father},
             {RecordField::Mother, mother},
             {RecordField::BirthDate, born},
             {RecordField::Occupation, occupation},
             {RecordField::Residence, residence}});
    };
    // The names as the first birth spells them.
    child("Anna", "ASHWELL, JOHN, JR.", "ashwell, sarah  (penhale)", "18980608", "Farmer", "Oak Hill");
    child("Ben", "Ashwell, John, Jr.", "Ashwell, Sarah  (Penhale)", "18920101", "Farmer", "Oak Hill");
    child("Carl", "Ashwell, John, Jr.", "Ashwell, Sarah  (Penhale)", "18950305", "Miller", "Elk Township");
    // The same father with another mother: another family, and another man.
    child("Dora", "Ashwell, John, Jr.", "Ashwell, Mary", "19000101", "Farmer", "Oak Hill");

    const std::vector<std::string> all = lines();
    const auto familyOf = [&](const std::string& xref) {
        const std::vector<std::string> record = recordLines(xref);
        const auto famc =
            std::ranges::find_if(record, [](const std::string& l) { return l.starts_with("1 FAMC "); });
        return famc == record.end() ? std::string() : famc->substr(8, famc->size() - 9);
    };
    const std::string sarahs = familyOf("I1");
    ASSERT_FALSE(sarahs.empty());
    EXPECT_EQ(familyOf("I2"), sarahs);
    EXPECT_EQ(familyOf("I3"), sarahs);
    const std::string marys = familyOf("I4");
    EXPECT_NE(marys, sarahs);

    const std::string husband = "H" + sarahs.substr(1);
    const std::string wife = "W" + sarahs.substr(1);
    EXPECT_EQ(recordLines(sarahs),
              (std::vector<std::string>{"0 @" + sarahs + "@ FAM", "1 HUSB @" + husband + "@",
                                        "1 WIFE @" + wife + "@", "1 CHIL @I2@", "1 CHIL @I3@", "1 CHIL @I1@",
                                        "1 RESI", "2 PLAC Oak Hill", "1 RESI", "2 PLAC Elk Township"}));
    EXPECT_EQ(
        recordLines(husband),
        (std::vector<std::string>{"0 @" + husband + "@ INDI", "1 NAME John /Ashwell/ Jr.", "2 NSFX Jr.",
                                  "1 SEX M", "1 OCCU Farmer", "1 OCCU Miller", "1 FAMS @" + sarahs + "@"}));
    EXPECT_EQ(recordLines(wife), (std::vector<std::string>{"0 @" + wife + "@ INDI", "1 NAME Sarah /Penhale/",
                                                           "1 NAME Sarah /Ashwell/", "2 TYPE married",
                                                           "1 SEX F", "1 FAMS @" + sarahs + "@"}));
    EXPECT_TRUE(holdsInOrder(recordLines("W" + marys.substr(1)), {"1 NAME Mary /Ashwell/", "1 SEX F"}));
    EXPECT_TRUE(holdsInOrder(recordLines("H" + marys.substr(1)),
                             {"1 NAME John /Ashwell/ Jr.", "1 FAMS @" + marys + "@"}));
}

// A "/" inside a name would end its surname early: on the NAME line it is U+2044, the
// given name and surname follow as they are. Each name the file writes, up to its sex.
TEST_F(GedcomWriterTest, ASlashInANameNeverEndsTheSurname)
{
    const std::string slash = "\xE2\x81\x84";
    struct Row {
        const char* name;
        FieldTexts fields;
        std::string xref;
        std::vector<std::string> nameLines;
    };
    const Row rows[] = {
        {"child's surname",
         {{RecordField::FirstName, "John"}, {RecordField::LastName, "Smith/Smyth"}},
         "I1",
         {"1 NAME John /Smith" + slash + "Smyth/", "2 SURN Smith/Smyth"}},
        {"child's given name, in Windows-1252",
         {{RecordField::FirstName, "Ren\xE9/Jack"}, {RecordField::LastName, "Smith"}},
         "I1",
         {"1 NAME Ren\xC3\xA9" + slash + "Jack /Smith/", "2 GIVN Ren\xC3\xA9/Jack"}},
        {"child's surname holding a comma, which would part a piece in two",
         {{RecordField::LastName, "Smith/Smyth, Jones"}},
         "I1",
         {"1 NAME /Smith" + slash + "Smyth, Jones/"}},
        {"father's given name, surname and suffix",
         {{RecordField::Father, "Smith/Smyth, John/Jack, Jr/"}},
         "H1",
         {"1 NAME John" + slash + "Jack /Smith" + slash + "Smyth/ Jr" + slash, "2 GIVN John/Jack",
          "2 SURN Smith/Smyth"}},
        {"mother's birth and married surnames",
         {{RecordField::Mother, "Ashwell/Ashwel, Sarah  (Penhale/Penhall)"}},
         "W1",
         {"1 NAME Sarah /Penhale" + slash + "Penhall/", "2 SURN Penhale/Penhall",
          "1 NAME Sarah /Ashwell" + slash + "Ashwel/", "2 TYPE married", "2 SURN Ashwell/Ashwel"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_records.clear();
        add(row.fields);
        const std::vector<std::string> record = recordLines(row.xref);
        const auto name = std::ranges::find(record, row.nameLines.front());
        const auto sex =
            std::find_if(name, record.end(), [](const std::string& l) { return l.starts_with("1 SEX"); });
        EXPECT_EQ(std::vector<std::string>(name, sex), row.nameLines);
    }
}

// A parent's name as the clerk wrote it, through the record's conversion, to its
// record's lines between INDI and FAMS: a generation suffix is never the surname, a
// mother's parentheses give her birth surname or a note.
TEST_F(GedcomWriterTest, ParentsNamedAsWritten)
{
    struct Row {
        const char* name;
        RecordField parent;
        const char* written;
        std::vector<std::string> lines;
    };
    const RecordField father = RecordField::Father;
    const RecordField mother = RecordField::Mother;
    const std::vector<std::string> bornPenhale = {"1 NAME Sarah /Penhale/", "1 NAME Sarah /Ashwell/",
                                                  "2 TYPE married", "1 SEX F"};
    const Row rows[] = {
        {"roman numeral",
         father,
         "William Jefferson Blythe II",
         {"1 NAME William Jefferson /Blythe/ II", "2 NSFX II", "1 SEX M"}},
        {"upper-case JNR",
         father,
         "George HARRIS JNR",
         {"1 NAME George /HARRIS/ JNR", "2 NSFX JNR", "1 SEX M"}},
        {"Jr. after a comma",
         father,
         "John Smith, Jr.",
         {"1 NAME John /Smith/ Jr.", "2 NSFX Jr.", "1 SEX M"}},
        {"surname and suffix only", father, "Smith II", {"1 NAME /Smith/ II", "2 NSFX II", "1 SEX M"}},
        {"particles", father, "Jan van der Berg", {"1 NAME Jan /van der Berg/", "1 SEX M"}},
        {"father's parenthesis",
         father,
         "John (Penhale) Smith",
         {"1 NAME John /Smith/", "1 SEX M", "1 NOTE Penhale"}},
        {"birth surname", mother, "Sarah (Penhale) Ashwell", bornPenhale},
        {"nee", mother, "Sarah Ashwell (nee Penhale)", bornPenhale},
        {"accented nee in Windows-1252", mother,
         "Sarah (N\xE9"
         "e Penhale) Ashwell",
         bornPenhale},
        {"born", mother, "Sarah (born Penhale) Ashwell", bornPenhale},
        {"birth surname without a married one",
         mother,
         "Sarah (Penhale)",
         {"1 NAME Sarah /Penhale/", "1 SEX F"}},
        {"particles in both surnames",
         mother,
         "Maria (de Lopez) de la Cruz",
         {"1 NAME Maria /de Lopez/", "1 NAME Maria /de la Cruz/", "2 TYPE married", "1 SEX F"}},
        {"a word", mother, "Sarah (widow) Ashwell", {"1 NAME Sarah /Ashwell/", "1 SEX F", "1 NOTE widow"}},
        {"a register word with a capital",
         mother,
         "Sarah Ashwell (Dec'd)",
         {"1 NAME Sarah /Ashwell/", "1 SEX F", "1 NOTE Dec'd"}},
        {"a nickname in quotes",
         mother,
         "Sarah (\"Sally\") Ashwell",
         {"1 NAME Sarah /Ashwell/", "1 SEX F", "1 NOTE \"Sally\""}},
        {"born in a year",
         mother,
         "Sarah (born 1850) Ashwell",
         {"1 NAME Sarah /Ashwell/", "1 SEX F", "1 NOTE born 1850"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_records.clear();
        add({{row.parent, normalizeParentName(row.written)}});
        const std::vector<std::string> record = recordLines(row.parent == father ? "H1" : "W1");
        ASSERT_GE(record.size(), 2U);
        EXPECT_EQ(std::vector<std::string>(record.begin() + 1, record.end() - 1), row.lines);
    }
}

// Dates of eight digits and of other forms, as their texts order them; twins as given.
TEST_F(GedcomWriterTest, ChildrenInBirthOrder)
{
    struct Row {
        const char* name;
        std::vector<const char*> born; // of I1, I2, ...
        std::vector<std::string> children;
    };
    const Row rows[] = {
        {"every date form",
         {"18980608", "18960300*", "18960300", "", "18980608", "Unknown"},
         {"1 CHIL @I4@", "1 CHIL @I3@", "1 CHIL @I2@", "1 CHIL @I1@", "1 CHIL @I5@", "1 CHIL @I6@"}},
        {"two children, the later first", {"18980608", "18960101"}, {"1 CHIL @I2@", "1 CHIL @I1@"}},
        {"two of another form, the later first", {"Unknown", "18960101*"}, {"1 CHIL @I2@", "1 CHIL @I1@"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_records.clear();
        for (const char* born : row.born)
            add({{RecordField::Father, "Hale, John"},
                 {RecordField::Mother, "Hale, Ruth"},
                 {RecordField::BirthDate, born}});
        EXPECT_TRUE(holdsInOrder(recordLines("F1"), row.children));
    }
}

// Numbered as their first children come, across the chunks the export is made in: the
// children of 1500 pairs of parents, twice over.
TEST_F(GedcomWriterTest, FamiliesAreNumberedAsTheirFirstChildrenCome)
{
    constexpr int kPairs = 1500;
    for (int i = 0; i < 2 * kPairs; ++i) {
        const std::string pair = std::to_string((i * 7) % kPairs);
        add({{RecordField::Father, "Hale, John " + pair}, {RecordField::Mother, "Hale, Ruth " + pair}});
    }
    std::vector<std::string> familyOfChild;
    for (const std::string& line : lines()) {
        if (line.starts_with("0 @I"))
            familyOfChild.emplace_back();
        else if (line.starts_with("1 FAMC "))
            familyOfChild.back() = line.substr(7);
    }
    ASSERT_EQ(familyOfChild.size(), 2u * kPairs);
    for (int i = 0; i < kPairs; ++i) {
        EXPECT_EQ(familyOfChild[i], "@F" + std::to_string(i + 1) + "@") << i;
        EXPECT_EQ(familyOfChild[i + kPairs], familyOfChild[i]) << i;
    }
}

TEST_F(GedcomWriterTest, OneKnownParentMakesAFamilyWithoutTheOther)
{
    add({{RecordField::Father, "---"}, {RecordField::Mother, "Hale, Ruth"}});
    EXPECT_TRUE(holdsInOrder(recordLines("F1"), {"0 @F1@ FAM", "1 WIFE @W1@", "1 CHIL @I1@"}));
    EXPECT_FALSE(holdsLineStarting(lines(), "1 HUSB"));
    EXPECT_TRUE(recordLines("H1").empty());
}

// With generations a parent linked to their own birth is that record's person, and a
// parent written apart names the records that may be theirs. Each register is a few
// records of book 1, page 001, one a line; each row checks whole records.
TEST(GedcomGenerationsTest, ALinkedParentIsThePersonOfTheirOwnBirth)
{
    struct Entry {
        const char* last;
        const char* first;
        const char* sex;
        const char* father;
        const char* mother;
        const char* born;
        const char* occupation = "";
    };
    struct Row {
        const char* name;
        std::vector<Entry> entries;
        std::size_t exported;                                    // the first so many, in their order
        std::map<std::string, std::vector<std::string>> records; // by xref, without the citation's lines
    };
    const Row rows[] = {
        {"a father born here: one person, his occupation with him, the family points to him",
         {{"Smith", "John", "M", "---", "---", "18600101"},
          {"Smith", "Anna", "F", "Smith, John", "Smith, Mary", "18900101", "Farmer"}},
         2,
         {{"I1",
           {"0 @I1@ INDI", "1 NAME John /Smith/", "1 SEX M", "1 BIRT", "2 DATE 1 JAN 1860", "2 SOUR @S1@",
            "1 OCCU Farmer", "1 FAMS @F1@"}},
          {"F1", {"0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @W1@", "1 CHIL @I2@"}},
          {"H1", {}}}},
        {"a mother by her birth surname: her married name with her, her own parents' family",
         {{"Penhale", "Sarah", "F", "Penhale, Adam", "Penhale, Ruth", "18650101"},
          {"Ashwell", "Ben", "M", "Ashwell, John", "Ashwell, Sarah (Penhale)", "18900101"},
          {"Ashwell", "Cora", "F", "Ashwell, John", "Ashwell, Sarah (Penhale)", "18920101"}},
         3,
         {{"I1",
           {"0 @I1@ INDI", "1 NAME Sarah /Penhale/", "1 NAME Sarah /Ashwell/", "2 TYPE married", "1 SEX F",
            "1 BIRT", "2 DATE 1 JAN 1865", "2 SOUR @S1@", "1 FAMC @F1@", "1 FAMS @F2@"}},
          {"F2", {"0 @F2@ FAM", "1 HUSB @H2@", "1 WIFE @I1@", "1 CHIL @I2@", "1 CHIL @I3@"}},
          {"W2", {}}}},
        {"a parent without a written sex takes the part's",
         {{"Smith", "John", "", "---", "---", "18600101"},
          {"Smith", "Anna", "F", "Smith, John", "---", "18900101"}},
         2,
         {{"I1",
           {"0 @I1@ INDI", "1 NAME John /Smith/", "1 SEX M", "1 BIRT", "2 DATE 1 JAN 1860", "2 SOUR @S1@",
            "1 FAMS @F1@"}}}},
        {"two records fit: the father apart, with both named",
         {{"Smith", "John", "M", "---", "---", "18600101"},
          {"Smith", "John", "M", "---", "---", "18620101"},
          {"Smith", "Anna", "F", "Smith, John", "---", "18900101"}},
         3,
         {{"H1",
           {"0 @H1@ INDI", "1 NAME John /Smith/", "1 SEX M",
            "1 NOTE Possible own birth records: Book 1, page 001, line 1; Book 1, page 001, line 2",
            "1 FAMS @F1@"}},
          {"F1", {"0 @F1@ FAM", "1 HUSB @H1@", "1 CHIL @I3@"}}}},
        {"the father's own record left out of the export: apart, with it named",
         {{"Smith", "Anna", "F", "Smith, John", "---", "18900101"},
          {"Smith", "John", "M", "---", "---", "18600101"}},
         1,
         {{"H1",
           {"0 @H1@ INDI", "1 NAME John /Smith/", "1 SEX M",
            "1 NOTE Own birth record: Book 1, page 001, line 2", "1 FAMS @F1@"}},
          {"F1", {"0 @F1@ FAM", "1 HUSB @H1@", "1 CHIL @I1@"}}}},
        {"a mother written without her birth surname is never linked",
         {{"Smith", "Mary", "F", "---", "---", "18650101"},
          {"Smith", "Anna", "F", "---", "Smith, Mary", "18900101"}},
         2,
         {{"W1", {"0 @W1@ INDI", "1 NAME Mary /Smith/", "1 SEX F", "1 FAMS @F1@"}},
          {"I1",
           {"0 @I1@ INDI", "1 NAME Mary /Smith/", "1 SEX F", "1 BIRT", "2 DATE 1 JAN 1865", "2 SOUR @S1@"}}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Records records;
        for (std::size_t line = 0; line < row.entries.size(); ++line) {
            const Entry& entry = row.entries[line];
            const std::string number = std::to_string(line + 1);
            testrecords::addRecord(records, {{RecordField::Book, "1"},
                                             {RecordField::Page, "001"},
                                             {RecordField::Line, number},
                                             {RecordField::LastName, entry.last},
                                             {RecordField::FirstName, entry.first},
                                             {RecordField::Sex, entry.sex},
                                             {RecordField::Father, entry.father},
                                             {RecordField::Mother, entry.mother},
                                             {RecordField::BirthDate, entry.born},
                                             {RecordField::Occupation, entry.occupation}});
        }
        const Generations generations(records.order(), "en_US");
        const ExportLinks links{generations, records};
        std::ostringstream out;
        ASSERT_EQ(writeGedcom(out, records.order().first(row.exported), testexport::englishTexts(),
                              Collation("en_US"), &links),
                  ExportOutcome::Written);
        // Each record's lines but those of its citation, level 3 and below.
        std::map<std::string, std::vector<std::string>> written;
        std::vector<std::string>* record = nullptr;
        const std::string text = out.str();
        for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos;
             start = end + 2) {
            const std::string line = text.substr(start, end - start);
            if (line.starts_with("0 @"))
                record = &written[line.substr(3, line.find('@', 3) - 3)];
            if (record && line.front() < '3')
                record->push_back(line);
        }
        for (const auto& [xref, lines] : row.records) {
            const auto found = written.find(xref);
            EXPECT_EQ(found == written.end() ? std::vector<std::string>() : found->second, lines) << xref;
        }
    }
}

TEST_F(GedcomWriterTest, CancelStopsTheWriting)
{
    for (int i = 0; i < 3000; ++i)
        add({{RecordField::FirstName, "Anna"}});
    std::vector<std::size_t> told;
    const std::vector<std::string> written = lines(
        [&](std::size_t done, std::size_t total) {
            told.push_back(done);
            EXPECT_EQ(total, 6000u); // the children, then the families, each half
            return done < 2000;
        },
        ExportOutcome::Cancelled);
    // Told after each chunk, until the first at or past 2000.
    std::vector<std::size_t> expected{0};
    while (expected.back() < 2000)
        expected.push_back(expected.back() + kItemsPerChunk);
    EXPECT_EQ(told, expected);
    EXPECT_NE(written.back(), "0 TRLR");
}

} // namespace
} // namespace birth
