#pragma once

#include "Random.h"

#include <vector>

namespace birth::sample {

struct Position {
    int book = 1;
    int page = 1;
    int line = 1;
};

// The register's page and line fields hold three digits each.
inline constexpr int kMostPages = 999;
inline constexpr int kMostLinesPerPage = 999;

// Page and line of each of a book's lines. A small book has 25 to 40 lines a page; a larger
// one gets fuller pages, about lineCount / 960 lines each, so that its page and line numbers
// keep to three digits for any lineCount up to kMostPages * kMostLinesPerPage.
std::vector<Position> layOutBook(Random& random, int book, int lineCount);

} // namespace birth::sample
