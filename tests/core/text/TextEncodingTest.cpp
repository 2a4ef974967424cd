#include "core/text/TextEncoding.h"

#include <string>

#include <gtest/gtest.h>

namespace birth {
namespace {

constexpr auto kWindows1252 = TextEncoding::Windows1252;
constexpr auto kUtf8 = TextEncoding::Utf8;

TEST(TextEncodingTest, CapacitiesCountCharactersInTheTextsEncoding)
{
    struct Row {
        const char* name;
        std::string text;
        TextEncoding encoding;
        std::size_t count;
        std::size_t prefixBytes;
    };
    const Row rows[] = {
        {"Windows-1252: one byte a character",
         "Nu\xF1"
         "ez",
         kWindows1252, 3, 3},
        {"UTF-8: the accent takes two",
         "Nu\xC3\xB1"
         "ez",
         kUtf8, 3, 4},
        {"UTF-8: a cut right after a two-byte character", "ab\xC3\xB1", kUtf8, 3, 4},
        {"UTF-8: more characters asked than there are", "a\xE2\x82\xAC", kUtf8, 5, 4},
        {"UTF-8: a broken byte is one character", "\xF1z", kUtf8, 1, 1},
        {"no character",
         "Nu\xC3\xB1"
         "ez",
         kUtf8, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(characterPrefixSize(row.text, row.count, row.encoding), row.prefixBytes);
    }
    EXPECT_EQ(characterCount("Nu\xC3\xB1"
                             "ez",
                             kUtf8),
              5u);
    EXPECT_EQ(characterCount("Nu\xC3\xB1"
                             "ez",
                             kWindows1252),
              6u);
}

TEST(TextEncodingTest, TheSameTextDecodesAlikeFromEitherEncoding)
{
    const std::u16string text = u"Bj\u00F6rn Nu\u00F1ez \u20AC";
    for (const TextEncoding encoding : {kWindows1252, kUtf8})
        EXPECT_EQ(decode(encode(text, encoding), encoding), text);
    EXPECT_EQ(encode(u"\u0141ukasz", kWindows1252), "?ukasz") << "beyond the code page";
    EXPECT_EQ(encode(u"\u0141ukasz", kUtf8), "\xC5\x81ukasz");
}

} // namespace
} // namespace birth
