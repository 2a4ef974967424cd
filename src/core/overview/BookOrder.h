#pragma once
// Records in the order of their books: by book field, page number and line number,
// the pages and lines not written as numbers after the others, in the order of
// their texts; records of the same place keep the order they were given in.
//   book "2" page "001" line "1", book "1" page "010" line "2", book "1" page "9" line "3"
//       -> 1/9/3, 1/010/2, 2/001/1

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace birth {

class BirthRecord;

// A text of digits alone, one to `mostDigits` of them: its number.
//   ("001", 3) -> 1   ("1896", 4) -> 1896   ("", 3), ("12a", 3), (" 3", 3), ("1896", 3) -> nothing
std::optional<int> digitsNumber(std::string_view text, std::size_t mostDigits);
// A page or line field holding digits alone (at most seven): its number.
//   "001" -> 1   "12" -> 12   "" , "12a", " 3" -> nothing
std::optional<int> writtenNumber(std::string_view field);

inline constexpr int kNoNumber = -1;

struct BookOrder {
    std::vector<const BirthRecord*> records;
    // Of each record: its page and line number, or kNoNumber.
    std::vector<int> pages;
    std::vector<int> lines;
};

BookOrder inBookOrder(std::span<const BirthRecord* const> records);

// Where the records of each book start and end in a list in book order.
struct BookRun {
    std::size_t start = 0;
    std::size_t size = 0;
};
std::vector<BookRun> bookRuns(std::span<const BirthRecord* const> inOrder);

} // namespace birth
