#include "core/export/ParentNames.h"

#include "core/people/KnownParents.h"
#include "core/records/NameWords.h"
#include "core/text/TextRoutines.h"

#include <algorithm>
#include <array>
#include <utility>

namespace birth {

namespace {

constexpr auto npos = std::string_view::npos;

// Lower case as far as ASCII goes: "NÉE" compares as "nÉe".
constexpr std::array<std::string_view, 4> kBirthMarkers = {"nee",
                                                           "n\xC3\xA9"
                                                           "e",
                                                           "n\xC3\x89"
                                                           "e",
                                                           "born"};
constexpr std::array<std::string_view, 14> kRegisterWords = {
    "widow",        "widower", "twin",      "deceased", "dec'd",  "decd",     "dead",
    "illegitimate", "adopted", "stillborn", "unknown",  "single", "spinster", "unmarried"};

// The text before the first ", " and the text after it; all of it before when there is none.
std::pair<std::string_view, std::string_view> splitAtComma(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == npos)
        return {allTrimmed(text), {}};
    return {allTrimmed(text.substr(0, comma)), allTrimmed(text.substr(comma + 1))};
}

// Takes a generation suffix written as the last of several words off `words`.
std::string_view takeGenerationSuffix(std::string_view& words)
{
    const std::size_t at = generationSuffixAt(words);
    if (at == npos)
        return {};
    const std::string_view suffix = words.substr(at);
    words = allTrimmed(words.substr(0, at));
    return suffix;
}

std::string_view firstWord(std::string_view text)
{
    return text.substr(0, text.find(' '));
}

// A capital A to Z, or a letter of Latin-1 and Latin Extended (U+00C0 to U+027F) but
// × and ÷, whose case the check leaves alone.
bool beginsWithCapital(std::string_view text)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80)
        return lead >= 'A' && lead <= 'Z';
    return lead >= 0xC3 && lead <= 0xC9 && !text.starts_with("\xC3\x97") && !text.starts_with("\xC3\xB7");
}

bool holdsOnlyNameCharacters(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80 ||
               c == ' ' || c == '-' || c == '\'' || c == '.' || c == '/';
    });
}

bool readsAsSurname(std::string_view text)
{
    return beginsWithCapital(text.substr(leadingParticles(text))) && holdsOnlyNameCharacters(text) &&
           !isOneOfIgnoringCase(firstWord(text), kRegisterWords);
}

// The birth surname a mother's parentheses hold; empty when they hold none.
std::string_view birthSurnameIn(std::string_view parenthesis)
{
    if (const std::string_view marker = firstWord(parenthesis);
        marker.size() < parenthesis.size() && isOneOfIgnoringCase(marker, kBirthMarkers))
        parenthesis = allTrimmed(parenthesis.substr(marker.size()));
    return readsAsSurname(parenthesis) ? parenthesis : std::string_view{};
}

} // namespace

ParentName splitParentName(std::string_view stored)
{
    ParentName name;
    std::string_view written = stored;
    const std::size_t open = stored.find('(');
    if (open != npos) {
        const std::size_t close = stored.find(')', open);
        name.note = allTrimmed(stored.substr(open + 1, close == npos ? close : close - open - 1));
        written = stored.substr(0, open);
    }
    const auto [surname, rest] = splitAtComma(written);
    const auto [given, suffix] = splitAtComma(rest);
    name.surname = surname;
    name.given = given;
    name.suffix = suffix;
    if (name.suffix.empty())
        name.suffix = takeGenerationSuffix(name.given.empty() ? name.surname : name.given);
    return name;
}

ParentName splitMotherName(std::string_view stored)
{
    ParentName name = splitParentName(stored);
    name.birthSurname = birthSurnameIn(name.note);
    if (name.birthSurname.empty())
        return name;
    name.note = {};
    if (name.given.empty() && name.surname.find(' ') == npos)
        std::swap(name.given, name.surname);
    return name;
}

bool namesParent(std::string_view stored)
{
    return isKnownParent(stored) && allTrimmed(stored) != "Unknown";
}

} // namespace birth
