#include "PageLayout.h"

#include <algorithm>

namespace birth::sample {

namespace {

constexpr int kPagesAimedAt = 960; // leaves room below page 999 for the spread of page sizes
constexpr int kMaxLinesPerPage = 60;

} // namespace

std::vector<Position> layOutBook(Random& random, int book, int lineCount)
{
    const int meanLines =
        std::clamp((lineCount + kPagesAimedAt - 1) / kPagesAimedAt, 32, kMaxLinesPerPage - 4);
    const int fewest = meanLines - 7;
    const int most = std::min(meanLines + 8, kMaxLinesPerPage);

    std::vector<Position> positions;
    positions.reserve(static_cast<std::size_t>(lineCount));
    for (int page = 1; static_cast<int>(positions.size()) < lineCount; ++page) {
        const int linesOnPage = random.between(fewest, most);
        for (int line = 1; line <= linesOnPage && static_cast<int>(positions.size()) < lineCount; ++line)
            positions.push_back({book, page, line});
    }
    return positions;
}

} // namespace birth::sample
