#include "core/text/Collation.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

int signOf(int value)
{
    return (value > 0) - (value < 0);
}

class CollationTest : public ::testing::Test {
  protected:
    std::vector<std::string> sortedByKey(std::vector<std::string> texts) const
    {
        std::stable_sort(texts.begin(), texts.end(), [this](const std::string& a, const std::string& b) {
            return collation.sortKey(a) < collation.sortKey(b);
        });
        return texts;
    }

    Collation collation{"en_US"};
};

TEST_F(CollationTest, HyphenAndApostropheWeighLessThanLetters)
{
    const std::vector<std::string> sorted =
        sortedByKey({"Ones", "cop", "Oneil", "coop", "O'Neil", "coo", "Oneal", "co-op"});
    EXPECT_EQ(sorted,
              (std::vector<std::string>{"coo", "co-op", "coop", "cop", "Oneal", "O'Neil", "Oneil", "Ones"}));
    EXPECT_LT(collation.compare("co-op", "coop"), 0);
    EXPECT_LT(collation.compare("O'Neil", "Oneil"), 0);
    EXPECT_NE(collation.sortKey("co-op"), collation.sortKey("coop"));
}

TEST_F(CollationTest, LetterCaseIsIgnored)
{
    EXPECT_EQ(collation.compare("SMITH", "Smith"), 0);
    EXPECT_EQ(collation.sortKey("SMITH"), collation.sortKey("Smith"));
    EXPECT_EQ(collation.compare("Co-Op", "co-op"), 0);
    EXPECT_EQ(collation.sortKey("Co-Op"), collation.sortKey("co-op"));
}

TEST_F(CollationTest, AccentsCount)
{
    const std::string eAcute = "\xE9"; // Windows-1252 'é'
    EXPECT_NE(collation.compare(eAcute, "e"), 0);
    EXPECT_NE(collation.sortKey(eAcute), collation.sortKey("e"));
    EXPECT_EQ(sortedByKey({"f", eAcute, "e"}), (std::vector<std::string>{"e", eAcute, "f"}));
}

TEST_F(CollationTest, BlanksAndPunctuationBeforeDigitsBeforeLetters)
{
    EXPECT_EQ(sortedByKey({"a", "1", ",", " ", "B"}), (std::vector<std::string>{" ", ",", "1", "a", "B"}));
    EXPECT_EQ(sortedByKey({"Smith, John", "Smithers", "Smith John", "Smith2"}),
              (std::vector<std::string>{"Smith John", "Smith, John", "Smith2", "Smithers"}));
}

TEST_F(CollationTest, CompareAgreesWithSortKeys)
{
    const std::vector<std::string> texts = {"",           " ",
                                            "-",          "'",
                                            "a",          "A",
                                            "a-",         "-a",
                                            "co-op",      "coop",
                                            "Co-Op",      "coo",
                                            "O'Neil",     "ONeil",
                                            "O Neil",     "\xE9",
                                            "e",          "1871",
                                            "187",        "1900",
                                            "999",        "Van Dyke, Peter",
                                            "Smith, John"};
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            SCOPED_TRACE("'" + a + "' with '" + b + "'");
            const std::string keyA = collation.sortKey(a);
            const std::string keyB = collation.sortKey(b);
            EXPECT_EQ(signOf(collation.compare(a, b)), signOf(keyA.compare(keyB)));
        }
    }
}

TEST_F(CollationTest, AppendSortKeyKeepsWhatWasThere)
{
    std::string packed = "prefix";
    collation.appendSortKey("O'Neil", packed);
    EXPECT_EQ(packed, "prefix" + collation.sortKey("O'Neil"));
}

TEST_F(CollationTest, DigitTextsFollowCharacterCodes)
{
    EXPECT_EQ(sortedByKey({"999", "1900", "1871", "187"}),
              (std::vector<std::string>{"187", "1871", "1900", "999"}));
}

TEST(CollationLocaleTest, UnknownLocaleFallsBackToRootOrder)
{
    const Collation collation("xx_Nowhere");
    EXPECT_LT(collation.compare("apple", "Banana"), 0);
    EXPECT_EQ(collation.compare("SMITH", "smith"), 0);
}

TEST_F(CollationTest, ATextCollatesAlikeInEitherEncoding)
{
    struct Row {
        const char* name;
        std::string windows1252;
        std::string utf8;
    };
    const Row rows[] = {
        {"accent",
         "Nu\xF1"
         "ez",
         "Nu\xC3\xB1"
         "ez"},
        {"accent and hyphen", "Lef\xE8vre-Hubert", "Lef\xC3\xA8vre-Hubert"},
        {"accent and apostrophe", "O'Conn\xF6r", "O'Conn\xC3\xB6r"},
        {"euro sign from the upper table", "\x80 5", "\xE2\x82\xAC 5"},
        {"plain ASCII", "Smith, John", "Smith, John"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(collation.sortKey(row.utf8, TextEncoding::Utf8), collation.sortKey(row.windows1252));
        EXPECT_EQ(collation.compare(row.utf8, TextEncoding::Utf8, row.windows1252, TextEncoding::Windows1252),
                  0);
    }
    EXPECT_LT(collation.compare("Nu\xC3\xB1"
                                "ez",
                                TextEncoding::Utf8, "Nuxez", TextEncoding::Windows1252),
              0);
    EXPECT_GT(collation.compare("Nu\xC3\xB1"
                                "ez",
                                TextEncoding::Utf8, "Nunez", TextEncoding::Windows1252),
              0);
}

} // namespace
} // namespace birth
