#include "core/people/ParentsIndex.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/records/BirthRecord.h"
#include "core/text/Collation.h"

namespace birth {
namespace {

struct Birth {
    const char* child;
    const char* father;
    const char* mother;
    const char* born;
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
};

class ParentsIndexTest : public testing::Test {
  protected:
    ParentsIndexTest()
    {
        std::vector<const BirthRecord*> order;
        for (const Birth& birth : kBirths) {
            BirthRecord& record = m_records.emplace_back();
            record.FirstName.assign(birth.child);
            record.Father.assign(birth.father);
            record.Mother.assign(birth.mother);
            record.BirthDate.assign(birth.born);
            order.push_back(&record);
        }
        m_index = std::make_unique<ParentsIndex>(order, m_collation);
    }

    // The children born to the parents of `child`, joined by blanks.
    std::string birthsToParentsOf(const std::string& child) const
    {
        const auto shown = std::find_if(m_records.begin(), m_records.end(),
                                        [&](const BirthRecord& r) { return r.FirstName.view() == child; });
        std::string children;
        for (const BirthRecord* record : m_index->birthsToParentsOf(*shown))
            children.append(children.empty() ? "" : " ").append(record->FirstName.view());
        return children;
    }

    Collation m_collation{"en_US"};
    std::deque<BirthRecord> m_records;
    std::unique_ptr<ParentsIndex> m_index;
};

struct FamilyCase {
    const char* rule;
    const char* child;
    const char* births;
};

class SameParentsTest : public ParentsIndexTest, public testing::WithParamInterface<FamilyCase> {};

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
                    FamilyCase{"accents_count", "Kurt", "Kurt"}),
    [](const testing::TestParamInfo<FamilyCase>& info) { return std::string(info.param.rule); });

} // namespace
} // namespace birth
