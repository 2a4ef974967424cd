#include "shared/text/RecordText.h"

#include <QStringList>

#include "core/records/BirthRecord.h"

namespace birth {

namespace {

std::u16string_view utf16Of(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

QString fromRecordText(std::string_view bytes, TextEncoding encoding)
{
    const std::u16string decoded = decode(bytes, encoding);
    // A NUL byte is data, shown as the replacement character: the window, the copy
    // and the print all take their texts from here, so all three show it alike.
    return QString::fromUtf16(decoded.data(), static_cast<qsizetype>(decoded.size()))
        .replace(QChar(u'\0'), QChar(QChar::ReplacementCharacter));
}

std::string toRecordText(const QString& text)
{
    return encode(utf16Of(text), TextEncoding::Windows1252);
}

SearchText toSearchText(const QString& text)
{
    return SearchText(utf16Of(text));
}

QString listedNameOf(const BirthRecord& record)
{
    const QString last = fromRecordText(record.lastName(), record.encoding());
    return record.firstName().empty()
               ? last
               : last + QStringLiteral(", ") + fromRecordText(record.firstName(), record.encoding());
}

QString placeInBookOf(const BirthRecord& record)
{
    return QStringList{fromRecordText(record.book(), record.encoding()),
                       fromRecordText(record.page(), record.encoding()),
                       fromRecordText(record.line(), record.encoding())}
        .join(QLatin1Char('/'));
}

} // namespace birth
