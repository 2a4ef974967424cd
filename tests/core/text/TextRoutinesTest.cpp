#include "core/text/TextRoutines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace birth {
namespace {

const std::string k255Letters(255, 'a');

TEST(TextRoutines, TrimmingRemovesOnlySpacesAndTabs)
{
    struct TrimCase {
        const char* name;
        std::string text;
        std::string trimmed;
    };
    const std::vector<TrimCase> cases = {
        {"empty text", "", ""},
        {"blanks only", " \t ", ""},
        {"blanks on both sides", " \tab c\t ", "ab c"},
        {"inner blanks stay", "a  b", "a  b"},
        {"other control characters are no blanks", "\n a \r", "\n a \r"},
        {"a text past 255 characters is trimmed whole", " " + std::string(254, 'a') + " b ",
         std::string(254, 'a') + " b"},
        {"blanks in front of a long text go", std::string(255, ' ') + "x", "x"},
    };
    for (const TrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allTrimmed(c.text), c.trimmed);
    }
}

TEST(TextRoutines, LastPosGivesOneBasedPositionOfLastOccurrence)
{
    EXPECT_EQ(lastPos(' ', "John Henry Smith"), 11u);
    EXPECT_EQ(lastPos('x', "abc"), 0u);
    EXPECT_EQ(lastPos(' ', ""), 0u);
    EXPECT_EQ(lastPos('J', "John"), 1u);
    EXPECT_EQ(lastPos('z', std::string(299, 'a') + "z"), 300u) << "no 255 cut for lastPos";
}

TEST(TextRoutines, RightPartTakesEndOfRightTrimmedText)
{
    struct RightCase {
        const char* name;
        std::string text;
        std::uint8_t count;
        std::string expected;
    };
    const std::vector<RightCase> cases = {
        {"trailing blanks do not count", "0000000042  ", 8, "00000042"},
        {"short text stays whole", "  42", 8, "  42"},
        {"blanks only give empty text", "     ", 3, ""},
        {"count 0 gives empty text", "abc", 0, ""},
        {"only the first 255 characters are seen", std::string(254, 'a') + "bc", 2, "ab"},
    };
    for (const RightCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rightPart(c.text, c.count), c.expected);
    }
}

TEST(TextRoutines, ZeroPadFillsAndCutsToWidth)
{
    struct ZeroPadCase {
        const char* name;
        std::int32_t value;
        int width;
        std::string expected;
    };
    const std::vector<ZeroPadCase> cases = {
        {"zeros in front", 7, 3, "007"},
        {"a full date", 18960307, 8, "18960307"},
        {"a date without year", 914, 8, "00000914"},
        {"leading digit lost", 123456789, 8, "23456789"},
        {"minus sign after the zeros", -5, 4, "00-5"},
        {"width 0", 5, 0, ""},
        {"most negative value", INT32_MIN, 11, "-2147483648"},
        {"number fits beside 250 zeros", 5, 250, std::string(249, '0') + "5"},
        {"255 cut takes the tail of the number", -123456, 252, std::string(249, '0') + "-12"},
        {"255 cut takes the whole number", 5, 255, std::string(255, '0')},
    };
    for (const ZeroPadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(zeroPad(c.value, c.width), c.expected);
    }
}

TEST(TextRoutines, ValueOfReadsDigitsAndSignsOnly)
{
    struct ValueCase {
        const char* name;
        std::string text;
        std::int32_t expected;
    };
    const std::vector<ValueCase> cases = {
        {"empty", "", 0},
        {"blanks", "   ", 0},
        {"no digits", "Any", 0},
        {"surrounding blanks", " 42 ", 42},
        {"letter dropped before reading", "12x", 12},
        {"thousands comma dropped", "1,234", 1234},
        {"thousands blank dropped", "1 234", 1234},
        {"decimal point dropped", "3.5", 35},
        {"leading zeros", "007", 7},
        {"negative", "-12", -12},
        {"plus sign passed over", "+12", 12},
        {"sign then another sign", "+-5", 0},
        {"two minus signs", "--5", 0},
        {"lone minus", "-", 0},
        {"stops at second sign", "19--", 19},
        {"stopped read loses its sign", "-5-", 5},
        {"stops before the digit that would overflow", "99999999999", 999999999},
        {"stopped long read loses its sign", "-99999999999", 999999999},
        {"largest value", "2147483647", 2147483647},
        {"ten digits past the largest wrap", "2147483648", INT32_MIN},
        {"largest ten-digit read wraps", "2147483649", -2147483647},
        {"negative smallest value", "-2147483648", INT32_MIN},
        {"negative one past the smallest wraps", "-2147483649", 2147483647},
        {"214748364 still takes a tenth digit", "2147483640", 2147483640},
        {"214748365 takes no tenth digit", "2147483650", 214748365},
        {"only the first 255 characters are read", std::string(255, 'x') + "42", 0},
        {"digits up to the cut are read", std::string(253, ' ') + "4287", 42},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(valueOf(c.text), c.expected);
    }
}

// A UTF-8 text is cut after its 255th character, which may lie far past its 255th byte.
TEST(TextRoutines, Utf8TextsAreCutAfter255Characters)
{
    std::string accents;
    for (int i = 0; i < 253; ++i)
        accents += "\xC3\xA9";
    EXPECT_EQ(valueOf(accents + "1234", TextEncoding::Utf8), 12);
    EXPECT_EQ(valueOf(accents + "1234"), 0) << "in Windows-1252 the digits lie past the cut";
    EXPECT_EQ(shortText(accents + "1234", TextEncoding::Utf8), accents + "12");
}

TEST(TextRoutines, IsEvenLooksAtLowestBit)
{
    EXPECT_TRUE(isEven(0));
    EXPECT_TRUE(isEven(65534));
    EXPECT_FALSE(isEven(1));
    EXPECT_FALSE(isEven(-1));
    EXPECT_TRUE(isEven(-2));
}

TEST(TextRoutines, IsAtMostOneBlankComparesByteCodes)
{
    struct BlankCase {
        const char* name;
        std::string text;
        bool expected;
    };
    const std::vector<BlankCase> cases = {
        {"empty", "", true},
        {"one blank", " ", true},
        {"starts below code 32", "\x1f-1896", true},
        {"tab then text", "\tx", true},
        {"two blanks", "  ", false},
        {"blank then text", " 1", false},
        {"digits", "18960307", false},
        {"high byte is above blank", "\xe9", false},
    };
    for (const BlankCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isAtMostOneBlank(c.text), c.expected);
    }
}

} // namespace
} // namespace birth
