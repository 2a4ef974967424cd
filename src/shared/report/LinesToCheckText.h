#pragma once
// The lines to check in words: each kind's name, where a line stands, what it holds
// and why it is listed; the list as a report's section and as CSV.
//   kindName(LikelyDuplicate)             -> "Likely duplicates"
//   placeOf(record)                       -> "Book 1, page 003, line 12"
//   entryText(record)                     -> "Hale, Ann; Female; March 07 1880; Hale, Tom; Hale, May;
//   3/20/1880" reasonOf(LikelyDuplicate of 1/002/4)  -> "The same child as book 1, page 002, line 4"
//   reasonOf(RegisteredLate, 16)          -> "Registered 16 years after the birth"
//   linesToCheckSection(...)              -> "Likely duplicates: 1"
//                                            "  Book 1, page 003, line 12: Hale, Ann; ..."
//                                            "    The same child as book 1, page 002, line 4"
//   linesToCheckCsv(...)                  -> "Kind,Book,Page,Line,Text,Why" and a row a line

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <limits>
#include <string>

#include "core/overview/LinesToCheck.h"
#include "core/records/Conversions.h"

namespace birth {

class BirthRecord;

QString checkKindName(CheckKind kind);
// Where `record` stands; in the middle of a sentence "book 1, page 003, line 12".
QString placeOf(const BirthRecord& record);
QString placeInSentence(const BirthRecord& record);
// The fields a check reads, those not empty, as the window shows them.
QString entryText(const BirthRecord& record, const MonthNames& months);
QString reasonOf(const LineToCheck& line, const LinesToCheck& checks, const QLocale& locale);

// Each kind with its count, then its lines, at most `mostListed` of each.
QStringList linesToCheckSection(const LinesToCheck& checks, const QLocale& locale,
                                std::size_t mostListed = std::numeric_limits<std::size_t>::max());
// Every line, in UTF-8 with CR LF after every row, as the export's CSV quotes values.
std::string linesToCheckCsv(const LinesToCheck& checks, const QLocale& locale);

} // namespace birth
