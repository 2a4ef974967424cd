#include "core/records/Records.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordMaking.h"

namespace birth {
namespace {

using testrecords::addRecord;

// Appending past a reserve and past the blocks it opens must neither move a
// record nor change one.
TEST(RecordsTest, RecordsKeepTheirAddressesAcrossBlocks)
{
    Records records;
    records.reserve(2);
    std::vector<const BirthRecord*> handedOut;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = std::to_string(i);
        handedOut.push_back(&addRecord(records, {{RecordField::LastName, name}}));
    }
    records.reserve(5); // a reserve after appends opens room without moving anything
    addRecord(records, {{RecordField::LastName, "last"}});

    ASSERT_EQ(records.count(), 1001u);
    for (std::uint32_t i = 0; i < 1000; ++i) {
        ASSERT_EQ(records.ref(i), handedOut[i]);
        EXPECT_EQ(records.at(i).lastName(), std::to_string(i));
        EXPECT_TRUE(records.at(i).notes().empty());
    }
    EXPECT_EQ(records.at(1000).lastName(), "last");

    records.swap(0, 1000);
    EXPECT_EQ(records.ref(1000), handedOut[0]);
    records.clear();
    EXPECT_TRUE(records.empty());
}

} // namespace
} // namespace birth
