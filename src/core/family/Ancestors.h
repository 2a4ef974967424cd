#pragma once
// The ancestors of a record as far as the register links them: the record, its
// parents as its record names them, with their own births, their parents in turn,
// and so on while a parent's own birth is linked. A parent with possible records
// only is shown with them, and not followed further: which of them is the parent
// is not known. A person met before on another line (cousins who married) is shown
// again, marked, and followed only where first met, so that the tree stays as large
// as the people in it.
//   tree.people[0]                the record itself
//   tree.people[0].father         index of its father in people, or kNone
//
// The window's chart draws it; the command line prints it as an indented tree.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/family/Generations.h"

namespace birth {

struct Ancestor {
    static constexpr std::int32_t kNone = -1;

    // The person's own birth: the record itself for the root, always linked.
    OwnBirth birth;
    // The child's record's Father or Mother text, as stored; empty for the root.
    std::string_view name;
    bool isMother = false;
    std::uint32_t generation = 0; // 0 the record, 1 its parents, ...
    bool shownBefore = false;     // its ancestors are shown where it is first met
    std::int32_t father = kNone;
    std::int32_t mother = kNone;
};

struct AncestorsTree {
    std::vector<Ancestor> people; // the record first; each parent after its child
};

AncestorsTree ancestorsOf(const Generations& generations, const BirthRecord& record);

} // namespace birth
