#include "shared/report/OverviewText.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "OverviewEntries.h"
#include "QtPrinters.h"

namespace birth {
namespace {

using testrecords::EntryRegister;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Book 1: 1871 and 1873, page 002 skipped, line 2 of page 003 twice (the same child);
// book 2: one entry without a readable year.
struct SmallRegister {
    SmallRegister()
    {
        reg.add({.line = "1", .sex = "M", .born = "18710307", .place = "Ashford", .registered = ""});
        reg.add({.page = "003", .line = "2", .lastName = "[Ames]", .born = "18730101", .registered = ""});
        reg.add({.page = "003", .line = "2", .lastName = "Ames", .born = "18730101", .registered = ""});
        reg.add({.book = "2",
                 .line = "1",
                 .firstName = "Eve",
                 .sex = "",
                 .residence = "Dunmore",
                 .born = "Unknown",
                 .registered = ""});
        overview = makeRegisterOverview(reg.records());
        checks = findLinesToCheck(reg.records());
    }

    EntryRegister reg;
    RegisterOverview overview;
    LinesToCheck checks;
};

TEST(OverviewTextTest, ReportsTheTablesOfTheRegisterThenOfEachBook)
{
    const SmallRegister small;
    const QString text =
        registerOverviewText(QStringLiteral("/home/ann/registers"), small.overview, small.checks, kEnglish);
    EXPECT_EQ(
        text.split(QLatin1Char('\n')),
        (QStringList{
            QStringLiteral("Register overview: /home/ann/registers"),
            QStringLiteral("Entries: 4"),
            QString(),
            QStringLiteral("All books"),
            QStringLiteral("Births per year:"),
            QStringLiteral("  1871: 1"),
            QStringLiteral("  1872: 0"),
            QStringLiteral("  1873: 2"),
            QStringLiteral("Years without an entry: 1872"),
            QStringLiteral("Entries without a readable year: 1"),
            QStringLiteral("Births per decade:"),
            QStringLiteral("  Decade             Entries   Boys   Girls   Sex not written"),
            QStringLiteral("  1870-1879                3      1       2                 0"),
            QStringLiteral("  No readable year         1      0       0                 1"),
            QStringLiteral("Places of birth, most frequent first:"),
            QStringLiteral("  Velmora: 3"),
            QStringLiteral("  Ashford: 1"),
            QStringLiteral("Residences, most frequent first:"),
            QStringLiteral("  Velmora: 3"),
            QStringLiteral("  Dunmore: 1"),
            QStringLiteral("Surnames, most frequent first:"),
            QStringLiteral("  Ames: 2"),
            QStringLiteral("  Hale: 2"),
            QString(),
            QStringLiteral("Book 1"),
            QStringLiteral("Entries: 3"),
            QStringLiteral("Years without an entry: 1872"),
            QStringLiteral("Entries without a readable year: 0"),
            QStringLiteral("Births per decade:"),
            QStringLiteral("  Decade      Entries   Boys   Girls   Sex not written"),
            QStringLiteral("  1870-1879         3      1       2                 0"),
            QStringLiteral("Pages: 2, the median page with 2 lines"),
            QStringLiteral("Pages skipped: 2, before page 003, line 2"),
            QStringLiteral("Pages with fewer lines than most: 001 (1 line)"),
            QStringLiteral("Lines skipped:"),
            QStringLiteral("  Page 003: 1, before line 2"),
            QStringLiteral("Lines repeated:"),
            QStringLiteral("  Page 003: line 2, 2 entries"),
            QString(),
            QStringLiteral("Book 2"),
            QStringLiteral("Entries: 1"),
            QStringLiteral("Years without an entry: none"),
            QStringLiteral("Entries without a readable year: 1"),
            QStringLiteral("Births per decade:"),
            QStringLiteral("  Decade             Entries   Boys   Girls   Sex not written"),
            QStringLiteral("  No readable year         1      0       0                 1"),
            QStringLiteral("Pages: 1, the median page with 1 line"),
            QStringLiteral("Pages skipped: none"),
            QStringLiteral("Pages with fewer lines than most: none"),
            QStringLiteral("Lines skipped: none"),
            QStringLiteral("Lines repeated: none"),
            QString(),
            QStringLiteral("Lines to check"),
            QStringLiteral("Likely duplicates: 1"),
            QStringLiteral("  Book 1, page 003, line 2: Ames, Ann; F; January 01 1873; Hale, Tom; Hale, May"),
            QStringLiteral("    The same child as book 1, page 003, line 2"),
            QStringLiteral("Birth dates that cannot be: none"),
            QStringLiteral("Registered before the birth: none"),
            QStringLiteral("Registered years after the birth: none"),
            QStringLiteral("Sex against the first name: none"),
            QStringLiteral("Sex in a form the register does not otherwise use: none"),
            QStringLiteral(
                "Mother younger than 14: not checked, as the parents' own births are not linked yet"),
            QStringLiteral(
                "Mother older than 55: not checked, as the parents' own births are not linked yet"),
            QStringLiteral(
                "Father younger than 14: not checked, as the parents' own births are not linked yet"),
            QString(),
        }));
}

TEST(OverviewTextTest, WritesEachTableAsCsvUnderItsHeader)
{
    const SmallRegister small;
    EXPECT_EQ(registerOverviewCsv(small.overview, small.checks, kEnglish),
              "\xEF\xBB\xBF"
              "Book,Year,Entries\r\n"
              "All,1871,1\r\nAll,1872,0\r\nAll,1873,2\r\n1,1871,1\r\n1,1872,0\r\n1,1873,2\r\n"
              "\r\n"
              "Book,Decade,Entries,Boys,Girls,Sex not written\r\n"
              "All,1870-1879,3,1,2,0\r\nAll,No readable year,1,0,0,1\r\n1,1870-1879,3,1,2,0\r\n"
              "2,No readable year,1,0,0,1\r\n"
              "\r\n"
              "Book,Page,Entries,Fewer lines than most,Lines skipped,Lines repeated\r\n"
              "1,001,1,yes,,\r\n1,003,2,no,1,2 (2)\r\n2,001,1,no,,\r\n"
              "\r\n"
              "Book,Pages skipped from,to,Next page,Next line\r\n"
              "1,2,2,003,2\r\n"
              "\r\n"
              "Book,Place of birth,Entries\r\n"
              "All,Velmora,3\r\nAll,Ashford,1\r\n1,Velmora,2\r\n1,Ashford,1\r\n2,Velmora,1\r\n"
              "\r\n"
              "Book,Residence,Entries\r\n"
              "All,Velmora,3\r\nAll,Dunmore,1\r\n1,Velmora,3\r\n2,Dunmore,1\r\n"
              "\r\n"
              "Book,Surname,Entries\r\n"
              "All,Ames,2\r\nAll,Hale,2\r\n1,Ames,2\r\n1,Hale,1\r\n2,Hale,1\r\n"
              "\r\n"
              "Kind,Book,Page,Line,Text,Why\r\n"
              "Likely duplicates,1,003,2,\"Ames, Ann; F; January 01 1873; Hale, Tom; Hale, May\","
              "\"The same child as book 1, page 003, line 2\"\r\n");
}

} // namespace
} // namespace birth
