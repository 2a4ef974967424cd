#include "core/export/ShownValues.h"

#include <gtest/gtest.h>

#include "EnglishTexts.h"
#include "RecordMaking.h"
#include "core/text/Utf8.h"

namespace birth {
namespace {

// A birth date of eight digits is formatted straight from them: it must read as the
// window's own reading does, every other stored form included.
TEST(ShownValues, BirthDatesReadAsTheWindowShowsThem)
{
    const ExportTexts texts = testexport::englishTexts();
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"18960307", "March 07 1896"},
        {"18960307*", "March 07 1896 *"},
        {"18960300", "March 1896"},
        {"18960000", "1896"},
        {"00000914", "September 14 "},
        {"00180307 18--", "March 07 18--"},
        {"00960307", "March 07 96"},
        {"01870307* 18?7", "March 07 18?7 *"},
        {"18961307", "07 1896"},
        {"00000000", ""},
        {"", "n/a"},
        {"Unknown-Unknown-Unknown", "Unknown"},
        {"*Unknown", "Unknown *"},
        {"1896030", "March 1896"},
    };
    Records records;
    ShownValues values(texts);
    for (const auto& [stored, shown] : cases) {
        values.read(testrecords::addRecord(records, {{RecordField::BirthDate, stored}}));
        EXPECT_EQ(values[RecordField::BirthDate], shown) << stored;
        EXPECT_EQ(values[RecordField::BirthDate],
                  encodeUtf8(birthDateText(readBirthDate(splitKeptBirthDate(stored), texts.months),
                                           texts.birthDateWords)))
            << stored;
    }
}

TEST(ShownValues, TextsComeInUtf8WithTheSexInWords)
{
    const ExportTexts texts = testexport::englishTexts();
    Records records;
    ShownValues values(texts);
    values.read(testrecords::addRecord(records, {{RecordField::LastName, "Nu\xF1"
                                                                         "ez"},
                                                 {RecordField::Sex, "F"}}));
    EXPECT_EQ(values[RecordField::LastName], "Nu\xC3\xB1"
                                             "ez");
    EXPECT_EQ(values[RecordField::Sex], "Female");
    values.read(testrecords::addRecord(records,
                                       {{RecordField::LastName, "Pe\xC3\xB1"
                                                                "a"},
                                        {RecordField::Sex, "M"}},
                                       TextEncoding::Utf8));
    EXPECT_EQ(values[RecordField::LastName], "Pe\xC3\xB1"
                                             "a");
    EXPECT_EQ(values[RecordField::Sex], "Male");
    values.read(testrecords::addRecord(records, {{RecordField::Sex, "?"}}));
    EXPECT_EQ(values[RecordField::Sex], "?");
}

} // namespace
} // namespace birth
