#include "ui/common/RecordText.h"

#include "core/text/Windows1252.h"

namespace birth {

QString fromRecordText(std::string_view bytes)
{
    const std::u16string decoded = DecodeWindows1252(bytes);
    return QString::fromUtf16(decoded.data(), static_cast<qsizetype>(decoded.size()));
}

std::string toRecordText(const QString& text)
{
    return EncodeWindows1252(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                 static_cast<std::size_t>(text.size())));
}

} // namespace birth
