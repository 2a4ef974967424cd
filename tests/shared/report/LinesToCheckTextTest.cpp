#include "shared/report/LinesToCheckText.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "OverviewEntries.h"
#include "QtPrinters.h"

namespace birth {
namespace {

using testrecords::EntryRegister;

const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

TEST(LinesToCheckTextTest, SaysWhyEachKindOfLineIsListed)
{
    EntryRegister reg;
    const BirthRecord* first = reg.add({.page = "002", .line = "4"});
    const BirthRecord* parent = reg.add({.book = "2", .page = "010", .line = "7"});
    LinesToCheck checks;
    checks.firstSpanYear = 1871;
    checks.lastSpanYear = 1899;
    struct Row {
        const char* name;
        LineToCheck line;
        QString reason;
    };
    const Row rows[] = {
        {"a duplicate names the first entry",
         {CheckKind::LikelyDuplicate, first, first},
         QStringLiteral("The same child as book 1, page 002, line 4")},
        {"a day the month lacks",
         {CheckKind::ImpossibleBirthDate, first, nullptr, DateFault::DayNotInMonth},
         QStringLiteral("The month has no such day")},
        {"a year outside the span names the span",
         {CheckKind::ImpossibleBirthDate, first, nullptr, DateFault::YearOutsideSpan},
         QStringLiteral("Outside the register's years, 1871 to 1899")},
        {"registered before",
         {CheckKind::RegisteredBeforeBirth, first},
         QStringLiteral("Registered before the birth")},
        {"registered late counts the years",
         {CheckKind::RegisteredLate, first, nullptr, DateFault::DayNotInMonth, 1200},
         QStringLiteral("Registered 1,200 years after the birth")},
        {"a first name's usage",
         {CheckKind::SexAgainstFirstName, first, nullptr, DateFault::DayNotInMonth, 250, 249},
         QStringLiteral("249 of the 250 entries of this first name have the other sex")},
        {"a form of one entry",
         {CheckKind::UnusualSexForm, first, nullptr, DateFault::DayNotInMonth, 1},
         QStringLiteral("No other entry writes the sex so")},
        {"a form of a few entries",
         {CheckKind::UnusualSexForm, first, nullptr, DateFault::DayNotInMonth, 3},
         QStringLiteral("Only 3 entries write the sex so")},
        {"a young mother with her own birth",
         {CheckKind::YoungMother, first, parent, DateFault::DayNotInMonth, 11},
         QStringLiteral("The mother, born at book 2, page 010, line 7, was 11 years old at the birth")},
        {"an old mother",
         {CheckKind::OldMother, first, nullptr, DateFault::DayNotInMonth, 58},
         QStringLiteral("The mother was 58 years old at the birth")},
        {"a young father",
         {CheckKind::YoungFather, first, parent, DateFault::DayNotInMonth, 12},
         QStringLiteral("The father, born at book 2, page 010, line 7, was 12 years old at the birth")},
    };
    for (const Row& row : rows)
        EXPECT_EQ(reasonOf(row.line, checks, kEnglish), row.reason) << row.name;
}

TEST(LinesToCheckTextTest, ListsEachKindWithItsCountAndItsLinesAsTextAndCsv)
{
    EntryRegister reg;
    const BirthRecord* first = reg.add({.page = "002", .line = "4"});
    const BirthRecord* second = reg.add({.page = "003", .line = "12", .born = "18800230"});
    const BirthRecord* third =
        reg.add({.page = "003", .line = "13", .firstName = "", .sex = "Fem", .father = "", .registered = ""});
    LinesToCheck checks;
    checks.lines = {{CheckKind::LikelyDuplicate, second, first},
                    {CheckKind::ImpossibleBirthDate, second, nullptr, DateFault::DayNotInMonth},
                    {CheckKind::UnusualSexForm, third, nullptr, DateFault::DayNotInMonth, 1},
                    {CheckKind::UnusualSexForm, first, nullptr, DateFault::DayNotInMonth, 1}};
    checks.counts[static_cast<std::size_t>(CheckKind::LikelyDuplicate)] = 1;
    checks.counts[static_cast<std::size_t>(CheckKind::ImpossibleBirthDate)] = 1;
    checks.counts[static_cast<std::size_t>(CheckKind::UnusualSexForm)] = 2;
    checks.parentAgesChecked = true;

    EXPECT_EQ(
        linesToCheckSection(checks, kEnglish, 1),
        (QStringList{
            QStringLiteral("Likely duplicates: 1"),
            QStringLiteral("  Book 1, page 003, line 12: Hale, Ann; F; February 30 1880; Hale, Tom; Hale, "
                           "May; 3/20/1880"),
            QStringLiteral("    The same child as book 1, page 002, line 4"),
            QStringLiteral("Birth dates that cannot be: 1"),
            QStringLiteral("  Book 1, page 003, line 12: Hale, Ann; F; February 30 1880; Hale, Tom; Hale, "
                           "May; 3/20/1880"),
            QStringLiteral("    The month has no such day"),
            QStringLiteral("Registered before the birth: none"),
            QStringLiteral("Registered years after the birth: none"),
            QStringLiteral("Sex against the first name: none"),
            QStringLiteral("Sex in a form the register does not otherwise use: 2, the first 1 listed"),
            QStringLiteral("  Book 1, page 003, line 13: Hale; Fem; March 07 1880; Hale, May"),
            QStringLiteral("    No other entry writes the sex so"),
            QStringLiteral("Mother younger than 14: none"),
            QStringLiteral("Mother older than 55: none"),
            QStringLiteral("Father younger than 14: none"),
        }));
    EXPECT_EQ(
        linesToCheckCsv(checks, kEnglish),
        "Kind,Book,Page,Line,Text,Why\r\n"
        "Likely duplicates,1,003,12,\"Hale, Ann; F; February 30 1880; Hale, Tom; Hale, May; 3/20/1880\","
        "\"The same child as book 1, page 002, line 4\"\r\n"
        "Birth dates that cannot be,1,003,12,\"Hale, Ann; F; February 30 1880; Hale, Tom; Hale, May; "
        "3/20/1880\",The month has no such day\r\n"
        "Sex in a form the register does not otherwise use,1,003,13,\"Hale; Fem; March 07 1880; Hale, "
        "May\",No other entry writes the sex so\r\n"
        "Sex in a form the register does not otherwise use,1,002,4,\"Hale, Ann; F; March 07 1880; Hale, "
        "Tom; Hale, May; 3/20/1880\",No other entry writes the sex so\r\n");
}

} // namespace
} // namespace birth
