#include "Register.h"

#include "CivilDate.h"
#include "NamePools.h"

#include <algorithm>
#include <numeric>

namespace birth::sample {

namespace {

constexpr int kFirstRegisteredDay = dayNumber({1871, 1, 1});
constexpr int kLastRegisteredDay = dayNumber({1899, 12, 31});
// Families start well before the registers do, so the first years are as busy as the rest.
constexpr int kFirstFamilyDay = dayNumber({1850, 1, 1});

constexpr int kChildrenWeights[] = {10, 16, 19, 18, 14, 10, 7, 4, 2}; // one to nine children
constexpr std::string_view kColours[] = {"W", "B", "Mu", "C"};
constexpr int kColourWeights[] = {820, 130, 35, 15};

struct Family {
    Couple couple;
    std::string surname;
    int children = 1;
    bool foundlings = false;
};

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

// "John Henry" -> "J. H."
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

// Suffixes come in the clerks' several ways of writing them, now and then before the last name.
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

// A married mother: maiden name in parentheses before or after the last name, as a middle
// name, or left out.
void setMarriedMother(Random& random, Couple& couple, std::string_view surname)
{
    static constexpr int kFormWeights[] = {45, 22, 27, 6};
    const std::string given = givenNames(random, pools::femaleNames(), 200);
    std::string maiden(random.pickCommon(pools::surnames()));
    while (maiden == surname)
        maiden = random.pickCommon(pools::surnames());
    const std::string married(surname);
    const std::string forms[] = {
        given + " (" + maiden + ") " + married,
        given + ' ' + married + " (" + maiden + ')',
        given + ' ' + married,
        given + ' ' + maiden + ' ' + married,
    };
    const int usual = random.weighted(kFormWeights);
    const int other = usual == 2 ? 0 : 2;
    couple.mother = forms[usual];
    couple.motherOtherForm = forms[other];
    if (usual == 2 && random.chance(30))
        couple.mother += " (dec'd)";
}

// A mother without a known husband: the child takes her own last name.
void setSingleMother(Random& random, Family& family)
{
    family.surname = random.pickCommon(pools::surnames());
    family.couple.mother = givenNames(random, pools::femaleNames(), 200) + ' ' + family.surname;
    family.couple.motherOtherForm = family.couple.mother;
}

Family makeFamily(Random& random)
{
    Family family;
    Couple& couple = family.couple;
    couple.colour = kColours[random.weighted(kColourWeights)];
    couple.residence = random.pickCommon(pools::places());
    const int kind = random.below(1000);
    if (kind < 955) {
        family.surname = random.pickCommon(pools::surnames());
        const std::string given = givenNames(random, pools::maleNames(), 300);
        couple.father = fatherAsWritten(random, random.chance(40) ? initials(given) : given, family.surname);
        couple.occupation = random.chance(550) ? "Farmer" : random.pickCommon(pools::occupations());
        setMarriedMother(random, couple, family.surname);
        family.children = random.weighted(kChildrenWeights) + 1;
        return family;
    }
    couple.father = kind < 990 ? "---" : "Unknown";
    family.children = random.chance(800) ? 1 : 2;
    family.foundlings = kind >= 990 && random.chance(300);
    if (family.foundlings) {
        family.surname = random.pickCommon(pools::surnames());
        couple.mother = "Unknown";
        couple.motherOtherForm = "Unknown";
    } else {
        setSingleMother(random, family);
    }
    return family;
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

void addNote(Random& random, const Family& family, Birth& birth)
{
    const int delay = birth.registeredDay - birth.bornDay;
    if (random.chance(4)) {
        birth.firstName.clear();
        birth.note = "stillborn";
    } else if (random.chance(5)) {
        birth.firstName.clear();
        birth.note = "not named";
    } else if (family.foundlings) {
        birth.note = "foundling";
    } else if (family.couple.father == "---" && random.chance(300)) {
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

Birth makeChild(Random& random, const Family& family, int couple, int bornDay, int registeredDay,
                std::vector<std::string>& siblingNames)
{
    Birth birth;
    birth.couple = couple;
    birth.lastName = family.surname;
    birth.male = random.below(1000) < 512;
    birth.firstName = childName(random, birth.male, siblingNames);
    birth.bornDay = bornDay;
    birth.registeredDay = registeredDay;
    birth.place =
        random.chance(750) ? family.couple.residence : std::string(random.pickCommon(pools::places()));
    addNote(random, family, birth);
    return birth;
}

void addChildren(Random& random, const Family& family, int couple, std::size_t entryCount,
                 std::vector<Birth>& births)
{
    std::vector<std::string> siblingNames;
    int bornDay = random.between(kFirstFamilyDay, kLastRegisteredDay);
    for (int child = 0; child < family.children && births.size() < entryCount; ++child) {
        const int registeredDay = bornDay + registrationDelay(random);
        if (bornDay >= kFirstRegisteredDay && registeredDay <= kLastRegisteredDay) {
            const bool twins = random.chance(12) && births.size() + 2 <= entryCount;
            births.push_back(makeChild(random, family, couple, bornDay, registeredDay, siblingNames));
            if (twins) {
                births.push_back(makeChild(random, family, couple, bornDay, registeredDay, siblingNames));
                const int second = static_cast<int>(births.size()) - 1;
                births[static_cast<std::size_t>(second)].twin = second - 1;
                births[static_cast<std::size_t>(second - 1)].twin = second;
            }
        }
        bornDay += random.between(420, 1200);
    }
}

// Orders the births by registration day; the generation order breaks ties so that twins,
// generated together, stay side by side and the result does not depend on the sort algorithm.
std::vector<Birth> inRegistrationOrder(std::vector<Birth> births)
{
    std::vector<int> order(births.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](int a, int b) {
        const auto& first = births[static_cast<std::size_t>(a)];
        const auto& second = births[static_cast<std::size_t>(b)];
        return first.registeredDay != second.registeredDay ? first.registeredDay < second.registeredDay
                                                           : a < b;
    });
    std::vector<int> newIndex(births.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        newIndex[static_cast<std::size_t>(order[i])] = static_cast<int>(i);

    std::vector<Birth> sorted;
    sorted.reserve(births.size());
    for (const int old : order) {
        Birth& birth = births[static_cast<std::size_t>(old)];
        if (birth.twin >= 0)
            birth.twin = newIndex[static_cast<std::size_t>(birth.twin)];
        sorted.push_back(std::move(birth));
    }
    return sorted;
}

} // namespace

Register makeRegister(Random& random, int entryCount)
{
    Register result;
    const auto wanted = static_cast<std::size_t>(entryCount);
    std::vector<Birth> births;
    while (births.size() < wanted) {
        const Family family = makeFamily(random);
        result.couples.push_back(family.couple);
        addChildren(random, family, static_cast<int>(result.couples.size()) - 1, wanted, births);
    }
    result.births = inRegistrationOrder(std::move(births));
    return result;
}

} // namespace birth::sample
