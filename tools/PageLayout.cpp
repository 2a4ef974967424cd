#include "PageLayout.h"

#include <algorithm>

namespace birth::sample {

namespace {

constexpr int kPagesAimedAt = 960; // leaves room below page 999 for the spread of page sizes
constexpr int kFewestMeanLines = 32;

} // namespace

std::vector<Position> layOutBook(Random& random, int book, int lineCount)
{
    const int meanLines = std::max((lineCount + kPagesAimedAt - 1) / kPagesAimedAt, kFewestMeanLines);
    const int most = std::min(meanLines + 8, kMostLinesPerPage);
    const int fewest = std::min(meanLines - 7, most);

    std::vector<Position> positions;
    positions.reserve(static_cast<std::size_t>(lineCount));
    for (int page = 1; static_cast<int>(positions.size()) < lineCount; ++page) {
        const int remaining = lineCount - static_cast<int>(positions.size());
        // Short pages early on could leave more lines than the last page numbers hold:
        // then a page takes what the pages after it, full, could not.
        const int mustTake = remaining - (kMostPages - page) * most;
        const int linesOnPage = std::max(random.between(fewest, most), mustTake);
        for (int line = 1; line <= linesOnPage && static_cast<int>(positions.size()) < lineCount; ++line)
            positions.push_back({book, page, line});
    }
    return positions;
}

} // namespace birth::sample
