#include "sorting/RecordSort.h"

#include "records/Records.h"
#include "sorting/SortKeyTable.h"
#include "sorting/TQSort.h"

namespace birth {

void SortRecords(Records& records, int tabIndex, const Collation& collation)
{
    SortKeyTable keys(records, tabIndex, collation);
    TQSort sorter;
    sorter.Compare = [&keys](void*, std::uint32_t e1, std::uint32_t e2, std::int32_t& action) {
        action = keys.compare(e1, e2);
    };
    sorter.Swap = [&records, &keys](void*, std::uint32_t e1, std::uint32_t e2) {
        records.swap(e1, e2);
        keys.swap(e1, e2);
    };
    sorter.Sort(&records, records.count());
}

} // namespace birth
