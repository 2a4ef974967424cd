#include "core/people/DaitchMokotoff.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace birth {
namespace {

// The codes as the chart writes them: six digits each.
std::vector<std::string> codesOf(const char* name)
{
    std::vector<std::string> codes;
    for (const std::uint32_t code : daitchMokotoffCodes(name)) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(code));
        codes.emplace_back(digits);
    }
    return codes;
}

struct CodeCase {
    const char* rule;
    const char* name;
    std::vector<std::string> codes;
};

class DaitchMokotoffCodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(DaitchMokotoffCodeTest, CodesTheNameByTheChart)
{
    EXPECT_EQ(codesOf(GetParam().name), GetParam().codes);
}

INSTANTIATE_TEST_SUITE_P(
    Names, DaitchMokotoffCodeTest,
    testing::Values(CodeCase{"w_as_v", "Moskowitz", {"645740"}},
                    CodeCase{"longest_spelling_first", "Schwartz", {"479400"}},
                    CodeCase{"sound_at_start_and_two_readings_of_ch", "Auerbach", {"097400", "097500"}},
                    CodeCase{"pair_of_vowels_before_a_vowel", "Meyer", {"619000"}},
                    CodeCase{"rs_read_two_ways", "Peterson", {"734600", "739460"}},
                    CodeCase{"mn_and_nm_are_two_sounds", "Kleinman", {"586660"}},
                    CodeCase{"same_code_in_a_row_counts_once", "Lippszyc", {"874400", "874500"}},
                    CodeCase{"same_code_after_a_vowel_counts_again", "Lipshitz", {"874400"}},
                    CodeCase{"readings_multiply", "Jackson", {"145460", "154600", "445460", "454600"}},
                    CodeCase{"short_code_filled_with_zeros", "Lee", {"800000"}},
                    CodeCase{"long_code_cut_to_six", "Rosenberger", {"946795"}},
                    CodeCase{"accented_letters_as_base_letters", "M\xFCller", {"689000"}},
                    CodeCase{"sharp_s_as_two_letters", "Strau\xDF", {"294000"}},
                    CodeCase{"several_words_as_one", "Van Dyke", {"763500"}},
                    CodeCase{"apostrophe_and_bracket_left_out", "[O'Brien]", {"079600"}},
                    CodeCase{"lower_case_as_upper", "smith", {"463000"}},
                    CodeCase{"h_after_o_not_coded", "Kohn", {"560000"}},
                    CodeCase{"h_after_e_not_coded", "Lehmann", {"866000"}},
                    CodeCase{"h_after_a_not_coded", "Brahms", {"796400"}},
                    CodeCase{"h_at_the_end_not_coded", "Noah", {"600000"}},
                    CodeCase{"no_letters_no_code", "---", {}}, CodeCase{"empty_no_code", "", {}}),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.rule); });

struct PairCase {
    const char* a;
    const char* b;
    bool alike;
};

class SoundsAlikeTest : public testing::TestWithParam<PairCase> {};

TEST_P(SoundsAlikeTest, NamesShareACodeExactlyWhenTheySoundAlike)
{
    const PairCase& pair = GetParam();
    EXPECT_EQ(shareCode(daitchMokotoffCodes(pair.a), daitchMokotoffCodes(pair.b)), pair.alike)
        << pair.a << " " << testing::PrintToString(codesOf(pair.a)) << ", " << pair.b << " "
        << testing::PrintToString(codesOf(pair.b));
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
                    PairCase{"Lehmann", "Leman", true}, PairCase{"Smith", "Jones", false},
                    PairCase{"Miller", "Mills", false}, PairCase{"Moskowitz", "Moss", false},
                    PairCase{"Smith", "Smithson", false}),
    [](const testing::TestParamInfo<PairCase>& info) {
        return std::string(info.param.a) + (info.param.alike ? "_like_" : "_unlike_") + info.param.b;
    });

} // namespace
} // namespace birth
