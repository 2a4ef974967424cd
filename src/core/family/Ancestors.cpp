/*
 * Builds the tree in one growing list that is also the queue of people still to be followed. Each
 * person whose own birth is linked is looked up in Generations, and the parents named there are
 * added at the end, one generation further on.
 */
#include "core/family/Ancestors.h"

#include <unordered_set>

#include "core/export/ParentNames.h"
#include "core/records/BirthRecord.h"

namespace birth {

AncestorsTree ancestorsOf(const Generations& generations, const BirthRecord& record)
{
    AncestorsTree tree;
    tree.people.push_back({OwnBirth{&record, {}}, {}, false, 0, false, Ancestor::kNone, Ancestor::kNone});
    std::unordered_set<const BirthRecord*> followed{&record};
    // Breadth first: each generation after the one before it.
    for (std::size_t next = 0; next < tree.people.size(); ++next) {
        const BirthRecord* person = tree.people[next].birth.record;
        if (!person || tree.people[next].shownBefore)
            continue;
        const Family* family = generations.familyOf(*person);
        if (!family)
            continue;
        // Refers to people by index, as push_back may move the whole list.
        const auto addParent = [&](std::string_view name, const OwnBirth& own,
                                   bool isMother) -> std::int32_t {
            if (!namesParent(name))
                return Ancestor::kNone;
            // Only a linked birth can be recognised again; a parent without one is added unmarked
            // each time.
            const bool seen = own.record && !followed.insert(own.record).second;
            tree.people.push_back({own, name, isMother, tree.people[next].generation + 1, seen,
                                   Ancestor::kNone, Ancestor::kNone});
            return static_cast<std::int32_t>(tree.people.size() - 1);
        };
        const std::int32_t father = addParent(person->father(), family->father, false);
        const std::int32_t mother = addParent(person->mother(), family->mother, true);
        // Set after both parents are added, when the list no longer moves.
        tree.people[next].father = father;
        tree.people[next].mother = mother;
    }
    return tree;
}

} // namespace birth
