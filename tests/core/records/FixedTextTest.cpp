#include "core/records/FixedText.h"

#include <string>

#include <gtest/gtest.h>

namespace birth {
namespace {

TEST(FixedTextTest, CapacityCountsCharactersAndNeverCutsOneInTwo)
{
    struct Row {
        const char* name;
        std::string text;
        TextEncoding encoding;
        std::string kept;
        bool cut;
    };
    const Row rows[] = {
        {"Windows-1252 at capacity",
         "Nu\xF1"
         "ez",
         TextEncoding::Windows1252,
         "Nu\xF1"
         "e",
         true},
        {"UTF-8 that fits in characters though not in bytes",
         "Nu\xC3\xB1"
         "e",
         TextEncoding::Utf8,
         "Nu\xC3\xB1"
         "e",
         false},
        {"UTF-8 with a two-byte character last at capacity", "Nu\xC3\xB1\xC3\xB1z", TextEncoding::Utf8,
         "Nu\xC3\xB1\xC3\xB1", true},
        {"UTF-8 of four-byte characters", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80x",
         TextEncoding::Utf8, "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},
        {"short text", "ab", TextEncoding::Utf8, "ab", false},
    };
    TextArena overflow;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FixedText<4> field;
        EXPECT_EQ(field.assign(row.text, row.encoding, overflow), row.cut);
        EXPECT_EQ(field.view(), row.kept);
    }
}

TEST(FixedTextTest, TextsLongerInBytesThanInPlaceOutliveTheirSource)
{
    TextArena overflow;
    FixedText<10> fields[3];
    for (FixedText<10>& field : fields) {
        std::string text = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
        field.assign(text, TextEncoding::Utf8, overflow);
        text.assign(text.size(), 'x'); // the source changes; the field must not
    }
    for (const FixedText<10>& field : fields) {
        EXPECT_EQ(field.view(),
                  "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
        EXPECT_EQ(field.size(), 20u);
    }
    EXPECT_NE(fields[0].view().data(), fields[1].view().data());
}

TEST(FixedTextTest, WindowsTextIsKeptByteForByte)
{
    FixedText<3> page;
    EXPECT_FALSE(page.assign("\x81\x8D\x8F"));
    EXPECT_EQ(page.view(), "\x81\x8D\x8F");
    EXPECT_TRUE(page.assign("1234"));
    EXPECT_EQ(page.view(), "123");
}

} // namespace
} // namespace birth
