#pragma once

#include "PageLayout.h"
#include "Population.h"

#include <map>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace birth::sample {

// Written beside the books; the folder reading takes only the books' own names.
inline constexpr std::string_view kTruthFileName = "generations-truth.tsv";

// Who is whose parent, a tab-separated line for each entry in the books' order after a
// header: the entry's book, page and line as its fields write them, its family's number
// (the births of one couple share it, numbered as they first appear; empty when neither
// parent is named), then book, page and line of the father's own birth and of the mother's,
// empty when that birth is not in the books.
//   book page line family father_book father_page father_line mother_book mother_page mother_line
//   2    014  7    311    1           088         12          ""          ""          ""
void writeTruth(std::ostream& out, std::span<const Parentage> parentage, std::span<const Position> positions);

// The parentage of books in which some entries are written over by others again, `repeats`
// giving each such entry with the one it repeats: the line tells that child, whose parents
// it takes, and the child written over is no one's parent in the books any more.
std::vector<Parentage> withRepeats(std::vector<Parentage> parentage, const std::map<int, int>& repeats);

} // namespace birth::sample
