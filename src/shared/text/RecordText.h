#pragma once
// Record texts are bytes in the encoding of their book; the screen shows them as Unicode.

#include <QString>
#include <string>
#include <string_view>

#include "core/browse/FieldSearch.h"
#include "core/text/TextEncoding.h"

namespace birth {

class BirthRecord;

QString fromRecordText(std::string_view bytes, TextEncoding encoding);
inline QString fromRecordText(const EncodedText& text)
{
    return fromRecordText(text.bytes, text.encoding);
}
// The program's own texts and texts typed by the user travel as UTF-8.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
// Windows-1252, for the texts that only ASCII can match: book and page.
std::string toRecordText(const QString& text);
// A chosen or typed text, ready to compare with a record of either encoding.
SearchText toSearchText(const QString& text);

// How a list names a record: "Smith, John", or the last name alone.
QString listedNameOf(const BirthRecord& record);
// Where a record stands in its books: "1/012/03".
QString placeInBookOf(const BirthRecord& record);

} // namespace birth
