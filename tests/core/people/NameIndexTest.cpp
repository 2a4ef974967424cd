#include "core/people/NameIndex.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "RecordMaking.h"
#include "core/records/Records.h"
#include "core/text/TextEncoding.h"
#include "core/text/Utf8.h"

namespace birth {
namespace {

// The register as the Name tab would list it; names as the book writes them, in the
// words of this file (UTF-8), each test run once with a book in either encoding.
const std::vector<std::pair<const char*, const char*>> kNames = {
    {"Jones", "Mary Smith"}, {"MacDonald", "Donald"}, {"McDonald", "Donald"},  {"Müller", "Anna-Lena"},
    {"O'Brien", "Kate"},     {"Schmidt", "Karl"},     {"Smith", "John Henry"}, {"Smith", "Mary Josephine"},
    {"Smith", "Anna"},       {"[Smith]", "Walter"},   {"Smith-Jones", "Paul"}, {"Smithson", "Ed"},
    {"de Witt", "Anna"},     {"Witte", "Karl"},       {"van der Berg", "Jan"}, {"Van Meter", "Ruth"},
    {"Vance", "Meterina"},   {"Núñez", "Rosa"},       {"Nunez", "Juan"},       {"Peña", "Luis"},
    {"Pena", "Ana"},         {"Zukowski", "Jan"},     {"Dvorák", "Antonín"},   {"Dvorak", "Emil"},
};

std::string inEncoding(std::string_view utf8, TextEncoding encoding)
{
    return encode(decode(utf8, TextEncoding::Utf8), encoding);
}

struct FindCase {
    const char* rule;
    const char16_t* typed;
    SurnameMatch match;
    const char* found;
};

class NameFindTest : public testing::TestWithParam<std::tuple<FindCase, TextEncoding>> {
  protected:
    NameFindTest()
    {
        const TextEncoding encoding = std::get<TextEncoding>(GetParam());
        std::vector<const BirthRecord*> order;
        for (const auto& [last, first] : kNames) {
            const std::string lastName = inEncoding(last, encoding);
            const std::string firstName = inEncoding(first, encoding);
            order.push_back(&testrecords::addRecord(
                m_records, {{RecordField::LastName, lastName}, {RecordField::FirstName, firstName}},
                encoding));
        }
        m_index = std::make_unique<NameIndex>(order, "en_US");
    }

    // "Last, First" of every match in UTF-8, joined by "; ".
    std::string find(std::u16string_view typed, SurnameMatch match) const
    {
        std::string names;
        for (const BirthRecord* record : m_index->find(typed, match)) {
            names.append(names.empty() ? "" : "; ");
            names.append(encodeUtf8(decode(record->lastName(), record->encoding())));
            names.append(", ").append(encodeUtf8(decode(record->firstName(), record->encoding())));
        }
        return names;
    }

