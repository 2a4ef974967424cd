#include "core/people/StoredOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RecordMaking.h"
#include "core/records/Records.h"

namespace birth {
namespace {

// Records added one by one come in several blocks; each keeps its place as stored
// whatever order the list puts it in, and another set of records is told apart.
TEST(StoredOrderTest, PlacesEachRecordOfAnyOrderWhereItLies)
{
    Records records;
    for (int i = 0; i < 1000; ++i)
        testrecords::addRecord(records, {{RecordField::Line, std::to_string(i)}});
    std::vector<const BirthRecord*> added(records.order().begin(), records.order().end());
    for (std::uint32_t i = 0; i < records.count() / 2; ++i)
        records.swap(i, records.count() - 1 - i);

    const StoredOrder stored(records);
    EXPECT_EQ(stored.records(), added) << "as added, whatever the list's order";
    const std::vector<std::uint32_t> places = stored.placesOf(records.order());
    for (std::uint32_t i = 0; i < records.count(); ++i)
        ASSERT_EQ(stored.records()[places[i]], records.ref(i)) << "record " << i << " of the list";
    EXPECT_TRUE(stored.holds(records));

    Records others;
    testrecords::addRecord(others, {});
    EXPECT_FALSE(stored.holds(others));
    EXPECT_FALSE(StoredOrder(others).holds(records));
}

} // namespace
} // namespace birth
