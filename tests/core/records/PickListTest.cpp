#include "core/records/PickList.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/Collation.h"

namespace birth {
namespace {

using Texts = std::vector<std::string>;

class PickListTest : public ::testing::Test {
  protected:
    PickList listOf(const Texts& texts) const
    {
        PickList list(collation);
        for (const std::string& text : texts)
            list.add(text);
        return list;
    }

    Collation collation{"en_US"};
};

TEST_F(PickListTest, EntriesFollowTheCollation)
{
    const PickList list = listOf({"Smith, John", "Smithers, Bo", "adams, Al", "Brown, Ann", "Smith John"});
    EXPECT_EQ(list.entries(),
              (Texts{"adams, Al", "Brown, Ann", "Smith John", "Smith, John", "Smithers, Bo"}));
}

TEST_F(PickListTest, EntriesSharingALongBeginningStillFollowTheCollation)
{
    const PickList list =
        listOf({"Wellington, Alexander Bo", "Wellington, Alexander", "WELLINGTON, ALEXANDER AL"});
    EXPECT_EQ(list.entries(),
              (Texts{"Wellington, Alexander", "WELLINGTON, ALEXANDER AL", "Wellington, Alexander Bo"}));
}

TEST_F(PickListTest, FirstSpellingWins)
{
    struct Row {
        const char* name;
        Texts added;
        Texts entries;
    };
    const Row rows[] = {
        {"upper case after mixed case adds nothing", {"Smith, John", "SMITH, JOHN"}, {"Smith, John"}},
        {"mixed case after upper case adds nothing",
         {"SMITH, JOHN", "Smith, John", "smith, john"},
         {"SMITH, JOHN"}},
        {"exact duplicate adds nothing", {"Mill Creek", "Mill Creek"}, {"Mill Creek"}},
        {"hyphen makes another entry", {"coop", "co-op", "CO-OP"}, {"co-op", "coop"}},
        {"accent makes another entry", {"e", "\xE9", "E"}, {"e", "\xE9"}},
        {"case-only duplicate of a text outside ASCII adds nothing", {"Zo\xEB", "ZO\xCB"}, {"Zo\xEB"}},
        {"plain text after an equal one with an ignorable character adds nothing",
         {"Sm\xADith", "SMITH", "Smith"},
         {"Sm\xADith"}},
        {"text with an ignorable character after an equal plain one adds nothing",
         {"Smith", "Smith\x01", "SMITH"},
         {"Smith"}},
        {"empty text is an entry", {"12", ""}, {"", "12"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(listOf(row.added).entries(), row.entries);
    }
}

TEST_F(PickListTest, TextsInAndOutsideAsciiShareOneOrder)
{
    const PickList list = listOf({"Zo\xEB", "Adams", "\xC9mile", "Eve", "zoe", "Eve\xA0Jo", "Emile"});
    EXPECT_EQ(list.entries(), (Texts{"Adams", "Emile", "\xC9mile", "Eve", "Eve\xA0Jo", "zoe", "Zo\xEB"}));
    EXPECT_EQ(list.size(), 7u);
}

// A folder may hold one book of each encoding: entries are the characters, not the bytes.
TEST_F(PickListTest, EntriesOfBothEncodingsShareOneList)
{
    PickList list(collation);
    list.add("Nu\xF1"
             "ez",
             TextEncoding::Windows1252);
    list.add("Nu\xC3\xB1"
             "ez",
             TextEncoding::Utf8); // the same name: nothing added
    list.add("NU\xC3\x91"
             "EZ",
             TextEncoding::Utf8);                    // the same but for case: nothing added
    list.add("\xC3\xB1", TextEncoding::Windows1252); // "A tilde, plus-minus" in Windows-1252
    list.add("\xC3\xB1", TextEncoding::Utf8);        // the same bytes are "n tilde" in UTF-8
    list.add("Adams", TextEncoding::Utf8);
    list.add("adams", TextEncoding::Windows1252); // plain ASCII is alike in both: nothing added
    // "A tilde" files with "A", before "Adams"; "n tilde" with "n", before "Nunez".
    EXPECT_EQ(list.encodedEntries(), (std::vector<EncodedText>{{"\xC3\xB1", TextEncoding::Windows1252},
                                                               {"Adams", TextEncoding::Utf8},
                                                               {"\xC3\xB1", TextEncoding::Utf8},
                                                               {"Nu\xF1"
                                                                "ez",
                                                                TextEncoding::Windows1252}}));
    EXPECT_EQ(list.entries(), (Texts{"\xC3\xB1", "Adams", "\xC3\xB1",
                                     "Nu\xF1"
                                     "ez"}));
}

TEST_F(PickListTest, YearsFollowCharacterCodes)
{
    EXPECT_EQ(listOf({"1900", "999", "1871", "187", "1871"}).entries(),
              (Texts{"187", "1871", "1900", "999"}));
}

TEST_F(PickListTest, TheLongestTextsStayWholeAndLongerOnesAreLeftOut)
{
    const std::string plain(PickList::kLongestText - 1, 'a');
    // "\xE9" (e acute) leaves the cheap keys: its entry takes the collation's key.
    const Texts longest{plain + "c", plain + "b", std::string(PickList::kLongestText - 1, '\xE9') + "a"};
    const PickList list = listOf(longest);
    EXPECT_EQ(list.entries(), (Texts{longest[1], longest[0], longest[2]}));

    PickList tooLong(collation);
    tooLong.add(plain + "bc");
    EXPECT_TRUE(tooLong.empty());
}

TEST_F(PickListTest, EmptyListHasNoEntries)
{
    const PickList list(collation);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.size(), 0u);
    EXPECT_EQ(list.entries(), Texts{});
}

} // namespace
} // namespace birth
