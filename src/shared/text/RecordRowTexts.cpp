/*
 * Builds the captions and values of a record's rows once, as QStrings, and turns them into
 * clipboard text by way of UTF-16 strings. Both functions walk kShownRows and store by rowIndex,
 * so a caption and its value share an index.
 */
#include "shared/text/RecordRowTexts.h"

#include "core/records/BirthRecord.h"
#include "shared/text/DisplayText.h"
#include "shared/text/RecordText.h"
#include "shared/text/RowCaptions.h"

namespace birth {

RecordRowTexts recordRowTexts(const BirthRecord& record, const MonthNames& months)
{
    RecordRowTexts rows;
    for (const RecordField field : kShownRows) {
        rows.captions[rowIndex(field)] = rowCaption(field);
        rows.values[rowIndex(field)] = fromRecordText(record.text(field), record.encoding());
    }
    // Two rows read otherwise than their fields.
    QString& sex = rows.values[rowIndex(RecordField::Sex)];
    // Works on the text decoded in the loop, so this must come after it; the birth date below
    // likewise replaces the loop's value.
    sex = sexText(sex);
    rows.values[rowIndex(RecordField::BirthDate)] = shownBirthDate(record.keptBirthDate(), months);
    return rows;
}

QString clipboardText(const QString& title, const RecordRowTexts& rows)
{
    RowTexts captions;
    RowTexts values;
    for (const RecordField field : kShownRows) {
        captions[rowIndex(field)] = rows.captions[rowIndex(field)].toStdU16String();
        values[rowIndex(field)] = rows.values[rowIndex(field)].toStdU16String();
    }
    // The UTF-16 arguments select the overload that lays out the text, not this function again.
    return QString::fromStdU16String(birth::clipboardText(title.toStdU16String(), captions, values));
}

} // namespace birth
