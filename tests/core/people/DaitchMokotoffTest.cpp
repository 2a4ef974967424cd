#include "core/people/DaitchMokotoff.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace birth {
namespace {

// Codes as the chart writes them: six digits each.
std::vector<std::string> asDigits(const std::vector<std::uint32_t>& codes)
{
    std::vector<std::string> written;
    for (const std::uint32_t code : codes) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(code));
        written.emplace_back(digits);
    }
    return written;
}

std::vector<std::string> codesOf(std::u16string_view name)
{
    return asDigits(daitchMokotoffCodes(name));
}

struct CodeCase {
    const char* rule;
    const char16_t* name;
    std::vector<std::string> codes;
};

class DaitchMokotoffCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(DaitchMokotoffCodeTest, CodesTheNameByTheChart)
{
    EXPECT_EQ(codesOf(GetParam().name), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DaitchMokotoffCodeTest,
    testing::Values(CodeCase{"w_as_v", u"Moskowitz", {"645740"}},
                    CodeCase{"longest_spelling_first", u"Schwartz", {"479400"}},
                    CodeCase{"sound_at_start_and_two_readings_of_ch", u"Auerbach", {"097400", "097500"}},
                    CodeCase{"pair_of_vowels_before_a_vowel", u"Meyer", {"619000"}},
                    CodeCase{"rs_read_two_ways", u"Peterson", {"734600", "739460"}},
                    CodeCase{"mn_and_nm_are_two_sounds", u"Kleinman", {"586660"}},
                    CodeCase{"same_code_in_a_row_counts_once", u"Lippszyc", {"874400", "874500"}},
                    CodeCase{"same_code_after_a_vowel_counts_again", u"Lipshitz", {"874400"}},
                    CodeCase{"readings_multiply", u"Jackson", {"145460", "154600", "445460", "454600"}},
                    CodeCase{"short_code_filled_with_zeros", u"Lee", {"800000"}},
                    CodeCase{"long_code_cut_to_six", u"Rosenberger", {"946795"}},
                    CodeCase{"accented_letters_as_base_letters", u"Müller", {"689000"}},
                    CodeCase{"sharp_s_as_two_letters", u"Straß", {"294000"}},
                    CodeCase{"doubled_letter_before_a_longer_spelling", u"Rosstead", {"943300"}},
                    CodeCase{"several_words_as_one", u"Van Dyke", {"763500"}},
                    CodeCase{"apostrophe_and_bracket_left_out", u"[O'Brien]", {"079600"}},
                    CodeCase{"lower_case_as_upper", u"smith", {"463000"}},
                    CodeCase{"h_after_o_not_coded", u"Kohn", {"560000"}},
                    CodeCase{"h_after_e_not_coded", u"Lehmann", {"866000"}},
                    CodeCase{"h_after_a_not_coded", u"Brahms", {"796400"}},
                    CodeCase{"h_at_the_end_not_coded", u"Noah", {"600000"}},
                    CodeCase{"no_letters_no_code", u"---", {}}, CodeCase{"empty_no_code", u"", {}}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.rule); });

struct SameCodesCase {
    const char* rule;
    const char16_t* name;
    const char16_t* plain;
};

class SameCodesTest : public testing::TestWithParam<SameCodesCase> {};

TEST_P(SameCodesTest, CodesTheNameAsItsPlainSpelling)
{
    EXPECT_FALSE(codesOf(GetParam().plain).empty());
    EXPECT_EQ(codesOf(GetParam().name), codesOf(GetParam().plain));
}

INSTANTIATE_TEST_SUITE_P(
    Names, SameCodesTest,
    testing::Values(SameCodesCase{"dot_above_as_base_letter", u"Żukowski", u"Zukowski"},
                    SameCodesCase{"caron_and_acute_as_base_letters", u"Dvořák", u"Dvorak"},
                    SameCodesCase{"cedilla_as_base_letter", u"Şahin", u"Sahin"},
                    SameCodesCase{"stroke_through_l_as_l", u"Łukasiewicz", u"Lukasiewicz"},
                    SameCodesCase{"stroke_through_o_as_o", u"Ørsted", u"Orsted"},
                    SameCodesCase{"ae_as_two_letters", u"Bækgaard", u"Baekgaard"},
                    SameCodesCase{"thorn_and_eth_as_th_and_d", u"Þórðarson", u"Thordarson"},
                    SameCodesCase{"doubled_letter_as_one", u"Marrs", u"Mars"},
                    SameCodesCase{"doubled_letter_before_a_two_letter_spelling", u"Herrschaft", u"Herschaft"},
                    SameCodesCase{"doubled_letter_of_two_readings_as_one", u"Ricci", u"Rici"}),
    [](const testing::TestParamInfo<SameCodesCase>& info) { return std::string(info.param.rule); });

