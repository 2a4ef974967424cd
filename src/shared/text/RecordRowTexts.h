#pragma once
// A record's fifteen rows as the window shows them: the caption and the value of
// each. The record panel, the printed page and the clipboard all take them from here.

#include <QString>
#include <array>

#include "core/output/RecordRows.h"
#include "core/records/Conversions.h"

namespace birth {

class BirthRecord;

struct RecordRowTexts {
    // By rowIndex: "Book:" and "1", …, "Date of Birth:" and "March 07 1896", …
    std::array<QString, kRecordFieldCount> captions;
    std::array<QString, kRecordFieldCount> values;
};

RecordRowTexts recordRowTexts(const BirthRecord& record, const MonthNames& months);

// The record as the clipboard takes it, under `title` (see RecordRows.h).
QString clipboardText(const QString& title, const RecordRowTexts& rows);

} // namespace birth