    Records m_records;
    std::unique_ptr<NameIndex> m_index;
};

TEST_P(NameFindTest, FindsTheNamesThatFit)
{
    const FindCase& find = std::get<FindCase>(GetParam());
    EXPECT_EQ(this->find(find.typed, find.match), find.found);
}

constexpr SurnameMatch kBeginning = SurnameMatch::Beginning;
constexpr SurnameMatch kSoundsLike = SurnameMatch::SoundsLike;

INSTANTIATE_TEST_SUITE_P(
    Rules, NameFindTest,
    testing::Combine(
        testing::Values(
            FindCase{
                "first_word_begins_last_name", u"smith", kBeginning,
                "Smith, John Henry; Smith, Mary Josephine; Smith, Anna; [Smith], Walter; Smith-Jones, Paul; "
                "Smithson, Ed"},
            // "smithjo", both words as the last name, begins "Smith-Jones".
            FindCase{"further_word_begins_a_first_name", u"smith jo", kBeginning,
                     "Smith, John Henry; Smith, Mary Josephine; Smith-Jones, Paul"},
            FindCase{"first_names_in_any_order", u"smith henry john", kBeginning, "Smith, John Henry"},
            FindCase{"comma_separates_words", u"Smith,Jo", kBeginning,
                     "Smith, John Henry; Smith, Mary Josephine"},
            FindCase{"every_word_must_fit", u"smith jo x", kBeginning, ""},
            // "smithjo jo" asks for a first name JO... too: not "Smith-Jones, Paul".
            FindCase{"a_word_typed_again_asks_no_less", u"smith jo jo", kBeginning,
                     "Smith, John Henry; Smith, Mary Josephine"},
            FindCase{"a_word_typed_again_after_the_comma", u"smith, jo jo", kBeginning,
                     "Smith, John Henry; Smith, Mary Josephine"},
            FindCase{"letter_case_ignored", u"SMITH JOHN", kBeginning, "Smith, John Henry"},
            FindCase{"accents_ignored", u"muller", kBeginning, "Müller, Anna-Lena"},
            FindCase{"accent_typed_for_plain_letter", u"Ó'BRIÉN", kBeginning, "O'Brien, Kate"},
            FindCase{"apostrophe_ignored", u"obrien", kBeginning, "O'Brien, Kate"},
            FindCase{"hyphen_ignored", u"smithjones", kBeginning, "Smith-Jones, Paul"},
            FindCase{"hyphen_starts_a_first_name_word", u"muller lena", kBeginning, "Müller, Anna-Lena"},
            FindCase{"bracket_ignored", u"smith walter", kBeginning, "[Smith], Walter"},
            FindCase{"only_the_beginning_of_the_last_name", u"mith", kBeginning, ""},
            FindCase{"first_word_never_a_first_name", u"donald", kBeginning, ""},
            FindCase{"mc_is_not_mac", u"mc don", kBeginning, "McDonald, Donald"},
            FindCase{"empty_finds_nothing", u"", kBeginning, ""},
            FindCase{"blanks_and_commas_find_nothing", u" , ", kBeginning, ""},
            FindCase{"punctuation_finds_nothing", u"--", kBeginning, ""},
            FindCase{"nothing_before_the_comma_finds_nothing", u", Anna", kBeginning, ""},
            FindCase{"surname_sounds_like", u"smyth", kSoundsLike,
                     "Schmidt, Karl; Smith, John Henry; Smith, Mary Josephine; Smith, Anna; [Smith], Walter"},
            FindCase{"sounds_like_keeps_first_name_rule", u"smyth ann", kSoundsLike, "Smith, Anna"},
            FindCase{"sounds_like_compares_whole_sounds", u"smi", kSoundsLike, ""},

            FindCase{"words_before_the_comma_are_the_last_name", u"de Witt, Anna", kBeginning,
                     "de Witt, Anna"},
            FindCase{"words_after_the_comma_are_first_names", u"van, meter", kBeginning, "Vance, Meterina"},
            FindCase{"first_words_as_the_last_name", u"de witt anna", kBeginning, "de Witt, Anna"},
            FindCase{"every_reading_of_the_words_counts", u"van meter", kBeginning,
                     "Van Meter, Ruth; Vance, Meterina"},
            FindCase{"later_word_begins_the_last_name", u"witt", kBeginning, "de Witt, Anna; Witte, Karl"},
            FindCase{"word_after_a_hyphen_begins_the_last_name", u"jones", kBeginning,
                     "Jones, Mary Smith; Smith-Jones, Paul"},
            FindCase{"third_word_begins_the_last_name", u"berg", kBeginning, "van der Berg, Jan"},
            FindCase{"last_name_from_a_later_word_on", u"der berg jan", kBeginning, "van der Berg, Jan"},
            FindCase{"sounds_like_codes_the_words_as_one", u"fon der burg", kSoundsLike, "van der Berg, Jan"},
            FindCase{"sounds_like_a_later_word", u"wit", kSoundsLike, "de Witt, Anna; Witte, Karl"},
            FindCase{"sounds_like_from_a_later_word_on", u"der burg", kSoundsLike, "van der Berg, Jan"},

            FindCase{"plain_letters_find_accented_ones", u"nunez", kBeginning, "Núñez, Rosa; Nunez, Juan"},
            FindCase{"tilde_typed", u"Nuñez", kBeginning, "Núñez, Rosa; Nunez, Juan"},
            FindCase{"umlaut_typed", u"Müller", kBeginning, "Müller, Anna-Lena"},
            FindCase{"tilde_typed_in_the_middle", u"Peña", kBeginning, "Peña, Luis; Pena, Ana"},
            FindCase{"letter_beyond_windows_1252_typed", u"Żukowski", kBeginning, "Zukowski, Jan"},
            FindCase{"caron_typed", u"Dvořák", kBeginning, "Dvorák, Antonín; Dvorak, Emil"},
            FindCase{"sounds_like_plain_letters", u"nunez", kSoundsLike, "Núñez, Rosa; Nunez, Juan"},
            FindCase{"sounds_like_tilde_typed", u"Peña", kSoundsLike, "Peña, Luis; Pena, Ana"},
            FindCase{"sounds_like_umlaut_typed", u"Müller", kSoundsLike, "Müller, Anna-Lena"},
            FindCase{"sounds_like_letter_beyond_windows_1252", u"Żukowski", kSoundsLike, "Zukowski, Jan"},
            FindCase{"sounds_like_caron_typed", u"Dvořák", kSoundsLike, "Dvorák, Antonín; Dvorak, Emil"}),
        testing::Values(TextEncoding::Windows1252, TextEncoding::Utf8)),
    [](const testing::TestParamInfo<std::tuple<FindCase, TextEncoding>>& info) {
        const char* encoding =
            std::get<TextEncoding>(info.param) == TextEncoding::Utf8 ? "_utf8" : "_windows1252";
        return std::string(std::get<FindCase>(info.param).rule) + encoding;
    });

} // namespace
} // namespace birth

