#pragma once
// How an export spreads its work over the cores.
//   inParts(records.size(), [&](std::size_t first, std::size_t end) { … });

#include <cstddef>
#include <functional>

namespace birth {

// One thread a core this process may use, at most 8.
unsigned exportThreads();

// Runs `work` on the parts of [0, itemCount) at once, one part a thread, the first on
// the calling thread, and returns when all are done. A part's exception is thrown
// again here.
void inParts(std::size_t itemCount, const std::function<void(std::size_t first, std::size_t end)>& work,
             unsigned threads = exportThreads());

} // namespace birth
