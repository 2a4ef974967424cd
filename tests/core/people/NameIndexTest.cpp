#include "core/people/NameIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordMaking.h"
#include "core/records/Records.h"

namespace birth {
namespace {

// The register as the Name tab would list it; names as the book writes them.
const std::vector<std::pair<const char*, const char*>> kNames = {
    {"Jones", "Mary Smith"}, {"MacDonald", "Donald"}, {"McDonald", "Donald"},  {"M\xFCller", "Anna-Lena"},
    {"O'Brien", "Kate"},     {"Schmidt", "Karl"},     {"Smith", "John Henry"}, {"Smith", "Mary Josephine"},
    {"Smith", "Anna"},       {"[Smith]", "Walter"},   {"Smith-Jones", "Paul"}, {"Smithson", "Ed"},
};

class NameIndexTest : public testing::Test {
  protected:
    NameIndexTest()
    {
        std::vector<const BirthRecord*> order;
        for (const auto& [last, first] : kNames) {
            order.push_back(&testrecords::addRecord(
                m_records, {{RecordField::LastName, last}, {RecordField::FirstName, first}}));
        }
        m_index = std::make_unique<NameIndex>(order, "en_US");
    }

    // "Last, First" of every match, joined by "; ".
    std::string find(const char* typed, SurnameMatch match = SurnameMatch::Beginning) const
    {
        std::string names;
        for (const BirthRecord* record : m_index->find(typed, match)) {
            names.append(names.empty() ? "" : "; ").append(record->lastName());
            names.append(", ").append(record->firstName());
        }
        return names;
    }

    Records m_records;
    std::unique_ptr<NameIndex> m_index;
};

struct FindCase {
    const char* rule;
    const char* typed;
    SurnameMatch match;
    const char* found;
};

class NameFindTest : public NameIndexTest, public testing::WithParamInterface<FindCase> {};

TEST_P(NameFindTest, FindsTheNamesThatFit)
{
    EXPECT_EQ(find(GetParam().typed, GetParam().match), GetParam().found);
}

constexpr SurnameMatch kBeginning = SurnameMatch::Beginning;
constexpr SurnameMatch kSoundsLike = SurnameMatch::SoundsLike;

INSTANTIATE_TEST_SUITE_P(
    Rules, NameFindTest,
    testing::Values(
        FindCase{"first_word_begins_last_name", "smith", kBeginning,
                 "Smith, John Henry; Smith, Mary Josephine; Smith, Anna; [Smith], Walter; Smith-Jones, Paul; "
                 "Smithson, Ed"},
        FindCase{"further_word_begins_a_first_name", "smith jo", kBeginning,
                 "Smith, John Henry; Smith, Mary Josephine"},
        FindCase{"first_names_in_any_order", "smith henry john", kBeginning, "Smith, John Henry"},
        FindCase{"comma_separates_words", "Smith,Jo", kBeginning, "Smith, John Henry; Smith, Mary Josephine"},
        FindCase{"every_word_must_fit", "smith jo x", kBeginning, ""},
        FindCase{"letter_case_ignored", "SMITH JOHN", kBeginning, "Smith, John Henry"},
        FindCase{"accents_ignored", "muller", kBeginning, "M\xFCller, Anna-Lena"},
        FindCase{"accent_typed_for_plain_letter", "\xD3'BRI\xC9N", kBeginning, "O'Brien, Kate"},
        FindCase{"apostrophe_ignored", "obrien", kBeginning, "O'Brien, Kate"},
        FindCase{"hyphen_ignored", "smithjones", kBeginning, "Smith-Jones, Paul"},
        FindCase{"hyphen_starts_a_first_name_word", "muller lena", kBeginning, "M\xFCller, Anna-Lena"},
        FindCase{"bracket_ignored", "smith walter", kBeginning, "[Smith], Walter"},
        FindCase{"only_the_beginning_of_the_last_name", "mith", kBeginning, ""},
        FindCase{"first_word_never_a_first_name", "donald", kBeginning, ""},
        FindCase{"mc_is_not_mac", "mc don", kBeginning, "McDonald, Donald"},
        FindCase{"empty_finds_nothing", "", kBeginning, ""},
        FindCase{"blanks_and_commas_find_nothing", " , ", kBeginning, ""},
        FindCase{"punctuation_finds_nothing", "--", kBeginning, ""},
        FindCase{"surname_sounds_like", "smyth", kSoundsLike,
                 "Schmidt, Karl; Smith, John Henry; Smith, Mary Josephine; Smith, Anna; [Smith], Walter"},
        FindCase{"sounds_like_keeps_first_name_rule", "smyth ann", kSoundsLike, "Smith, Anna"},
        FindCase{"sounds_like_compares_whole_sounds", "smi", kSoundsLike, ""}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.rule); });

} // namespace
} // namespace birth