namespace birth {
namespace {

struct VariantCase {
    const char* rule;
    PersonOfRecord person;
    const char16_t* typed;
    FirstNameMatch match;
    const char* found; // the records' Line numbers that fit, in order
};

class FirstNameVariantTest : public testing::TestWithParam<VariantCase> {
  protected:
    FirstNameVariantTest()
    {
        // Line, the child's first name (last name Smith) and the father, stored "Last, First".
        const std::vector<std::tuple<const char*, const char*, const char*>> names = {
            {"1", "William", "Jones, Wm."},   {"2", "Wm.", "Jones, William Henry"},
            {"3", "Bill", "Brown, Jno."},     {"4", "Wilma", "Brown, Jack"},
            {"5", "Mary Ann", "Dale, Chas."}, {"6", "Polly", "Dale, Charles, Jr."},
            {"7", "Molly", "Fry, Thos"},      {"8", "Margt.", ""},
            {"9", "Peggy", "de Witt, Hy"},    {"10", "Willa", "Jones, Willard"},
            {"11", "Harold", "Hale, Edmund"}, {"12", "Hy", "Hale, Edward"},
            {"13", "Tom", "Penn (twin)"},
        };
        for (const auto& [line, first, father] : names)
            testrecords::addRecord(m_records, {{RecordField::Line, line},
                                               {RecordField::LastName, "Smith"},
                                               {RecordField::FirstName, first},
                                               {RecordField::Father, father}});
    }

    std::string find(const VariantCase& c) const
    {
        std::vector<const BirthRecord*> order;
        for (std::uint32_t i = 0; i < m_records.count(); ++i)
            order.push_back(m_records.ref(i));
        std::string lines;
        for (const BirthRecord* record :
             NameIndex(order, "en_US", c.person).find(c.typed, kBeginning, c.match))
            lines.append(lines.empty() ? "" : " ").append(record->line());
        return lines;
    }

    Records m_records;
};

TEST_P(FirstNameVariantTest, TypedFirstNamesFindTheirOtherForms)
{
    EXPECT_EQ(find(GetParam()), GetParam().found);
}

constexpr PersonOfRecord kChild = PersonOfRecord::Child;
constexpr PersonOfRecord kFather = PersonOfRecord::Father;
constexpr FirstNameMatch kVariants = FirstNameMatch::WithVariants;
constexpr FirstNameMatch kWritten = FirstNameMatch::Beginning;

INSTANTIATE_TEST_SUITE_P(
    Names, FirstNameVariantTest,
    testing::Values(VariantCase{"abbreviation_finds_the_full_name", kChild, u"smith wm", kVariants, "1 2 3"},
                    VariantCase{"full_name_finds_abbreviation_and_familiar_form", kChild, u"smith william",
                                kVariants, "1 2 3"},
                    VariantCase{"familiar_form_finds_the_others", kChild, u"smith bill", kVariants, "1 2 3"},
                    VariantCase{"mary_finds_polly_and_molly", kChild, u"smith mary", kVariants, "5 6 7"},
                    VariantCase{"peggy_finds_margaret_abbreviated", kChild, u"smith, peggy", kVariants,
                                "8 9"},
                    VariantCase{"will_is_not_wilma", kChild, u"smith will", kVariants, "1 2 3 10"},
                    VariantCase{"hal_is_harold_or_henry", kChild, u"smith hal", kVariants, "11 12"},
                    VariantCase{"a_variant_matches_only_whole_words", kChild, u"smith wilm", kVariants, "4"},
                    VariantCase{"without_variants_only_the_writing", kChild, u"smith wm", kWritten, "2"},
                    VariantCase{"father_by_last_then_first_name", kFather, u"jones william", kWritten, "2"},
                    VariantCase{"father_with_variants", kFather, u"jones william", kVariants, "1 2"},
                    VariantCase{"father_jno_is_jack", kFather, u"brown john", kVariants, "3 4"},
                    VariantCase{"father_ned_is_edmund_or_edward", kFather, u"hale ned", kVariants, "11 12"},
                    VariantCase{"father_suffix_is_no_last_name", kFather, u"jr", kWritten, ""},
                    VariantCase{"father_several_word_last_name", kFather, u"witt henry", kVariants, "9"},
                    VariantCase{"father_last_name_alone_before_a_note", kFather, u"penn", kWritten, "13"},
                    VariantCase{"father_note_is_no_last_name", kFather, u"twin", kWritten, ""},
                    VariantCase{"unknown_father_matches_nothing", kFather, u"margt", kWritten, ""}),
    [](const testing::TestParamInfo<VariantCase>& info) { return info.param.rule; });

// A build stopped before it begins ends before its first record.
TEST(NameIndexTest, AStoppedBuildEndsAtOnce)
{
    Records records;
    testrecords::addRecord(records, {{RecordField::LastName, "Smith"}});
    for (const bool stopped : {false, true}) {
        std::stop_source stop;
        if (stopped)
            stop.request_stop();
        const NameIndex index({records.ref(0)}, "en_US", kChild, stop.get_token());
        EXPECT_EQ(index.find(u"smith", kBeginning).size(), stopped ? 0u : 1u) << "stopped " << stopped;
    }
}

} // namespace
} // namespace birth
