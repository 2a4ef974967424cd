#pragma once
// The largest book pair the program is measured on: 65,535 lines written by
// make-books into a scratch folder, parsed into records, and the folder removed.

#include "records/Records.h"

namespace birth {

inline constexpr int kLargestPairLines = 65535;

// Appends the pair's records to `records`; throws std::runtime_error when make-books
// fails or the pair does not hold kLargestPairLines records.
void LoadLargestPair(Records& records);

} // namespace birth
