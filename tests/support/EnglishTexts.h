#pragma once
// The words an export takes, as the window gives them in English.

#include "core/export/ExportTexts.h"
#include "core/records/Records.h"

namespace birth::testexport {

inline ExportTexts englishTexts()
{
    ExportTexts texts;
    texts.programName = "Quorvel County Birth Records - Elvandria";
    texts.title = texts.programName;
    texts.captions = {
        "Book:",           "Page:",   "Line No:", "Last Name:", "First Name:",          "Sex:",
        "Color:",          "Father:", "Mother:",  "Residence:", "Father's Occupation:", "Date of Birth:",
        "Place of Birth:", "Date:",   "Notes:"};
    texts.months = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                    u"July",    u"August",   u"September", u"October", u"November", u"December"};
    texts.birthDateWords = {u"n/a", u"Unknown"};
    texts.female = "Female";
    texts.male = "Male";
    texts.bookTitle = "%1, Book %2";
    texts.recordPlace = "Book %1, page %2, line %3";
    texts.isoDateCaption = "Birth date (ISO 8601)";
    texts.fatherOwnRecordCaption = "Father's own record";
    texts.motherOwnRecordCaption = "Mother's own record";
    texts.ownBirthNote = "Own birth record: %1";
    texts.possibleBirthsNote = "Possible own birth records: %1";
    return texts;
}

inline RecordSequence sequenceOf(const Records& records)
{
    return records.order();
}

} // namespace birth::testexport
