#include "core/people/PeopleFinder.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace birth
