#include "core/output/RecordRows.h"

#include <gtest/gtest.h>

namespace birth {
namespace {

RowTexts textsNamedByRow(std::u16string_view suffix)
{
    RowTexts texts;
    for (const RecordField row : kShownRows)
        texts[rowIndex(row)] =
            std::u16string(1, static_cast<char16_t>(u'a' + rowIndex(row))) + std::u16string(suffix);
    return texts;
}

TEST(ClipboardText, TitleThenFourteenRowsWithoutTheOccupationEachEndingInCrLf)
{
    // Row a is Book, k is Occupation, l is the birth date.
    EXPECT_EQ(clipboardText(u"Title", textsNamedByRow(u":"), textsNamedByRow(u"1")),
              u"Title\r\n\r\n"
              u"a:  a1\r\nb:  b1\r\nc:  c1\r\nd:  d1\r\ne:  e1\r\nl:  l1\r\nf:  f1\r\ng:  g1\r\n"
              u"h:  h1\r\ni:  i1\r\nj:  j1\r\nm:  m1\r\nn:  n1\r\no:  o1\r\n");
}

TEST(ClipboardText, EmptyValuesKeepTheirTwoBlanks)
{
    const std::u16string text = clipboardText(u"", textsNamedByRow(u":"), RowTexts{});
    EXPECT_EQ(text.substr(0, 12), u"\r\n\r\na:  \r\nb:");
}

} // namespace
} // namespace birth
