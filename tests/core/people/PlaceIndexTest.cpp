#include "core/people/PlaceIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordMaking.h"
#include "core/records/Records.h"
#include "core/text/TextEncoding.h"

namespace birth {
namespace {

struct PlaceCase {
    const char* rule;
    const char16_t* typed;
    const char* found; // the records' numbers (their Line) that fit, in order
};

class PlaceIndexTest : public testing::TestWithParam<PlaceCase> {
  protected:
    PlaceIndexTest()
    {
        // Line, birth place, residence; places in UTF-8 and in Windows-1252 books alike.
        const std::vector<std::tuple<const char*, const char*, const char*, TextEncoding>> places = {
            {"1", "Glenora Twp.", "", TextEncoding::Windows1252},
            {"2", "", "Glen Cove", TextEncoding::Windows1252},
            {"3", "San Jos\xC3\xA9", "Mill Creek", TextEncoding::Utf8},
            {"4", "Port-Henry", "Glenora Twp.", TextEncoding::Utf8},
        };
        std::vector<const BirthRecord*> order;
        for (const auto& [line, born, living, encoding] : places) {
            const std::string bornIn = encode(decode(born, TextEncoding::Utf8), encoding);
            const std::string livingIn = encode(decode(living, TextEncoding::Utf8), encoding);
            order.push_back(&testrecords::addRecord(m_records,
                                                    {{RecordField::Line, line},
                                                     {RecordField::BirthPlace, bornIn},
                                                     {RecordField::Residence, livingIn}},
                                                    encoding));
        }
        m_index = std::make_unique<PlaceIndex>(order, "en_US");
    }

    std::string find(std::u16string_view typed) const
    {
        const std::vector<char> fit = m_index->fits(typed);
        std::string lines;
        for (std::uint32_t i = 0; i < m_records.count(); ++i) {
            if (fit[i])
                lines.append(lines.empty() ? "" : " ").append(m_records.at(i).line());
        }
        return lines;
    }

    Records m_records;
    std::unique_ptr<PlaceIndex> m_index;
};

TEST_P(PlaceIndexTest, MatchesTheBeginningOfAWordOfEitherPlace)
{
    EXPECT_EQ(find(GetParam().typed), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(Places, PlaceIndexTest,
                         testing::Values(PlaceCase{"first_word_of_birth_place_or_residence", u"glen",
                                                   "1 2 4"},
                                         PlaceCase{"later_word", u"twp", "1 4"},
                                         PlaceCase{"several_words_typed", u"Glenora twp", "1 4"},
                                         PlaceCase{"word_after_a_hyphen", u"henry", "4"},
                                         PlaceCase{"inside_a_word_is_no_match", u"ora", ""},
                                         PlaceCase{"accents_and_case_ignored", u"SAN JOSE", "3"},
                                         PlaceCase{"residence_alone", u"mill", "3"},
                                         PlaceCase{"punctuation_ignored", u"twp.", "1 4"},
                                         PlaceCase{"nothing_typed_fits_every_place", u"", "1 2 3 4"}),
                         [](const testing::TestParamInfo<PlaceCase>& info) { return info.param.rule; });

} // namespace
} // namespace birth
