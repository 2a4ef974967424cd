#include "core/sorting/RecordSort.h"

#include "core/records/Records.h"
#include "core/sorting/PositionQuicksort.h"
#include "core/sorting/SortKeyTable.h"

namespace birth {

void sortRecords(Records& records, SortOrder order, const Collation& collation)
{
    SortKeyTable keys(records, order, collation);
    sortPositionsInParallel(
        records.count(), [&keys](std::uint32_t e1, std::uint32_t e2) { return keys.compare(e1, e2); },
        [&records, &keys](std::uint32_t e1, std::uint32_t e2) {
            records.swap(e1, e2);
            keys.swap(e1, e2);
        });
}

} // namespace birth
