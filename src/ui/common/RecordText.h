#pragma once
// Record texts are Windows-1252 bytes; the screen shows them as Unicode.

#include <QString>
#include <string>
#include <string_view>

namespace birth {

QString fromRecordText(std::string_view bytes);
// The program's own texts and texts typed by the user travel as UTF-8.
inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
std::string toRecordText(const QString& text);

} // namespace birth
