#include "core/people/ParentsIndex.h"

#include <gtest/gtest.h>

#include <stop_token>
#include <string>
#include <vector>

#include "RecordMaking.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

struct Birth {
    const char* child;
    const char* father;
    const char* mother;
    const char* born;
    TextEncoding encoding = TextEncoding::Windows1252;
};

// In name order, as the index gets them.
const std::vector<Birth> kBirths = {
    {"Anna", "Smith, John", "Smith, Mary", "18960307"},
    {"Ben", "SMITH, JOHN", "smith, mary", "18920101"},
    {"Carl", "Smith, John", "Smith, Mary", "18960307"},
    {"Dora", "Smith, John", "Smith, Mary", "Unknown-Unknown-Unknown "},
    {"Emil", "Smith, John", "Smith, Mary", ""},
    {"Fay", "Smith, John", "Smith, Martha", "18940101"},
    {"Gus", "Smith, John", "", "18900101"},
    {"Hal", "Smith, John", "---", "18910101"},
    {"Ida", "", "", "18900101"},
    {"Jan", "---", "", "18900101"},
    {"Kurt", "M\xFCller, Hans", "M\xFCller, Eva", "18930101"},
    {"Lutz", "Muller, Hans", "M\xFCller, Eva", "18930101"},
    // A UTF-8 book's names compare as the letters they spell.
    {"Nina",
     "NU\xC3\x91"
     "EZ, JUAN",
     "PE\xC3\x91"
     "A, ROSA",
     "18950101", TextEncoding::Utf8},
    {"Otto",
     "Nu\xC3\xB1"
     "ez, Juan",
     "Pe\xC3\xB1"
     "a, Rosa",
     "18970101", TextEncoding::Utf8},
    // Sons of John Smith, as the record's conversion stores them.
    {"Pia", "Smith, John, Jr", "Smith, Mary", "18980101"},
    {"Rex", "Smith, John II", "Smith, Mary", "18990101"},
};

class ParentsIndexTest : public testing::Test {
  protected:
    ParentsIndexTest()
    {
        std::vector<const BirthRecord*> order;
        for (const Birth& birth : kBirths) {
            order.push_back(&testrecords::addRecord(m_records,
                                                    {{RecordField::FirstName, birth.child},
                                                     {RecordField::Father, birth.father},
                                                     {RecordField::Mother, birth.mother},
                                                     {RecordField::BirthDate, birth.born}},
                                                    birth.encoding));
        }
        m_index = std::make_unique<ParentsIndex>(order, m_collation);
    }

    // The children born to the parents of `child`, joined by blanks.
    std::string birthsToParentsOf(const std::string& child) const
    {
        std::uint32_t shown = 0;
        while (m_records.at(shown).firstName() != child)
            ++shown;
        std::string children;
        for (const BirthRecord* record : m_index->birthsToParentsOf(m_records.at(shown)))
            children.append(children.empty() ? "" : " ").append(record->firstName());
        return children;
    }

    Collation m_collation{"en_US"};
    Records m_records;
    std::unique_ptr<ParentsIndex> m_index;
};

struct FamilyCase {
    const char* rule;
    const char* child;
    const char* births;
};

class SameParentsTest : public ParentsIndexTest, public testing::WithParamInterface<FamilyCase> {};

// A build stopped before it begins ends before its first record.
TEST_F(ParentsIndexTest, AStoppedBuildEndsAtOnce)
{
    std::vector<const BirthRecord*> order;
    for (std::uint32_t i = 0; i < m_records.count(); ++i)
        order.push_back(m_records.ref(i));
    std::stop_source stop;
    stop.request_stop();
    const ParentsIndex stopped(order, m_collation, stop.get_token());
    EXPECT_EQ(birthsToParentsOf("Anna"), "Emil Ben Anna Carl Dora");
    EXPECT_TRUE(stopped.birthsToParentsOf(m_records.at(0)).empty());
}

TEST_P(SameParentsTest, FindsTheBirthsToTheSameParents)
{
    EXPECT_EQ(birthsToParentsOf(GetParam().child), GetParam().births);
}

INSTANTIATE_TEST_SUITE_P(
    Families, SameParentsTest,
    testing::Values(FamilyCase{"letter_case_ignored_in_birth_date_order", "Anna", "Emil Ben Anna Carl Dora"},
                    FamilyCase{"same_from_any_child", "Dora", "Emil Ben Anna Carl Dora"},
                    FamilyCase{"another_mother_another_family", "Fay", "Fay"},
                    FamilyCase{"unknown_mothers_are_equal", "Gus", "Gus Hal"},
                    FamilyCase{"both_unknown_finds_nothing", "Ida", ""},
                    FamilyCase{"father_written_dashes_is_unknown", "Jan", ""},
                    FamilyCase{"accents_count", "Kurt", "Kurt"},
                    FamilyCase{"letter_case_ignored_in_utf8", "Otto", "Nina Otto"},
                    FamilyCase{"a_suffix_makes_another_father", "Pia", "Pia"},
                    FamilyCase{"a_generation_suffix_makes_another_father", "Rex", "Rex"}),
    [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.rule); });

} // namespace
} // namespace birth
