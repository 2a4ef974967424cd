#pragma once
// The orders of a find's list, chosen by the column it is sorted on. A list comes in
// the order of one column (a name find in name order, the births to the same parents
// in birth-date order), which that column keeps; another column sorts it by its key
// and keeps the order given among equal keys. Descending reverses the order given,
// and otherwise the order of the keys alone, so that equal keys keep the order given.
//   Name             as the Name tab sorts: last name, then first name
//   Father, Mother   the user's collation, letter case ignored ("abbott" beside "Abbott")
//   BirthDate        the stored date: "18750000" (month and day unknown) before "18751121"
//   PlaceInBook      book, page and line by number: 1/007/2 before 1/007/10 before 2/001/1

#include <vector>

namespace birth {

class BirthRecord;
class Collation;

enum class FoundColumn { Name, BirthDate, Father, Mother, PlaceInBook };
enum class SortDirection { Ascending, Descending };

std::vector<const BirthRecord*> sortFound(std::vector<const BirthRecord*> records, FoundColumn givenOrder,
                                          FoundColumn column, SortDirection direction,
                                          const Collation& collation);

} // namespace birth
