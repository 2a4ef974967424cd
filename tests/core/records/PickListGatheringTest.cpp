/*
 * Gathers the same texts twice, once through PickListGathering in parts and shards and once by
 * plain adds to a PickList, and expects equal entries, spelling and encoding included. The plain
 * adds serve as the reference, so the rows state no expected list. In the gathered path, parts are
 * filled in offering order, each shard takes its share of each part, and finish() comes before the
 * list is read.
 */
#include "core/records/PickListGathering.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/Collation.h"

namespace birth {
namespace {

// The encoding has a default so that a row can give a text alone, as {"Smith"}; rows in UTF-8 have
// to say so.
struct Offered {
    std::string text;
    TextEncoding encoding = TextEncoding::Windows1252;
};
using Texts = std::vector<Offered>;

class PickListGatheringTest : public ::testing::Test {
  protected:
    // The entries that adding each text in turn gives.
    std::vector<EncodedText> addedOneByOne(const Texts& texts) const
    {
        PickList list(collation);
        for (const Offered& offered : texts)
            list.add(offered.text, offered.encoding);
        return list.encodedEntries();
    }

    // The same texts gathered in parts of `partSize`, the shards taking each part in
    // turn from the last shard to the first, as threads may.
    std::vector<EncodedText> gathered(const Texts& texts, std::size_t partSize) const
    {
        PickList list(collation);
        PickListGathering gathering(list);
        // Rounds up, so a short last part gets a place: 7 texts in parts of 3 give (7 + 2) / 3 = 3
        // parts. No texts give no parts, and finish() then runs with nothing taken.
        std::vector<PickListGathering::PartTexts> parts((texts.size() + partSize - 1) / partSize);
        // Each text goes in with its place among all the texts, not within its part: with parts of
        // 2, text 3 lands in part 1 and still carries 3.
        for (std::size_t i = 0; i < texts.size(); ++i)
            parts[i / partSize].add(texts[i].text, texts[i].encoding, static_cast<std::uint32_t>(i));
        for (PickListGathering::PartTexts& part : parts) {
            // The test comes before the decrement, so the body sees kShards - 1 down to 0 and the
            // unsigned counter is not used after it wraps.
            for (std::size_t shard = PickListGathering::kShards; shard-- > 0;)
                gathering.take(part, shard);
        }
        // Every part has been through every shard by now; the list is read after this call.
        gathering.finish();
        return list.encodedEntries();
    }

    Collation collation{"en_US"};
};

TEST_F(PickListGatheringTest, GivesTheEntriesOfAddingOneByOne)
{
    const auto utf8 = [](std::string text) { return Offered{std::move(text), TextEncoding::Utf8}; };
    struct Row {
        const char* name;
        Texts texts;
    };
    const Row rows[] = {
        {"nothing offered", {}},
        {"one text", {{"Smith, John"}}},
        {"collation order",
         {{"Smith, John"}, {"Smithers, Bo"}, {"adams, Al"}, {"Brown, Ann"}, {"Smith John"}}},
        {"first spelling wins in any part",
         {{"Smith, John"}, {"Lee, Ann"}, {"SMITH, JOHN"}, {"smith, john"}}},
        {"upper case first wins", {{"SMITH, JOHN"}, {"Smith, John"}}},
        {"repeated neighbours", {{"12"}, {"12"}, {"12"}, {"7"}, {"12"}, {"7"}}},
        {"hyphen makes another entry", {{"coop"}, {"co-op"}, {"CO-OP"}}},
        {"accent makes another entry", {{"e"}, {"\xE9"}, {"E"}, {"\xC9"}}},
        {"outside ASCII alike but for case", {{"Zo\xEB"}, {"ZO\xCB"}, {"zo\xEB"}}},
        {"ignorable character before the plain text", {{"Sm\xADith"}, {"SMITH"}, {"Smith"}}},
        {"plain text before an ignorable character", {{"Smith"}, {"Smith\x01"}, {"SMITH"}}},
        {"ignorable character met last of three", {{"Jones"}, {"Smith"}, {"Sm\xADith"}, {"Adams"}}},
        {"empty text is an entry", {{"12"}, {""}, {""}}},
        {"both encodings",
         {{"Nu\xF1"
           "ez"},
          utf8("Nu\xC3\xB1"
               "ez"),
          utf8("NU\xC3\x91"
               "EZ"),
          {"\xC3\xB1"},
          utf8("\xC3\xB1"),
          utf8("Adams"),
          {"adams"}}},
        {"too long a text is left out",
         {{std::string(PickList::kLongestText + 1, 'a')}, {std::string(PickList::kLongestText, 'a')}}},
    };
    for (const Row& row : rows) {
        // Parts of 1 separate even neighbouring duplicates, while 1000 keeps a whole row in one
        // part. Five texts in parts of 2 or 3 leave a last part that is not full.
        for (const std::size_t partSize : {1u, 2u, 3u, 1000u}) {
            SCOPED_TRACE(std::string(row.name) + ", parts of " + std::to_string(partSize));
            EXPECT_EQ(gathered(row.texts, partSize), addedOneByOne(row.texts));
        }
    }
}

// Thousands of names, many alike but for case, accents or ignorable characters, in
// parts of a parse's size and less.
TEST_F(PickListGatheringTest, GivesTheEntriesOfAddingOneByOneForManyTexts)
{
    // The literal with \xF1 is split because a hex escape takes every hex digit after it, and the
    // "e" of "ez" is one.
    const char* const surnames[] = {"Smith",
                                    "SMITH",
                                    "Sm\xADith",
                                    "Smyth",
                                    "Sch\xF6n",
                                    "SCH\xD6N",
                                    "Schon",
                                    "O'Brien",
                                    "OBrien",
                                    "de Witt",
                                    "De-Witt",
                                    "Nu\xF1"
                                    "ez",
                                    "Nunez",
                                    ""};
    const char* const givenNames[] = {"John", "JOHN", "Ann", "\xC9mile", "Emile", "Mary Jo", "Mary-Jo"};
    Texts texts;
    for (int i = 0; i < 12000; ++i) {
        std::string text = std::string(surnames[(i * 7) % std::size(surnames)]) + ", " +
                           givenNames[(i * 5 / 3) % std::size(givenNames)];
        if (i % 11 == 0)
            text += " " + std::to_string(i % 97);
        texts.push_back({text});
    }
    // 12,000 texts make 3 parts of 4096, the last holding 3,808, or 37 parts of 333, the last
    // holding 12.
    for (const std::size_t partSize : {4096u, 333u}) {
        SCOPED_TRACE("parts of " + std::to_string(partSize));
        EXPECT_EQ(gathered(texts, partSize), addedOneByOne(texts));
    }
}

} // namespace
} // namespace birth
