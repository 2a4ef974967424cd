/*
 * Turns a list of ancestors into chart entries at the same indexes, so that father and mother
 * indexes carry over unchanged. One pass from child to parents is enough: a person's own record
 * gives the name and date, and is handed on to parents later in the list.
 */
#include "ui/family/AncestorEntries.h"

#include "core/records/BirthRecord.h"
#include "shared/text/DisplayText.h"
#include "shared/text/RecordText.h"

namespace birth {

namespace {

// A linked record decides first; the possible ones count only when there is no link.
AncestorLink linkOf(const OwnBirth& birth)
{
    if (birth.linked())
        return AncestorLink::Linked;
    return birth.possible.empty() ? AncestorLink::NotLinked : AncestorLink::Possible;
}

} // namespace

PedigreeTree pedigreeOf(const AncestorsTree& ancestors, const MonthNames& monthNames)
{
    PedigreeTree entries(ancestors.people.size());
    // A parent's name is text of its child's record, in that record's book's encoding.
    std::vector<const BirthRecord*> childRecord(ancestors.people.size(), nullptr);
    for (std::size_t index = 0; index < ancestors.people.size(); ++index) {
        const Ancestor& person = ancestors.people[index];
        PedigreeEntry& entry = entries[index];
        entry.link = linkOf(person.birth);
        entry.record = person.birth.record;
        entry.possible = person.birth.possible;
        entry.repeated = person.shownBefore;
        entry.father = person.father;
        entry.mother = person.mother;
        if (const BirthRecord* own = person.birth.record) {
            entry.name = listedNameOf(*own);
            entry.birthDate = shownBirthDate(own->keptBirthDate(), monthNames);
        } else if (const BirthRecord* child = childRecord[index]) {
            entry.name = fromRecordText(person.name, child->encoding());
        }
        // Only a later index inside the list is taken. A person without a record hands on null, so
        // that an unlinked parent of theirs keeps an empty name.
        for (const std::int32_t parent : {person.father, person.mother}) {
            if (parent > static_cast<std::int32_t>(index) &&
                static_cast<std::size_t>(parent) < ancestors.people.size())
                childRecord[static_cast<std::size_t>(parent)] = entry.record;
        }
    }
    return entries;
}

} // namespace birth
