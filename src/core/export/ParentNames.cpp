#include "core/export/ParentNames.h"

#include "core/people/ParentsIndex.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

// The text before the first ", " and the text after it; all of it before when there is none.
std::pair<std::string_view, std::string_view> splitAtComma(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return {allTrimmed(text), {}};
    return {allTrimmed(text.substr(0, comma)), allTrimmed(text.substr(comma + 1))};
}

} // namespace

ParentName splitParentName(std::string_view stored)
{
    ParentName name;
    std::string_view written = stored;
    const std::size_t open = stored.find('(');
    if (open != std::string_view::npos) {
        const std::size_t close = stored.find(')', open);
        name.note =
            allTrimmed(stored.substr(open + 1, close == std::string_view::npos ? close : close - open - 1));
        written = stored.substr(0, open);
    }
    const auto [surname, rest] = splitAtComma(written);
    const auto [given, suffix] = splitAtComma(rest);
    name.surname = surname;
    name.given = given;
    name.suffix = suffix;
    return name;
}

bool namesParent(std::string_view stored)
{
    return isKnownParent(stored) && allTrimmed(stored) != "Unknown";
}

} // namespace birth
