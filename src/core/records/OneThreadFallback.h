#pragma once
// When the system will not start a thread (a limit on the user's processes, no address
// space left for its stack), oneTBB says so with a std::runtime_error, and std::thread
// with a std::system_error, which is one too. oneTBB, once refused its worker threads,
// does its work on the threads that ask for it from then on: work that failed so is
// worth running once more.
//   withOneThreadFallback([&] { write(); });   a refused first run is run again
//   withOneThreadFallback(parse, inputKept);   ...when inputKept() says it can be
//   a second refusal, and any other failure, goes on to the caller

#include <stdexcept>
#include <utility>

namespace birth {

template <typename Work, typename CanRunAgain>
decltype(auto) withOneThreadFallback(Work&& work, CanRunAgain&& canRunAgain)
{
    try {
        return work();
    } catch (const std::runtime_error&) {
        if (!canRunAgain())
            throw;
    }
    return work();
}

// `work` can be run again from the start after it threw.
template <typename Work> decltype(auto) withOneThreadFallback(Work&& work)
{
    return withOneThreadFallback(std::forward<Work>(work), [] { return true; });
}

} // namespace birth
