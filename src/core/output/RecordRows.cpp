#include "core/output/RecordRows.h"

namespace birth {

std::u16string ClipboardText(std::u16string_view title, const RowTexts& captions, const RowTexts& values)
{
    constexpr std::u16string_view lineEnd = u"\r\n";
    std::u16string text(title);
    text += lineEnd;
    text += lineEnd;
    for (const RecordRow row : kClipboardRows) {
        text += captions[RowIndex(row)];
        text += u"  ";
        text += values[RowIndex(row)];
        text += lineEnd;
    }
    return text;
}

} // namespace birth
