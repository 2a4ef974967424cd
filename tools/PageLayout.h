#pragma once

#include "Random.h"

#include <vector>

namespace birth::sample {

struct Position {
    int book = 1;
    int page = 1;
    int line = 1;
};

// Page and line of each of a book's lines. A small book has 25 to 40 lines a page; a large
// one gets fuller pages, up to 60, so that its page numbers keep to three digits.
std::vector<Position> layOutBook(Random& random, int book, int lineCount);

} // namespace birth::sample
