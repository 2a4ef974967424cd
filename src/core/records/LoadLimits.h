#pragma once
// How large a book this program reads, from the memory of the machine, or from the
// process's limit where one is lower (ulimit -v): a file of at most a third of it,
// whose text and records together take at most three quarters. A book beyond either
// is refused before anything is given up for it.
//   16 GB of memory -> files up to 5.3 GB; a 1 GB file of empty lines is refused for its lines
//   ulimit -v 400000 -> files up to 136 MB

#include <cstdint>

namespace birth {

struct LoadLimits {
    std::uint64_t largestFile = 0; // bytes
    std::uint64_t memory = 0;      // bytes for a book's text and its records
};

// What one line takes once it is a record: the record, its place in the order, its
// share of the pick lists and the sort keys, with room to spare.
inline constexpr std::uint64_t kBytesPerLine = 256;

LoadLimits loadLimitsFor(std::uint64_t physicalMemory);
// The limits of this machine, for this process.
LoadLimits machineLoadLimits();

// The most lines a book whose text takes `textBytes` may have.
std::uint64_t mostLines(const LoadLimits& limits, std::uint64_t textBytes);

} // namespace birth
