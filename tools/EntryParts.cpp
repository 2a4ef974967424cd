#include "EntryParts.h"

#include "NamePools.h"

#include <algorithm>

namespace birth::sample {

std::string givenNames(Random& random, std::span<const std::string_view> pool, int middlePerMille)
{
    std::string given(random.pickCommon(pool));
    if (random.chance(middlePerMille)) {
        const std::string_view middle = random.pickCommon(pool);
        if (middle != given)
            given.append(" ").append(middle);
    }
    return given;
}

std::string initials(const std::string& given)
{
    std::string result;
    bool wordStart = true;
    for (const char c : given) {
        if (wordStart)
            result.append(result.empty() ? "" : " ").append(1, c).append(".");
        wordStart = c == ' ';
    }
    return result;
}

std::string fatherAsWritten(Random& random, const std::string& given, std::string_view surname)
{
    const std::string plain = given + ' ' + std::string(surname);
    const int kind = random.below(1000);
    if (kind < 28)
        return plain + " Jr.";
    if (kind < 33)
        return plain + ", Jr.";
    if (kind < 37)
        return plain + " Jr";
    if (kind < 40)
        return given + " Jr. " + std::string(surname);
    if (kind < 52)
        return plain + " Sr.";
    if (kind < 55)
        return plain + " Sr";
    if (kind < 67)
        return plain + ' ' + std::string(random.pick(pools::parentNotes()));
    return plain;
}

MotherForms marriedMotherForms(Random& random, std::span<const int, 4> formWeights, const std::string& given,
                               std::string_view maiden, std::string_view married)
{
    const std::string maidenName(maiden);
    const std::string marriedName(married);
    const std::string forms[] = {
        given + " (" + maidenName + ") " + marriedName,
        given + ' ' + marriedName + " (" + maidenName + ')',
        given + ' ' + marriedName,
        given + ' ' + maidenName + ' ' + marriedName,
    };
    const int usual = random.weighted(formWeights);
    const int other = usual == 2 ? 0 : 2;
    MotherForms result{forms[usual], forms[other]};
    if (usual == 2 && random.chance(30))
        result.usual += " (dec'd)";
    return result;
}

int registrationDelay(Random& random)
{
    const int kind = random.below(100);
    if (kind < 75)
        return random.between(2, 60);
    if (kind < 95)
        return random.between(61, 240);
    return random.between(241, 900);
}

std::string childName(Random& random, bool male, std::vector<std::string>& siblingNames)
{
    const auto pool = male ? pools::maleNames() : pools::femaleNames();
    std::string name = givenNames(random, pool, 250);
    for (int retry = 0; retry < 4 && std::ranges::find(siblingNames, name) != siblingNames.end(); ++retry)
        name = givenNames(random, pool, 250);
    siblingNames.push_back(name);
    return name;
}

void addNote(Random& random, const Couple& couple, bool foundlings, Birth& birth)
{
    const int delay = birth.registeredDay - birth.bornDay;
    if (random.chance(4)) {
        birth.firstName.clear();
        birth.note = "stillborn";
    } else if (random.chance(5)) {
        birth.firstName.clear();
        birth.note = "not named";
    } else if (foundlings) {
        birth.note = "foundling";
    } else if (couple.father == "---" && random.chance(300)) {
        birth.note = "illegitimate";
    } else if (delay > 365 && random.chance(400)) {
        birth.note = "late entry";
    } else if (random.chance(10)) {
        const auto nicknames = birth.male ? pools::maleNicknames() : pools::femaleNicknames();
        birth.note = "called \"" + std::string(random.pick(nicknames)) + '"';
    } else if (random.chance(8)) {
        birth.note = random.pick(pools::entryNotes());
    }
}

} // namespace birth::sample
