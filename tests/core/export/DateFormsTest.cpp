#include "core/export/DateForms.h"

#include <gtest/gtest.h>

#include "EnglishTexts.h"

namespace birth {
namespace {

TEST(DateForms, EveryStoredBirthDateInEachForm)
{
    using enum GedcomDateFit;
    struct Row {
        const char* name;
        KeptBirthDate kept;
        const char* gedcom;
        GedcomDateFit fit;
        const char* iso;
        std::u16string citation;
    };
    const Row rows[] = {
        {"day, month and year", {"18980608"}, "8 JUN 1898", Whole, "1898-06-08", u"8 June 1898"},
        {"month and year", {"18960300"}, "MAR 1896", Whole, "1896-03", u"March 1896"},
        {"year alone", {"18960000"}, "1896", Whole, "1896", u"1896"},
        {"a day without its month gives the year", {"18960007"}, "1896", Whole, "1896", u"1896"},
        {"a star changes nothing", {"18900101*"}, "1 JAN 1890", Whole, "1890-01-01", u"1 January 1890"},
        {"a day the month does not have", {"19830431"}, "APR 1983", Partial, "1983-04", u"April 1983"},
        {"February 29 in a year not leap", {"19000229"}, "FEB 1900", Partial, "1900-02", u"February 1900"},
        {"February 29 in a leap year", {"20000229"}, "29 FEB 2000", Whole, "2000-02-29", u"29 February 2000"},
        {"century written in part", {"00180307", "18--"}, "BET 1800 AND 1899", Partial, "", u"7 March 18--"},
        {"century alone", {"00180000", "18--"}, "BET 1800 AND 1899", Whole, "", u"18--"},
        {"century of year 0 keeps it",
         {"00000914", "19--"},
         "BET 1900 AND 1999",
         Partial,
         "",
         u"14 September 19--"},
        {"inner digit written in part is no range", {"01870307", "18?7"}, "", None, "", u"7 March 18?7"},
        {"decade written in three places", {"01890307"}, "BET 1890 AND 1899", Partial, "", u"7 March"},
        {"no year", {"00000914"}, "", None, "", u"14 September"},
        {"a year wrapped round says none", {"55310307", "-5"}, "", None, "", u"7 March -5"},
        {"a two-digit year says no century", {"00960307"}, "", None, "", u"7 March"},
        {"unknown", {"Unknown-Unknown-Unknown "}, "", None, "", u""},
        {"empty", {""}, "", None, "", u""},
    };
    const MonthNames months = testexport::englishTexts().months;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string gedcom;
        EXPECT_EQ(appendGedcomBirthDate(row.kept, gedcom), row.fit);
        EXPECT_EQ(gedcom, row.gedcom);
        EXPECT_EQ(isoBirthDate(row.kept), row.iso);
        EXPECT_EQ(citationDate(row.kept, months), row.citation);
    }
}

TEST(DateForms, RecordDatesWrittenMonthDayYear)
{
    struct Row {
        const char* name;
        const char* written;
        const char* gedcom;
    };
    const Row rows[] = {
        {"one-digit month and day", "1/7/1871", "7 JAN 1871"},
        {"two-digit month and day", "12/25/1899", "25 DEC 1899"},
        {"no such month", "13/1/1871", ""},
        {"a year of two digits", "1/7/71", ""},
        {"not a date", "c. 1871", ""},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string gedcom;
        appendGedcomRecordDate(row.written, gedcom);
        EXPECT_EQ(gedcom, row.gedcom);
    }
}

} // namespace
} // namespace birth
