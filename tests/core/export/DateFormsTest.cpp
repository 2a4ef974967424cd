#include "core/export/DateForms.h"

#include <gtest/gtest.h>

#include "EnglishTexts.h"

namespace birth {
namespace {

// What `append` adds to an empty text.
std::string appended(bool (*append)(std::string_view, std::string&), std::string_view text)
{
    std::string out;
    append(text, out);
    return out;
}

TEST(DateForms, EveryStoredBirthDateInEachForm)
{
    struct Row {
        const char* name;
        const char* stored;
        const char* gedcom;
        const char* iso;
        std::u16string citation;
    };
    const Row rows[] = {
        {"day, month and year", "18980608", "8 JUN 1898", "1898-06-08", u"8 June 1898"},
        {"month and year", "18960300", "MAR 1896", "1896-03", u"March 1896"},
        {"year alone", "18960000", "1896", "1896", u"1896"},
        {"a day without its month gives the year", "18960007", "1896", "1896", u"1896"},
        {"a star changes nothing", "18900101*", "1 JAN 1890", "1890-01-01", u"1 January 1890"},
        {"century written in part", "00180307", "BET 1800 AND 1899", "", u"7 March"},
        {"decade written in part", "01890307", "BET 1890 AND 1899", "", u"7 March"},
        {"no year", "00000914", "", "", u"14 September"},
        {"a two-digit year says no century", "00960307", "", "", u"7 March"},
        {"unknown", "Unknown-Unknown-Unknown ", "", "", u""},
        {"empty", "", "", "", u""},
    };
    const MonthNames months = testexport::englishTexts().months;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(appended(appendGedcomBirthDate, row.stored), row.gedcom);
        EXPECT_EQ(isoBirthDate(row.stored), row.iso);
        EXPECT_EQ(citationDate(row.stored, months), row.citation);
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
        EXPECT_EQ(appended(appendGedcomRecordDate, row.written), row.gedcom);
    }
}

} // namespace
} // namespace birth
