#pragma once
// The births to the same parents. Two records have the same parents when their
// fathers are equal and their mothers are equal as the pick lists compare (the
// user's collation, letter case ignored). An empty parent, or one written "---",
// is unknown; two unknowns are equal, but a record whose parents are both unknown
// has no family to show.
//   "Smith, John" + "Smith, Mary" born 18960307, "SMITH, JOHN" + "smith, mary" born
//   18920101                       -> both, the birth of 1892 first
//   "Smith, John" + ""             -> the births to that father whose mother is unknown too
//   "" + "---"                     -> nothing

#include <cstdint>
#include <stop_token>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace birth {

class Collation;
class BirthRecord;

bool isKnownParent(std::string_view parent);
// Whether the father or the mother of `record` is known.
bool hasKnownParent(const BirthRecord& record);

class ParentsIndex {
  public:
    // `records` in name order: births on the same day keep that order. The index
    // refers to `collation`, which must outlive it. Once `stop` is requested the
    // build ends within a few thousand names, leaving an index that finds nothing
    // useful: its caller throws it away.
    ParentsIndex(const std::vector<const BirthRecord*>& records, const Collation& collation,
                 std::stop_token stop = {});

    // Every record with the parents of `record` (one of `records`), itself among
    // them, in the Birth date tab's order; empty when both parents are unknown.
    std::vector<const BirthRecord*> birthsToParentsOf(const BirthRecord& record) const;

  private:
    std::uint64_t parentsOf(const BirthRecord& record) const;

    const Collation& m_collation;
    // Each spelling of a parent, numbered so that equal names share a number; 0 is unknown.
    std::unordered_map<std::string_view, std::uint32_t> m_parentNumbers;
    // Father's and mother's numbers with each record, ordered by them, then in name order.
    std::vector<std::pair<std::uint64_t, const BirthRecord*>> m_byParents;
};

} // namespace birth
