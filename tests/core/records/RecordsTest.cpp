#include "core/records/Records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

// Appending past a reserve and past the blocks it opens must neither move a
// record nor hand out one that is not empty.
TEST(RecordsTest, RecordsKeepTheirAddressesAcrossBlocks)
{
    Records records;
    records.reserve(2);
    std::vector<const BirthRecord*> handedOut;
    for (int i = 0; i < 1000; ++i) {
        BirthRecord& record = records.append();
        EXPECT_TRUE(record.LastName.empty() && record.Notes.empty()) << "record " << i;
        record.LastName.assign(std::to_string(i));
        handedOut.push_back(&record);
    }
    records.reserve(5); // a reserve after appends opens room without moving anything
    records.append().LastName.assign("last");

    ASSERT_EQ(records.count(), 1001u);
    for (std::uint32_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(records.ref(i), handedOut[i]);
        EXPECT_EQ(records.at(i).LastName.view(), std::to_string(i));
    }
    EXPECT_EQ(records.at(1000).LastName.view(), "last");

    records.swap(0, 1000);
    EXPECT_EQ(records.ref(1000), handedOut[0]);
    records.clear();
    EXPECT_TRUE(records.empty());
}

} // namespace
} // namespace birth
