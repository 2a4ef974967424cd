#include "core/people/PeopleFinder.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "RecordMaking.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

// Names the Name tab ties may come in either order; the find lists them as the
// last name sort left them.
TEST(PeopleFinderTest, ListsTiesAsTheLatestNameSortLeftThem)
{
    Records records;
    testrecords::addRecord(records, {{RecordField::LastName, "Smith"}});
    testrecords::addRecord(records, {{RecordField::LastName, "SMITH"}});
    const Collation collation("en_US");
    PeopleFinder finder("en_US", collation);
    finder.setNameOrder(records);
    EXPECT_EQ(finder.findName(u"smith", SurnameMatch::Beginning),
              (std::vector<const BirthRecord*>{records.ref(0), records.ref(1)}));

    records.swap(0, 1);
    finder.setNameOrder(records);
    EXPECT_EQ(finder.findName(u"smith", SurnameMatch::Beginning),
              (std::vector<const BirthRecord*>{records.ref(0), records.ref(1)}));
    EXPECT_EQ(records.at(0).lastName(), "SMITH");
}

struct QueryCase {
    const char* rule;
    PeopleQuery query;
    const char* found; // the records' Line numbers, in name order
};

class PeopleQueryTest : public testing::TestWithParam<QueryCase> {};

TEST_P(PeopleQueryTest, EveryFieldGivenMustHold)
{
    Records records;
    // In name order: line, last, first, father, mother, birth date (stored), birth place, residence.
    const std::vector<std::array<const char*, 8>> rows = {
        {"1", "Hale", "Anna", "Hale, John", "Hale, Mary", "18830307", "Glenora Twp.", ""},
        {"2", "Hale", "William", "Hale, Jno.", "Hale, Mary", "00180601", "Port Henry", "Glenora Twp."},
        {"3", "Hale", "Wm.", "Hale, John", "Hale, Mary", "18900101", "Glenora Twp.", ""},
        {"4", "Smith", "Polly", "Smith, Thomas", "Jones, Sarah", "00000914", "Glenora Twp.", ""},
        {"5", "Smith", "Walter", "---", "Hale, Margt.", "18840202", "Mill Creek", ""},
    };
    for (const auto& [line, last, first, father, mother, born, place, residence] : rows)
        testrecords::addRecord(records, {{RecordField::Line, line},
                                         {RecordField::LastName, last},
                                         {RecordField::FirstName, first},
                                         {RecordField::Father, father},
                                         {RecordField::Mother, mother},
                                         {RecordField::BirthDate, born},
                                         {RecordField::BirthPlace, place},
                                         {RecordField::Residence, residence}});
    const Collation collation("en_US");
    PeopleFinder finder("en_US", collation);
    finder.setNameOrder(records);

    std::string lines;
    for (const BirthRecord* record : finder.find(GetParam().query))
        lines.append(lines.empty() ? "" : " ").append(record->line());
    EXPECT_EQ(lines, GetParam().found);
}

// A query told field by field.
struct Ask {
    PeopleQuery query;

    Ask& name(std::u16string text) { return query.name = std::move(text), *this; }
    Ask& place(std::u16string text) { return query.place = std::move(text), *this; }
    Ask& parent(std::u16string text) { return query.parent = std::move(text), *this; }
    Ask& born(std::optional<int> from, std::optional<int> to) { return query.born = {from, to}, *this; }
    Ask& variants() { return query.firstNameMatch = FirstNameMatch::WithVariants, *this; }
    Ask& soundsLike() { return query.surnameMatch = SurnameMatch::SoundsLike, *this; }
    operator PeopleQuery() const { return query; }
};

INSTANTIATE_TEST_SUITE_P(
    Fields, PeopleQueryTest,
    testing::Values(
        QueryCase{"name_alone", Ask().name(u"hale"), "1 2 3"},
        QueryCase{"nothing_given_finds_nothing", Ask(), ""},
        QueryCase{"blank_fields_are_not_given", Ask().name(u" ").place(u"--"), ""},
        QueryCase{"place_alone", Ask().place(u"glenora"), "1 2 3 4"},
        QueryCase{"place_and_years", Ask().place(u"glenora twp").born(1880, 1885), "1 2"},
        QueryCase{"years_alone_one_end_open", Ask().born(1884, std::nullopt), "2 3 5"},
        QueryCase{"parent_father_or_mother", Ask().parent(u"hale mary"), "1 2 3"},
        QueryCase{"parent_last_name_alone", Ask().parent(u"jones"), "4"},
        QueryCase{"parent_with_variants", Ask().parent(u"hale margaret").variants(), "5"},
        QueryCase{"unknown_father_with_a_known_mother", Ask().name(u"smith").parent(u"hale"), "5"},
        QueryCase{"name_variants_and_years", Ask().name(u"hale william").variants().born(1800, 1889), "2"},
        QueryCase{"every_field_at_once",
                  Ask().name(u"hale, wm").variants().born(1890, 1890).place(u"glen").parent(u"hale john"),
                  "2 3"},
        QueryCase{"sounds_like_reaches_the_parent", Ask().parent(u"smyth").soundsLike(), "4"}),
    [](const testing::TestParamInfo<QueryCase>& info) { return info.param.rule; });

} // namespace
} // namespace birth
