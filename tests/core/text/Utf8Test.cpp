#include "core/text/Utf8.h"

#include <string>

#include <gtest/gtest.h>

#include "SurrogateTexts.h"

namespace birth {
namespace {

using testtext::encodedSurrogate;
using testtext::kLoneSurrogate;
using testtext::kPairedCharacter;
using testtext::kPairedCharacterUtf8;

TEST(Utf8Test, ACharacterIsAWellFormedSequenceOrOneByte)
{
    struct Row {
        const char* name;
        std::string text;
        std::size_t size; // of the character at 0
    };
    const Row rows[] = {
        {"ASCII", "a", 1},
        {"two bytes", "\xC3\xB1z", 2},
        {"three bytes", "\xE2\x82\xAC", 3},
        {"four bytes", kPairedCharacterUtf8, 4},
        {"Windows-1252 letter followed by ASCII", "\xF1z", 1},
        {"lone continuation byte", "\xA9", 1},
        {"overlong two-byte form", "\xC0\xAF", 1},
        {"overlong three-byte form", "\xE0\x80\xAF", 1},
        {"surrogate", encodedSurrogate(kLoneSurrogate), 1},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 1},
        {"sequence cut short by the end", "\xE2\x82", 1},
        {"sequence cut short by ASCII", "\xE2\x82z", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(utf8CharacterSize(row.text, 0), row.size);
    }
}

TEST(Utf8Test, TheCharacterBeforeAPositionIsFoundWhole)
{
    const std::string text = "a\xC3\xB1\xE2\x82\xAC\xA9";
    EXPECT_EQ(utf8CharacterSizeBefore(text, 1), 1u);
    EXPECT_EQ(utf8CharacterSizeBefore(text, 3), 2u);
    EXPECT_EQ(utf8CharacterSizeBefore(text, 6), 3u);
    EXPECT_EQ(utf8CharacterSizeBefore(text, 7), 1u) << "a stray continuation byte is a character of its own";
    EXPECT_EQ(utf8CharacterSizeBefore("\xA9\xA9", 2), 1u);
}

TEST(Utf8Test, OnlyValidTextWithASequenceOfSeveralBytesIsUtf8)
{
    struct Row {
        const char* name;
        std::string text;
        bool utf8;
    };
    const std::string ascii(100, 'a');
    const Row rows[] = {
        {"accented names",
         "Nu\xC3\xB1"
         "ez,Zo\xC3\xAB",
         true},
        {"one accent after a long ASCII run", ascii + "\xC3\xA9" + ascii, true},
        {"ASCII only says nothing", ascii, false},
        {"empty", "", false},
        {"Windows-1252 accents",
         "Nu\xF1"
         "ez,Zo\xEB",
         false},
        {"valid start, broken later",
         "Nu\xC3\xB1"
         "ez," +
             ascii + "\xF1",
         false},
        {"a sequence cut by the end", ascii + "\xC3", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isUtf8WithMultibyteCharacters(row.text), row.utf8);
    }
}

TEST(Utf8Test, DecodingGivesOneReplacementForEachBrokenByte)
{
    std::u16string text;
    appendDecodedUtf8("Nu\xC3\xB1"
                      "ez " +
                          kPairedCharacterUtf8 + " \xE2\x82z\xA9",
                      text);
    EXPECT_EQ(text, u"Nu\u00F1ez " + kPairedCharacter + u" \uFFFD\uFFFDz\uFFFD");
}

TEST(Utf8Test, EncodingRoundTripsAndReplacesLoneSurrogates)
{
    const std::u16string text = u"Nu\u00F1ez \u20AC " + kPairedCharacter;
    const std::string bytes = encodeUtf8(text);
    EXPECT_EQ(bytes, "Nu\xC3\xB1"
                     "ez \xE2\x82\xAC " +
                         kPairedCharacterUtf8);
    std::u16string back;
    appendDecodedUtf8(bytes, back);
    EXPECT_EQ(back, text);
    EXPECT_EQ(encodeUtf8(std::u16string(1, kLoneSurrogate) + u"x"), "\xEF\xBF\xBDx");
}

} // namespace
} // namespace birth
