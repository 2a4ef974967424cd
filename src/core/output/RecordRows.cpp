#include "core/output/RecordRows.h"

namespace birth {

std::u16string clipboardText(std::u16string_view title, const RowTexts& captions, const RowTexts& values)
{
    constexpr std::u16string_view lineEnd = u"\r\n";
    std::u16string text(title);
    text += lineEnd;
    text += lineEnd;
    for (const RecordField row : kClipboardRows) {
        text += captions[rowIndex(row)];
        text += u"  ";
        text += values[rowIndex(row)];
        text += lineEnd;
    }
    return text;
}

} // namespace birth
