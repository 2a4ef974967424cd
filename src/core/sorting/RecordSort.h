#pragma once
// The re-sort of the records by a tab's key, fast. Every record's key is prepared
// once (AsciiRanks; the collation's own sort key only where that cannot tell), and
// each comparison looks at those bytes instead of building and collating two key
// texts. Every comparison still gives the sign the collation of the texts gives, so
// the position quicksort, whose call sequence depends only on those results, leaves
// records with equal keys exactly where comparing the texts would leave them.

#include "core/sorting/SortOrder.h"

namespace birth {

class Collation;
class Records;

// Puts `records` in `order` (sortKeyText) with sortPositionsInParallel, the keys made on
// every core.
void sortRecords(Records& records, SortOrder order, const Collation& collation);

} // namespace birth
