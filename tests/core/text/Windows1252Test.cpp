#include "core/text/Windows1252.h"

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include <memory>
#include <string>
#include <vector>

#include "SurrogateTexts.h"

namespace birth {
namespace {

std::string allBytes()
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes.push_back(static_cast<char>(byte));
    return bytes;
}

// ICU's own table of the code page, as an independent check of ours.
std::u16string decodeWithIcu(const std::string& bytes)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, decltype(&ucnv_close)> converter(ucnv_open("ibm-5348_P100-1997", &status),
                                                                 &ucnv_close);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    std::u16string text(bytes.size() * 2, u'\0');
    const int32_t length = ucnv_toUChars(converter.get(), text.data(), static_cast<int32_t>(text.size()),
                                         bytes.data(), static_cast<int32_t>(bytes.size()), &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

TEST(Windows1252, DecodesEveryByteLikeIcu)
{
    const std::string bytes = allBytes();
    EXPECT_EQ(decodeWindows1252(bytes), decodeWithIcu(bytes));
}

TEST(Windows1252, DecodesSingleBytes)
{
    EXPECT_EQ(decodeWindows1252('A'), u'A');
    EXPECT_EQ(decodeWindows1252(0x00), u'\0');
    EXPECT_EQ(decodeWindows1252(0x80), u'\u20AC');
    EXPECT_EQ(decodeWindows1252(0x9F), u'\u0178');
    EXPECT_EQ(decodeWindows1252(0xA0), u'\u00A0');
    EXPECT_EQ(decodeWindows1252(0xE9), u'\u00E9');
    EXPECT_EQ(decodeWindows1252(0xFF), u'\u00FF');
}

TEST(Windows1252, UndefinedBytesBecomeC1Controls)
{
    for (const unsigned char byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(decodeWindows1252(byte), char16_t{byte});
    }
}

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
    const std::string bytes = allBytes();
    EXPECT_EQ(encodeWindows1252(decodeWindows1252(bytes)), bytes);
}

TEST(Windows1252, EncodesCharactersOutsideTheCodePageAsQuestionMarks)
{
    struct EncodeCase {
        const char* name;
        std::u16string text;
        std::string bytes;
    };
    const std::vector<EncodeCase> cases = {
        {"plain and accented", u"Caf\u00E9 \u20AC!", "Caf\xE9 \x80!"},
        {"letter beyond Latin-1", u"\u0100x", "?x"},
        {"C1 control the code page gives a character", u"\u0080", "?"},
        {"character beyond the BMP is one question mark", u"a" + testtext::kPairedCharacter + u"b", "a?b"},
        {"lone surrogate", u"a" + std::u16string(1, testtext::kLoneSurrogate) + u"z", "a?z"},
        {"empty", u"", ""},
    };
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encodeWindows1252(c.text), c.bytes);
    }
}

} // namespace
} // namespace birth
