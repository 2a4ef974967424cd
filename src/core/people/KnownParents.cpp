#include "core/people/KnownParents.h"

#include "core/records/BirthRecord.h"
#include "core/text/TextRoutines.h"

namespace birth {

bool isKnownParent(std::string_view parent)
{
    const std::string_view name = allTrimmed(parent);
    return !name.empty() && name != "---";
}

bool hasKnownParent(const BirthRecord& record)
{
    return isKnownParent(record.father()) || isKnownParent(record.mother());
}

} // namespace birth
