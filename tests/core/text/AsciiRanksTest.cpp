#include "core/text/AsciiRanks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/text/Collation.h"

namespace birth {
namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

// The order the keys give, or nullopt when they leave it to the collation.
std::optional<int> KeyOrder(const AsciiRanks& ranks, const std::string& a, const std::string& b)
{
    std::string keyA;
    std::string keyB;
    const bool completeA = ranks.appendKey(a, keyA);
    const bool completeB = ranks.appendKey(b, keyB);
    if (completeA && completeB)
        return sign(keyA.compare(keyB));
    const auto order = comparePartialRankKeys(keyA, keyB);
    return order ? std::optional(sign(*order)) : std::nullopt;
}

TEST(AsciiRanksTest, KeysOrderLikeTheCollation)
{
    struct Case {
        const char* name;
        std::string a;
        std::string b;
        int order;
    };
    const Case cases[] = {
        {"case ignored", "SMITH John", "smith john", 0},
        {"blank before letters", "Smith John", "SmithJohn", -1},
        {"shorter text first", "Smith", "Smith John", -1},
        {"digits before letters", "1 Main", "A Main", -1},
        {"hyphen weighs less than letters", "Smith-Jones", "SmithJones", -1},
        {"hyphenated name beside the plain one", "Smith-Jones", "Smithk", -1},
        {"apostrophe weighs less than letters", "O'Brien", "OBrien", -1},
        {"hyphen after a blank where the rest is equal", "a- b", "a -b", 1},
        {"hyphen before an apostrophe where the rest is equal", "a-b'", "a'b-", -1},
        {"empty text first", "", " ", -1},
        {"page numbers aligned", "1    7 10", "1   12 1", -1},
        {"accent decides after the plain part", "Zo\xEB", "Adams", 1},
        {"bracket kept", "Smith] John", "Smith John", 1},
    };
    const Collation collation("en_US");
    const AsciiRanks ranks(collation);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(sign(collation.compare(c.a, c.b)), c.order);
        EXPECT_EQ(KeyOrder(ranks, c.a, c.b).value_or(99), c.order);
    }
}

// Short texts over an alphabet of near-equal letters, marks, blanks, punctuation
// and characters outside ASCII: whenever the keys tell an order, it is the collation's.
TEST(AsciiRanksTest, KeysNeverContradictTheCollation)
{
    const std::string alphabet = "aAbB -'[](),.*/09\xE9\xC9\xF6\xDF\xC6\xB7\t\x01";
    const Collation collation("en_US");
    const AsciiRanks ranks(collation);
    std::mt19937 random(1871);
    const auto randomText = [&] {
        std::string text(random() % 6, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        return text;
    };
    int told = 0;
    for (int i = 0; i < 50000; ++i) {
        const std::string a = randomText();
        std::string b = a.substr(0, random() % (a.size() + 1)) + randomText();
        const std::optional<int> order = KeyOrder(ranks, a, b);
        if (!order)
            continue;
        ++told;
        ASSERT_EQ(*order, sign(collation.compare(a, b))) << '"' << a << "\" vs \"" << b << '"';
    }
    EXPECT_GT(told, 10000); // most texts hold a character outside ASCII
}

TEST(AsciiRanksTest, LeavesEveryTextToCollationsWhereCharactersCombine)
{
    struct Case {
        const char* name;
        const char* locale;
    };
    const Case cases[] = {
        {"Czech ch is one letter after h", "cs_CZ"},
        {"Danish aa is one letter after z", "da_DK"},
        {"numbers compared by value", "en_US@colNumeric=yes"},
    };
    for (const Case& c : cases) {
        const Collation collation(c.locale);
        const AsciiRanks ranks(collation);
        std::string key;
        EXPECT_FALSE(ranks.appendKey("abc", key)) << c.name;
        EXPECT_FALSE(comparePartialRankKeys(key, key)) << c.name;
    }
}

} // namespace
} // namespace birth
