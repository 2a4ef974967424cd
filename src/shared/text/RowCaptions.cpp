/*
 * Keeps the row captions as untranslated literals in a table and translates one at each request.
 * QT_TRANSLATE_NOOP only marks a literal for the translation tools, so the table can be constexpr.
 * Its order must match rowIndex: an entry out of place would put a caption beside another field's
 * value.
 */
#include "shared/text/RowCaptions.h"

#include <QCoreApplication>

namespace birth {

namespace {

// By rowIndex. The record panel's translations: it shows them first.
constexpr std::array<const char*, kRecordFieldCount> kCaptions{
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Book:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Page:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Line No:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Last Name:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "First Name:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Sex:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Color:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Father:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Mother:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Residence:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Father's Occupation:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Date of Birth:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Place of Birth:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Date:"),
    QT_TRANSLATE_NOOP("birth::RecordPanel", "Notes:"),
};

} // namespace

QString rowCaption(RecordField row)
{
    // The context must equal the one in the table's marks, or the lookup finds no translation and
    // returns the English caption.
    return QCoreApplication::translate("birth::RecordPanel", kCaptions[rowIndex(row)]);
}

} // namespace birth
