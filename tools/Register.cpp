#include "Register.h"

#include "CivilDate.h"
#include "EntryParts.h"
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

constexpr int kMotherFormWeights[] = {45, 22, 27, 6};

struct Family {
    Couple couple;
    std::string surname;
    int children = 1;
    bool foundlings = false;
};

void setMarriedMother(Random& random, Couple& couple, std::string_view surname)
{
    const std::string given = givenNames(random, pools::femaleNames(), 200);
    std::string maiden(random.pickCommon(pools::surnames()));
    while (maiden == surname)
        maiden = random.pickCommon(pools::surnames());
    MotherForms forms = marriedMotherForms(random, kMotherFormWeights, given, maiden, surname);
    couple.mother = std::move(forms.usual);
    couple.motherOtherForm = std::move(forms.other);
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
    addNote(random, family.couple, family.foundlings, birth);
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
    const std::vector<int> order = registrationOrder(births);
    result.births = reordered(std::move(births), order);
    return result;
}

std::vector<int> registrationOrder(std::span<const Birth> births)
{
    std::vector<int> order(births.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, [&](int a, int b) {
        const auto& first = births[static_cast<std::size_t>(a)];
        const auto& second = births[static_cast<std::size_t>(b)];
        return first.registeredDay != second.registeredDay ? first.registeredDay < second.registeredDay
                                                           : a < b;
    });
    return order;
}

std::vector<Birth> reordered(std::vector<Birth> births, std::span<const int> order)
{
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

} // namespace birth::sample
