#pragma once
// The truth file that `make-books --generations` writes beside its books, read for the
// tests and benchmarks that measure families and parents' own births against it.
//   "1\t001\t3\t2\t\t\t\t1\t017\t9"  -> record 1/001/3: family 2, father not in the books,
//                                       mother's own birth 1/017/9
//   "2\t040\t12\t\t\t\t\t\t\t"        -> record 2/040/12: neither parent named, no family
// A line with other than ten fields, or a key field that is not a number, throws.

#include <compare>
#include <filesystem>
#include <map>
#include <optional>

#include "core/records/BirthRecord.h"

namespace birth::test {

// A record by its book, page and line fields, read as numbers ("001" is page 1).
struct RecordKey {
    int book = 0;
    int page = 0;
    int line = 0;
    auto operator<=>(const RecordKey&) const = default;
};

struct TrueParentage {
    std::optional<int> family;       // shared by the births of one couple; none when neither parent is named
    std::optional<RecordKey> father; // the father's own birth, when it is in the books
    std::optional<RecordKey> mother;
};

using GenerationsTruth = std::map<RecordKey, TrueParentage>;

// The truth file "generations-truth.tsv" of `folder`; throws std::runtime_error naming the
// line when it cannot be read as one.
GenerationsTruth readGenerationsTruth(const std::filesystem::path& folder);

// The key of `record`; none when its book, page or line field is not a number.
std::optional<RecordKey> keyOf(const BirthRecord& record);

} // namespace birth::test
