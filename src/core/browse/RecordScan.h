#pragma once
// The one linear scan that every search shares: the first record, from a given
// position on, that a test accepts. No index is built; the lists are small enough.

#include <cstdint>
#include <optional>

#include "core/records/Records.h"

namespace birth {

// findRecordFrom(records, 2, isSmith) == 4 when records 2 and 3 fail and 4 passes;
// nullopt when none from `start` on passes, also when `start` >= count.
template <typename Test>
std::optional<std::uint32_t> findRecordFrom(const Records& records, std::uint32_t start, Test accepts)
{
    for (std::uint32_t i = start; i < records.count(); ++i) {
        if (accepts(records.at(i)))
            return i;
    }
    return std::nullopt;
}

} // namespace birth