// A name given piece by piece, as the typed words of a find: the codes after each
// piece are those of the whole text so far, though a later piece may change how the
// letters before it sound.
struct PiecesCase {
    const char* rule;
    std::vector<const char16_t*> pieces;
    std::vector<std::vector<std::string>> codesAfterEach;
};

class DaitchMokotoffCoderTest : public testing::TestWithParam<PiecesCase> {};

TEST_P(DaitchMokotoffCoderTest, CodesTheTextSoFarAfterEachPiece)
{
    DaitchMokotoffCoder coder;
    for (std::size_t i = 0; i < GetParam().pieces.size(); ++i) {
        coder.append(GetParam().pieces[i]);
        EXPECT_EQ(asDigits(coder.codes()), GetParam().codesAfterEach[i]) << "after piece " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, DaitchMokotoffCoderTest,
    testing::Values(
        PiecesCase{"later_piece_joins_a_spelling", {u"s", u" chwartz"}, {{"400000"}, {"479400"}}},
        PiecesCase{"doubled_letter_across_pieces", {u"ros", u" stead"}, {{"940000"}, {"943300"}}},
        PiecesCase{"vowel_after_a_piece_decides_a_sound", {u"mei", u" er"}, {{"600000"}, {"619000"}}},
        PiecesCase{"piece_without_letters", {u"smith", u" --", u" "}, {{"463000"}, {"463000"}, {"463000"}}},
        PiecesCase{"no_letters_yet", {u"--", u" lee"}, {{}, {"800000"}}}),
    [](const testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.rule); });

struct PairCase {
    const char* a;
    const char* b;
    bool alike;
};

class SoundsAlikeTest : public testing::TestWithParam<PairCase> {};

TEST_P(SoundsAlikeTest, NamesShareACodeExactlyWhenTheySoundAlike)
{
    const PairCase& pair = GetParam();
    const std::u16string a(pair.a, pair.a + std::strlen(pair.a));
    const std::u16string b(pair.b, pair.b + std::strlen(pair.b));
    EXPECT_EQ(shareCode(daitchMokotoffCodes(a), daitchMokotoffCodes(b)), pair.alike)
        << pair.a << " " << testing::PrintToString(codesOf(a)) << ", " << pair.b << " "
        << testing::PrintToString(codesOf(b));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, SoundsAlikeTest,
    testing::Values(PairCase{"Smith", "Smyth", true}, PairCase{"Smith", "Schmidt", true},
                    PairCase{"Meyer", "Mayer", true}, PairCase{"Meyer", "Meier", true},
                    PairCase{"Peterson", "Petersen", true}, PairCase{"Moskowitz", "Moskovitz", true},
                    PairCase{"Schwartz", "Shvarts", true}, PairCase{"Clark", "Clarke", true},
                    PairCase{"Taylor", "Tyler", true}, PairCase{"Auerbach", "Orbach", true},
                    PairCase{"Lipshitz", "Lipschutz", true}, PairCase{"Catherine", "Katherine", true},
                    PairCase{"John", "Jon", true}, PairCase{"Kohn", "Kon", true},
                    PairCase{"Lehmann", "Leman", true}, PairCase{"Rosstead", "Rostead", true},
                    PairCase{"Weisstein", "Weistein", true}, PairCase{"Glasstone", "Glastone", true},
                    PairCase{"Mossteller", "Masteller", true}, PairCase{"Smith", "Jones", false},
                    PairCase{"Miller", "Mills", false}, PairCase{"Moskowitz", "Moss", false},
                    PairCase{"Smith", "Smithson", false}),
    [](const testing::TestParamInfo<PairCase>& info) {
        return std::string(info.param.a) + (info.param.alike ? "_like_" : "_unlike_") + info.param.b;
    });

} // namespace
} // namespace birth
