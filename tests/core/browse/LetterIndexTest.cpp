#include <gtest/gtest.h>

#include <initializer_list>

#include "RecordMaking.h"
#include "core/browse/LetterIndex.h"
#include "core/records/Records.h"

namespace birth {
namespace {

struct LetterCase {
    const char* name;
    const char* lastName;
    std::optional<char> expected;
};

class IndexLetterTest : public testing::TestWithParam<LetterCase> {};

TEST_P(IndexLetterTest, TakesFirstOrSecondUppercaseLetter)
{
    const LetterCase& c = GetParam();
    EXPECT_EQ(indexLetter(c.lastName), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, IndexLetterTest,
    testing::Values(LetterCase{"plain", "Smith", 'S'}, LetterCase{"bracket_is_stepped_over", "[Adams", 'A'},
                    LetterCase{"parenthesis_is_stepped_over", "(Smith", 'S'},
                    LetterCase{"single_letter", "X", 'X'},
                    LetterCase{"lowercase_first_two", "de Witt", std::nullopt},
                    LetterCase{"lowercase_then_upper", "dE", 'E'}, LetterCase{"empty", "", std::nullopt},
                    LetterCase{"lone_mark", "[", std::nullopt},
                    LetterCase{"third_letter_never_looked_at", "[(Adams", std::nullopt},
                    LetterCase{"accented_capital_is_not_ascii", "\xC9mile", std::nullopt}),
    [](const testing::TestParamInfo<LetterCase>& info) { return std::string(info.param.name); });

TEST(IndexLetterTest, TheSecondCharacterOfUtf8MayLieSeveralBytesIn)
{
    EXPECT_EQ(indexLetter("\xC3\x89Mile", TextEncoding::Utf8), 'M') << "an accented capital, then M";
    EXPECT_EQ(indexLetter("\xC9Mile", TextEncoding::Windows1252), 'M');
    EXPECT_EQ(indexLetter("\xC3\x89mile", TextEncoding::Utf8), std::nullopt);
    EXPECT_EQ(indexLetter("[Adams", TextEncoding::Utf8), 'A');
    EXPECT_EQ(indexLetter("\xC3", TextEncoding::Utf8), std::nullopt) << "a lone broken byte";
}

class IndexLettersTest : public testing::Test {
  protected:
    void addNames(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            testrecords::addRecord(m_records, {{RecordField::LastName, name}});
    }

    LetterTargets index() const { return indexLetters(m_records); }

    Records m_records;
};

TEST_F(IndexLettersTest, EachLetterLeadsToItsLowestIndex)
{
    addNames({"Adams", "[Baker", "Brown", "Allen", "(Zorn"});
    const LetterTargets letters = index();
    EXPECT_EQ(letters.target['A' - 'A'], 0u);
    EXPECT_EQ(letters.target['B' - 'A'], 1u);
    EXPECT_EQ(letters.target['Z' - 'A'], 4u);
    EXPECT_EQ(letters.target['Q' - 'A'], std::nullopt);
}

TEST_F(IndexLettersTest, MarkedNameFirstInOrderIsTarget)
{
    addNames({"[Adams", "Adams"});
    EXPECT_EQ(index().target['A' - 'A'], 0u);
}

TEST_F(IndexLettersTest, NamesWithoutLetterAreNeverTargets)
{
    addNames({"", "[", "de Witt", "Dunn"});
    const LetterTargets letters = index();
    EXPECT_EQ(letters.target['D' - 'A'], 3u);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter != 'D') {
            EXPECT_EQ(letters.target[letter - 'A'], std::nullopt) << letter;
        }
    }
}

TEST_F(IndexLettersTest, NoRecordsNoTargets)
{
    for (const auto& target : index().target)
        EXPECT_EQ(target, std::nullopt);
}

} // namespace
} // namespace birth
