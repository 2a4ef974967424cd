#include <QLocale>
#include <gtest/gtest.h>

#include "shared/text/DisplayText.h"

namespace birth {
namespace {

TEST(RecordCounter, NumbersAreGroupedAndRightAlignedInSix)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(recordCounterText(english, 0, 3456), QStringLiteral("Record #      1 of  3,456"));
    EXPECT_EQ(recordCounterText(english, 0, 87), QStringLiteral("Record #      1 of     87"));
    EXPECT_EQ(recordCounterText(english, 12344, 12345), QStringLiteral("Record # 12,345 of 12,345"));
    EXPECT_EQ(recordCounterText(english, 0, 1234567), QStringLiteral("Record #      1 of 1,234,567"));
    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(recordCounterText(german, 999, 3456), QStringLiteral("Record #  1.000 of  3.456"));
}

TEST(SexText, OnlyCapitalFAndMAreSpelledOut)
{
    const std::pair<const char*, const char*> rows[] = {
        {"F", "Female"}, {"Female", "Female"}, {"M", "Male"}, {"Mx", "Male"}, {"f", "f"},
        {"", ""},        {"U", "U"},
    };
    for (const auto& [stored, shown] : rows)
        EXPECT_EQ(sexText(QString::fromLatin1(stored)), QString::fromLatin1(shown)) << stored;
}

TEST(MonthNames, ComeFromTheLocale)
{
    EXPECT_EQ(localeMonthNames(QLocale(QLocale::English))[2], u"March");
    EXPECT_EQ(localeMonthNames(QLocale(QLocale::German))[2], u"März");
}

} // namespace
} // namespace birth
