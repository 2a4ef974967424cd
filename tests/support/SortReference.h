#pragma once
// The re-sort as the register's design states it, every Compare building and
// collating both key texts, against which the fast re-sort is checked and measured;
// and a way back to a saved order, so that both sorts start from the same one.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/records/Records.h"
#include "core/sorting/PositionQuicksort.h"
#include "core/sorting/SortKeys.h"
#include "core/text/Collation.h"

namespace birth {

using RecordOrder = std::vector<const BirthRecord*>;

inline RecordOrder OrderOf(const Records& records)
{
    RecordOrder order;
    order.reserve(records.count());
    for (std::uint32_t i = 0; i < records.count(); ++i)
        order.push_back(records.ref(i));
    return order;
}

// `order` must hold the same records; each Swap puts one of them in its place.
inline void RestoreOrder(Records& records, const RecordOrder& order)
{
    std::vector<std::pair<const BirthRecord*, std::uint32_t>> placeOf;
    placeOf.reserve(order.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        placeOf.emplace_back(order[i], i);
    std::sort(placeOf.begin(), placeOf.end());
    const auto place = [&placeOf](const BirthRecord* record) {
        return std::lower_bound(placeOf.begin(), placeOf.end(), std::pair(record, std::uint32_t{0}))->second;
    };
    for (std::uint32_t i = 0; i < records.count(); ++i) {
        while (records.ref(i) != order[i])
            records.swap(i, place(records.ref(i)));
    }
}

inline void SortRecordsLiterally(Records& records, SortOrder order, const Collation& collation)
{
    sortPositions(
        records.count(),
        [&](std::uint32_t e1, std::uint32_t e2) {
            const BirthRecord& a = records.at(e1);
            const BirthRecord& b = records.at(e2);
            return collation.compare(sortKeyText(a, order), a.encoding(), sortKeyText(b, order),
                                     b.encoding());
        },
        [&](std::uint32_t e1, std::uint32_t e2) { records.swap(e1, e2); });
}

} // namespace birth
