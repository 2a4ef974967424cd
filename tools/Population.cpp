#include "Population.h"

#include "CivilDate.h"
#include "EntryParts.h"
#include "NamePools.h"

#include "core/people/FirstNameVariantTable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace birth::sample {

namespace {

constexpr int kFirstRegisteredDay = dayNumber({1750, 1, 1});
constexpr int kLastRegisteredDay = dayNumber({1899, 12, 31});
// Settlers arrive a generation before the register opens, so that its first years already
// hold grown children of the county marrying one another.
constexpr int kFirstYear = 1715;
constexpr int kLastYear = 1899;
constexpr int kYears = kLastYear - kFirstYear + 1;
constexpr int kDaysPerYear = 365;
// How many births all the runs that look for the settlers who bring as many births as asked
// for may make, and what share of those asked for the closest may bring before the rest are lost.
constexpr std::int64_t kMostEntriesMade = 2'000'000;
constexpr int kMostPercentMade = 105;
// A large county's births, in tenths, for each settler couple a thousand years bring: the
// first guess, which a city's million lines then meet in one run.
constexpr std::int64_t kTenthBirthsPerSettlerPerMillennium = 86;

constexpr int kChildrenWeights[] = {24, 22, 18, 13, 9, 6, 4, 2, 1, 1}; // one to ten children
// Ages at a first marriage, from 16 for a bride and from 19 for a groom.
constexpr int kFirstBrideAge = 16;
constexpr int kBrideAgeWeights[] = {2, 5, 9, 12, 13, 12, 11, 9, 7, 5, 4, 3, 2, 2, 1, 1, 1, 1, 1};
constexpr int kFirstGroomAge = 19;
constexpr int kGroomAgeWeights[] = {2, 4, 7, 10, 12, 12, 11, 10, 8, 7, 5, 4, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1};
// A mother's last child comes before she is 45 to 47; no couple's births spread over more
// years than that leaves, nor over more than 28.
constexpr int kLastMotherAge = 45;
constexpr int kLongestFamilyYears = 28;
// A widower marries again up to 58, and his children come before he is 72.
constexpr int kWidowedPerMille = 90;
constexpr int kLastRemarriageAge = 58;
constexpr int kLastFatherAge = 72;
constexpr int kFewestDaysBetweenBirths = 420;
constexpr int kMostDaysBetweenBirths = 1200;

// About three mothers in ten written without their maiden name, another clerk's form counted.
constexpr int kMotherFormWeights[] = {47, 23, 23, 7};
constexpr int kMotherWrittenAlikePerMille = 950;
constexpr int kMarryingWomenPerMille = 740;
constexpr int kMarryingMenPerMille = 700;
constexpr int kNativeSpousePerMille = 850; // of the county's brides, those who look for a groom here
constexpr int kUnwedMotherPerMille = 25;
constexpr int kNamedForFatherPerMille = 180;
constexpr int kNamedForGrandfatherPerMille = 250;
constexpr int kNamedForMotherPerMille = 120;
constexpr int kJuniorWrittenPerMille = 450;
// Middle names grow common over the years: a quarter of the children have one in 1750,
// seven in ten by 1899.
constexpr int kMiddleNamePerMilleIn1750 = 250;
constexpr int kMiddleNamePerMilleMorePerYear = 3;
constexpr int kPlaceSurnamePerMille = 500;
constexpr int kVariantPerMille = 20;
constexpr int kInitialsPerMille = 15;
constexpr int kSameNamedSettlersPerMille = 40;
constexpr int kSameNamedYearsApart = 30;
constexpr int kBrideNamedAsMotherPerMille = 300;

struct Person {
    std::string given;
    std::string surname; // the one born with
    bool male = false;
    int bornDay = 0;
    int parents = -1;      // index of the union born to, -1 for a newcomer
    int birth = -1;        // index of the own birth among the register's, -1 when not in it
    bool namesake = false; // named for his father
};

struct Union {
    int husband = -1; // -1 when the father is not known
    int wife = -1;    // -1 for a foundling's unknown mother
    int colour = 0;
    std::string surname; // the children's
    Couple couple;
    bool foundlings = false;
};

// A given name's first word as another spelling, abbreviation or familiar form the finder
// knows for it; the name itself where it knows none.
std::string variantOf(Random& random, const std::string& given)
{
    const std::size_t blank = given.find(' ');
    const std::string_view first = std::string_view(given).substr(0, blank);
    for (const std::string_view row : kFirstNameVariantTable) {
        std::vector<std::string_view> words;
        for (std::size_t start = 0; start < row.size();) {
            const std::size_t end = std::min(row.find(' ', start), row.size());
            words.push_back(row.substr(start, end - start));
            start = end + 1;
        }
        if (std::ranges::find(words, first) == words.end())
            continue;
        std::string_view other = first;
        while (other == first)
            other = words[static_cast<std::size_t>(random.below(static_cast<int>(words.size())))];
        return std::string(other) + (blank == std::string::npos ? "" : given.substr(blank));
    }
    return given;
}

// Newcomers come from all over: the county's common names are less common among them, and
// half bring a name of their own place.
std::string newcomerSurname(Random& random)
{
    if (random.chance(kPlaceSurnamePerMille))
        return std::string(random.pick(pools::surnameStems())) +
               std::string(random.pick(pools::surnameEndings()));
    return std::string(random.pick(pools::surnames()));
}

// A given name as a clerk wrote a parent born here: now and then in another form.
std::string writtenGiven(Random& random, const std::string& given)
{
    if (random.chance(kVariantPerMille))
        return variantOf(random, given);
    if (random.chance(kInitialsPerMille))
        return initials(given);
    return given;
}

class Simulation {
  public:
    // Room for about `births` births made up front, so that the county's growth does not
    // move its people again and again.
    Simulation(Random random, std::int64_t settlersPerThousandYears, std::size_t births)
        : m_random(random), m_settlersPerThousandYears(settlersPerThousandYears)
    {
        m_births.reserve(births + births / 8);
        m_persons.reserve(births * 2);
        m_unions.reserve(births / 2);
    }

    void run()
    {
        for (int year = kFirstYear; year <= kLastYear; ++year) {
            m_firstUnionOfYear[static_cast<std::size_t>(year - kFirstYear)] =
                static_cast<int>(m_unions.size());
            settle(year);
            marry(year);
        }
    }

    std::size_t birthCount() const { return m_births.size(); }
    Random& random() { return m_random; }

    Population take(std::size_t entryCount);

  private:
    struct Bucket {
        std::vector<int> women;
        std::vector<int> men;
    };

    void settle(int year);
    void settleCouple(int year);
    void settleSingleMother(int year, bool fatherUnknown);
    void marry(int year);
    int addUnion(Union&& added) // returns its index
    {
        m_unions.push_back(std::move(added));
        return static_cast<int>(m_unions.size()) - 1;
    }
    void marryNatives(int husband, int wife, int day);
    void marryNewcomer(int native, int day);
    void haveUnwedChild(int mother);
    void startFamily(int unionIndex, int firstDay);
    void remarry(int widower, int colour, int day);
    int addChildren(int unionIndex, int wifeBornDay, int firstDay, int count);
    int addChild(int unionIndex, int bornDay, int registeredDay, bool firstSon, bool firstDaughter,
                 std::vector<std::string>& siblingNames);
    std::string childGiven(const Union& family, bool male, bool firstOfSex, int bornDay,
                           std::vector<std::string>& siblingNames, bool& namesake);
    void planLife(int person);
    Couple coupleOf(const Union& family);
    std::string residenceOf(int person);
    int newcomer(bool male, int bornDay);
    Person& person(int index) { return m_persons[static_cast<std::size_t>(index)]; }
    const Union* parentsOf(int index) const
    {
        const int parents = m_persons[static_cast<std::size_t>(index)].parents;
        return parents < 0 ? nullptr : &m_unions[static_cast<std::size_t>(parents)];
    }

    Random m_random;
    std::int64_t m_settlersPerThousandYears;
    std::int64_t m_settlersDue = 0; // in thousandths of a settler
    std::vector<Person> m_persons;
    std::vector<Union> m_unions;
    std::vector<Birth> m_births; // in the order made
    std::array<Bucket, kYears> m_marrying{};
    std::array<int, kYears> m_firstUnionOfYear{};
};

int Simulation::newcomer(bool male, int bornDay)
{
    Person added;
    added.male = male;
    added.bornDay = bornDay;
    added.given = givenNames(m_random, male ? pools::maleNames() : pools::femaleNames(), 300);
    added.surname = newcomerSurname(m_random);
    m_persons.push_back(std::move(added));
    return static_cast<int>(m_persons.size()) - 1;
}

void Simulation::settle(int year)
{
    // Most come while the county is settled, fewer once its land is taken, at an even pace,
    // so that a small county's swings are its families' own.
    m_settlersDue += m_settlersPerThousandYears * std::max(1000, 3000 - (year - kFirstYear) * 20) / 1000;
    const auto count = static_cast<int>(m_settlersDue / 1000);
    m_settlersDue %= 1000;
    for (int settler = 0; settler < count; ++settler) {
        const int kind = m_random.below(1000);
        if (kind < 955)
            settleCouple(year);
        else
            settleSingleMother(year, kind >= 990);
    }
}

int dayIn(Random& random, int year)
{
    return dayNumber({year, 1, 1}) + random.below(kDaysPerYear);
}

// A couple moving in, now and then one of the same names as a couple of a generation or two
// before: another couple all the same, whose births a family of one couple must not take.
void Simulation::settleCouple(int year)
{
    const int arrival = dayIn(m_random, year);
    const int wifeAge = m_random.between(17, 34);
    const int wife = newcomer(false, arrival - wifeAge * kDaysPerYear - m_random.below(kDaysPerYear));
    const int husband = newcomer(true, person(wife).bornDay - m_random.between(0, 8 * kDaysPerYear));
    while (person(wife).surname == person(husband).surname)
        person(wife).surname = newcomerSurname(m_random);

    Union family;
    family.husband = husband;
    family.wife = wife;
    family.colour = m_random.weighted(kColourWeights);
    const int earlierYears = year - kSameNamedYearsApart - kFirstYear;
    const int earlier = earlierYears >= 0 ? m_firstUnionOfYear[static_cast<std::size_t>(earlierYears)] : 0;
    if (earlier > 0 && m_random.chance(kSameNamedSettlersPerMille)) {
        const Union& namesakes = m_unions[static_cast<std::size_t>(m_random.below(earlier))];
        // Only newcomers' names: a couple that took those of a couple born here would have
        // own births in the register that are not theirs.
        if (namesakes.husband >= 0 && namesakes.wife >= 0 && person(namesakes.husband).parents < 0 &&
            person(namesakes.wife).parents < 0) {
            person(husband).given = m_persons[static_cast<std::size_t>(namesakes.husband)].given;
            person(husband).surname = m_persons[static_cast<std::size_t>(namesakes.husband)].surname;
            person(wife).given = m_persons[static_cast<std::size_t>(namesakes.wife)].given;
            person(wife).surname = m_persons[static_cast<std::size_t>(namesakes.wife)].surname;
            family.surname = person(husband).surname;
            family.colour = namesakes.colour;
            family.couple = namesakes.couple;
            startFamily(addUnion(std::move(family)), arrival);
            return;
        }
    }
    family.surname = person(husband).surname;
    family.couple = coupleOf(family);
    startFamily(addUnion(std::move(family)), arrival);
}

// A mother without a known husband, or a foundling's unknown parents: one or two children.
void Simulation::settleSingleMother(int year, bool fatherUnknown)
{
    const int arrival = dayIn(m_random, year);
    Union family;
    family.colour = m_random.weighted(kColourWeights);
    family.couple.father = fatherUnknown ? "Unknown" : "---";
    family.foundlings = fatherUnknown && m_random.chance(300);
    family.couple.colour = kColours[static_cast<std::size_t>(family.colour)];
    family.couple.residence = m_random.pickCommon(pools::places());
    const int wifeBorn = arrival - m_random.between(17, 30) * kDaysPerYear;
    if (family.foundlings) {
        family.surname = m_random.pickCommon(pools::surnames());
        family.couple.mother = "Unknown";
        family.couple.motherOtherForm = "Unknown";
    } else {
        family.wife = newcomer(false, wifeBorn);
        family.surname = person(family.wife).surname;
        family.couple.mother = person(family.wife).given + ' ' + family.surname;
        family.couple.motherOtherForm = family.couple.mother;
    }
    const int children = m_random.chance(800) ? 1 : 2;
    const int index = addUnion(std::move(family));
    addChildren(index, wifeBorn, arrival, children);
}

std::string Simulation::residenceOf(int index)
{
    const Union* parents = parentsOf(index);
    if (parents != nullptr && m_random.chance(800))
        return parents->couple.residence;
    return std::string(m_random.pickCommon(pools::places()));
}

// The names as the clerks wrote them for a couple's births: a parent born here by the name
// of the own birth, now and then in another form; a son named for his father often with "Jr".
Couple Simulation::coupleOf(const Union& family)
{
    Couple couple;
    couple.colour = kColours[static_cast<std::size_t>(family.colour)];
    const Person& husband = m_persons[static_cast<std::size_t>(family.husband)];
    const Person& wife = m_persons[static_cast<std::size_t>(family.wife)];
    couple.residence = residenceOf(husband.parents >= 0 ? family.husband : family.wife);
    if (husband.parents < 0) {
        couple.father = fatherAsWritten(
            m_random, m_random.chance(40) ? initials(husband.given) : husband.given, husband.surname);
    } else {
        const std::string given = writtenGiven(m_random, husband.given);
        couple.father = given + ' ' + husband.surname;
        if (husband.namesake && m_random.chance(kJuniorWrittenPerMille))
            couple.father += m_random.chance(800) ? " Jr." : " Jr";
        else if (m_random.chance(12))
            couple.father += ' ' + std::string(m_random.pick(pools::parentNotes()));
    }
    couple.occupation =
        m_random.chance(550) ? "Farmer" : std::string(m_random.pickCommon(pools::occupations()));
    const std::string wifeGiven = wife.parents < 0 ? wife.given : writtenGiven(m_random, wife.given);
    MotherForms forms =
        marriedMotherForms(m_random, kMotherFormWeights, wifeGiven, wife.surname, husband.surname);
    couple.mother = std::move(forms.usual);
    // Most couples' mothers the clerks wrote the same way each time.
    couple.motherOtherForm =
        m_random.chance(kMotherWrittenAlikePerMille) ? couple.mother : std::move(forms.other);
    return couple;
}

void Simulation::marry(int year)
{
    Bucket& bucket = m_marrying[static_cast<std::size_t>(year - kFirstYear)];
    const auto shuffle = [this](std::vector<int>& people) {
        for (std::size_t i = people.size(); i > 1; --i)
            std::swap(people[i - 1], people[static_cast<std::size_t>(m_random.below(static_cast<int>(i)))]);
    };
    shuffle(bucket.women);
    shuffle(bucket.men);
    std::array<std::vector<int>, std::size(kColours)> groomsByColour;
    for (const int man : bucket.men)
        groomsByColour[static_cast<std::size_t>(parentsOf(man)->colour)].push_back(man);

    for (const int woman : bucket.women) {
        const int day = dayIn(m_random, year);
        std::vector<int>& grooms = groomsByColour[static_cast<std::size_t>(parentsOf(woman)->colour)];
        // A brother is no groom: the next one is tried instead.
        if (grooms.size() >= 2 && person(grooms.back()).parents == person(woman).parents)
            std::swap(grooms.back(), grooms.front());
        if (!grooms.empty() && person(grooms.back()).parents != person(woman).parents &&
            m_random.chance(kNativeSpousePerMille)) {
            marryNatives(grooms.back(), woman, day);
            grooms.pop_back();
        } else {
            marryNewcomer(woman, day);
        }
    }
    for (const auto& grooms : groomsByColour) {
        for (const int man : grooms)
            marryNewcomer(man, dayIn(m_random, year));
    }
    bucket = {};
}

void Simulation::marryNatives(int husband, int wife, int day)
{
    Union family;
    family.husband = husband;
    family.wife = wife;
    family.colour = parentsOf(husband)->colour;
    family.surname = person(husband).surname;
    family.couple = coupleOf(family);
    startFamily(addUnion(std::move(family)), day);
}

void Simulation::marryNewcomer(int native, int day)
{
    const bool nativeMan = person(native).male;
    const int age = (day - person(native).bornDay) / kDaysPerYear;
    const int spouseAge =
        nativeMan ? std::max(16, age - m_random.between(0, 8)) : age + m_random.between(0, 8);
    const int spouse = newcomer(!nativeMan, day - spouseAge * kDaysPerYear - m_random.below(kDaysPerYear));
    Union family;
    family.husband = nativeMan ? native : spouse;
    family.wife = nativeMan ? spouse : native;
    while (person(family.wife).surname == person(family.husband).surname)
        person(spouse).surname = newcomerSurname(m_random);
    family.colour = parentsOf(native)->colour;
    family.surname = person(family.husband).surname;
    const Union& parents = *parentsOf(native);
    // A son named for his father marries a woman of his mother's name, and the clerks write
    // the young couple as they wrote his parents: the mother by her maiden name only where
    // his mother's own birth is not in the register, to be taken for the bride's.
    const bool motherBornHere = parents.wife >= 0 && person(parents.wife).parents >= 0;
    if (person(native).namesake && parents.wife >= 0 &&
        (!motherBornHere || parents.couple.mother.find('(') == std::string::npos) &&
        m_random.chance(kBrideNamedAsMotherPerMille)) {
        person(spouse).given = person(parents.wife).given;
        person(spouse).surname = person(parents.wife).surname;
        family.couple = parents.couple;
        if (motherBornHere)
            family.couple.motherOtherForm = family.couple.mother;
    } else {
        family.couple = coupleOf(family);
    }
    startFamily(addUnion(std::move(family)), day);
}

// A daughter of the county with a child by no father the register names, young: the child
// takes her surname.
void Simulation::haveUnwedChild(int mother)
{
    Union family;
    family.wife = mother;
    family.colour = parentsOf(mother)->colour;
    family.surname = person(mother).surname;
    family.couple.father = "---";
    family.couple.colour = kColours[static_cast<std::size_t>(family.colour)];
    family.couple.residence = residenceOf(mother);
    family.couple.mother = writtenGiven(m_random, person(mother).given) + ' ' + family.surname;
    family.couple.motherOtherForm = family.couple.mother;
    const int bornDay = person(mother).bornDay;
    const int index = addUnion(std::move(family));
    addChildren(index, bornDay, bornDay + m_random.between(16, 23) * kDaysPerYear, 1);
}

// A married couple's children; a wife who dies young leaves a widower who may marry again.
void Simulation::startFamily(int unionIndex, int firstDay)
{
    const Union& family = m_unions[static_cast<std::size_t>(unionIndex)];
    const int husband = family.husband;
    const int colour = family.colour;
    const bool widowed = m_random.chance(kWidowedPerMille);
    int children = m_random.weighted(kChildrenWeights) + 1;
    if (widowed)
        children = m_random.between(1, children);
    const int lastBirth = addChildren(unionIndex, person(family.wife).bornDay, firstDay, children);
    if (widowed)
        remarry(husband, colour, lastBirth + m_random.between(200, 3 * kDaysPerYear));
}

void Simulation::remarry(int widower, int colour, int day)
{
    const int age = (day - person(widower).bornDay) / kDaysPerYear;
    if (age > kLastRemarriageAge || day > kLastRegisteredDay)
        return;
    const int wifeAge = std::max(kFirstBrideAge + 2, age - m_random.between(2, 15));
    const int wife = newcomer(false, day - wifeAge * kDaysPerYear - m_random.below(kDaysPerYear));
    while (person(wife).surname == person(widower).surname)
        person(wife).surname = newcomerSurname(m_random);
    Union family;
    family.husband = widower;
    family.wife = wife;
    family.colour = colour;
    family.surname = person(widower).surname;
    family.couple = coupleOf(family);
    startFamily(addUnion(std::move(family)), day);
}

// Returns the day of the last birth, or of the first that did not come.
int Simulation::addChildren(int unionIndex, int wifeBornDay, int firstDay, int count)
{
    std::vector<std::string> siblingNames;
    int bornDay = firstDay + m_random.between(120, 700);
    const int husband = m_unions[static_cast<std::size_t>(unionIndex)].husband;
    const int lastDay =
        std::min({wifeBornDay + kLastMotherAge * kDaysPerYear + m_random.below(2 * kDaysPerYear),
                  husband < 0 ? kLastRegisteredDay : person(husband).bornDay + kLastFatherAge * kDaysPerYear,
                  bornDay + kLongestFamilyYears * kDaysPerYear, kLastRegisteredDay});
    int lastBirth = bornDay;
    bool firstSon = true;
    bool firstDaughter = true;
    for (int child = 0; child < count && bornDay <= lastDay; ++child) {
        const bool twins = m_random.chance(12);
        const int registeredDay = bornDay + registrationDelay(m_random);
        std::array<int, 2> born{-1, -1};
        for (int& added : std::span(born).first(twins ? 2 : 1)) {
            added = addChild(unionIndex, bornDay, registeredDay, firstSon, firstDaughter, siblingNames);
            (person(added).male ? firstSon : firstDaughter) = false;
        }
        if (twins && person(born[0]).birth >= 0 && person(born[1]).birth >= 0) {
            m_births[static_cast<std::size_t>(person(born[0]).birth)].twin = person(born[1]).birth;
            m_births[static_cast<std::size_t>(person(born[1]).birth)].twin = person(born[0]).birth;
        }
        lastBirth = bornDay;
        bornDay += m_random.between(kFewestDaysBetweenBirths, kMostDaysBetweenBirths);
    }
    return lastBirth;
}

std::string Simulation::childGiven(const Union& family, bool male, bool firstOfSex, int bornDay,
                                   std::vector<std::string>& siblingNames, bool& namesake)
{
    if (firstOfSex && male && family.husband >= 0) {
        if (m_random.chance(kNamedForFatherPerMille)) {
            namesake = true;
            siblingNames.push_back(m_persons[static_cast<std::size_t>(family.husband)].given);
            return siblingNames.back();
        }
        if (const Union* grandparents = parentsOf(family.husband);
            grandparents != nullptr && grandparents->husband >= 0 &&
            m_random.chance(kNamedForGrandfatherPerMille)) {
            siblingNames.push_back(m_persons[static_cast<std::size_t>(grandparents->husband)].given);
            return siblingNames.back();
        }
    }
    if (firstOfSex && !male && family.wife >= 0 && m_random.chance(kNamedForMotherPerMille)) {
        siblingNames.push_back(m_persons[static_cast<std::size_t>(family.wife)].given);
        return siblingNames.back();
    }
    // Middle names vary more than first names: a family's own names, a saint's, a friend's.
    const int middlePerMille =
        kMiddleNamePerMilleIn1750 + (civilDate(bornDay).year - 1750) * kMiddleNamePerMilleMorePerYear;
    const auto pool = male ? pools::maleNames() : pools::femaleNames();
    std::string given;
    for (int retry = 0;
         retry < 4 && (given.empty() || std::ranges::find(siblingNames, given) != siblingNames.end());
         ++retry) {
        given = m_random.chance(500) ? m_random.pickCommon(pool) : m_random.pick(pool);
        if (const std::string_view middle = m_random.pick(pool);
            middle != given && m_random.chance(middlePerMille))
            given.append(" ").append(middle);
    }
    siblingNames.push_back(given);
    return given;
}

int Simulation::addChild(int unionIndex, int bornDay, int registeredDay, bool firstSon, bool firstDaughter,
                         std::vector<std::string>& siblingNames)
{
    const Union& family = m_unions[static_cast<std::size_t>(unionIndex)];
    Person child;
    child.male = m_random.below(1000) < 512;
    child.bornDay = bornDay;
    child.parents = unionIndex;
    child.surname = family.surname;
    child.given = childGiven(family, child.male, child.male ? firstSon : firstDaughter, bornDay, siblingNames,
                             child.namesake);

    Birth birth;
    birth.couple = unionIndex;
    birth.lastName = child.surname;
    birth.firstName = child.given;
    birth.male = child.male;
    birth.bornDay = bornDay;
    birth.registeredDay = registeredDay;
    birth.place =
        m_random.chance(750) ? family.couple.residence : std::string(m_random.pickCommon(pools::places()));
    addNote(m_random, family.couple, family.foundlings, birth);
    const bool lives = !birth.firstName.empty() && birth.note != "lived 3 days";
    if (bornDay >= kFirstRegisteredDay && registeredDay <= kLastRegisteredDay) {
        child.birth = static_cast<int>(m_births.size());
        m_births.push_back(std::move(birth));
    }
    m_persons.push_back(std::move(child));
    const int index = static_cast<int>(m_persons.size()) - 1;
    if (lives)
        planLife(index);
    return index;
}

// Whether and when a child of the county marries here; a few daughters have a child first.
void Simulation::planLife(int index)
{
    const bool male = person(index).male;
    if (!male && m_random.chance(kUnwedMotherPerMille))
        haveUnwedChild(index);
    if (!m_random.chance(male ? kMarryingMenPerMille : kMarryingWomenPerMille))
        return;
    const int age = male ? kFirstGroomAge + m_random.weighted(kGroomAgeWeights)
                         : kFirstBrideAge + m_random.weighted(kBrideAgeWeights);
    const int year = civilDate(person(index).bornDay).year + age;
    if (year > kLastYear)
        return;
    Bucket& bucket = m_marrying[static_cast<std::size_t>(year - kFirstYear)];
    (male ? bucket.men : bucket.women).push_back(index);
}

Population Simulation::take(std::size_t entryCount)
{
    // The entries made beyond those asked for are lost, as entries are: their people stay,
    // born elsewhere as far as the register tells.
    std::vector<bool> lost(m_births.size(), false);
    for (std::size_t excess = m_births.size() - entryCount; excess > 0;) {
        const auto drawn = static_cast<std::size_t>(m_random.below(static_cast<int>(m_births.size())));
        if (lost[drawn])
            continue;
        lost[drawn] = true;
        if (const int twin = m_births[drawn].twin; twin >= 0)
            m_births[static_cast<std::size_t>(twin)].twin = -1;
        --excess;
    }
    std::vector<int> keptIndex(m_births.size(), -1);
    std::vector<Birth> kept;
    kept.reserve(entryCount);
    for (std::size_t made = 0; made < m_births.size(); ++made) {
        if (lost[made])
            continue;
        keptIndex[made] = static_cast<int>(kept.size());
        kept.push_back(std::move(m_births[made]));
    }
    for (Birth& birth : kept) {
        if (birth.twin >= 0)
            birth.twin = keptIndex[static_cast<std::size_t>(birth.twin)];
    }
    const std::vector<int> order = registrationOrder(kept);
    std::vector<int> registeredIndex(kept.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        registeredIndex[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    const auto ownBirth = [&](int index) {
        if (index < 0)
            return -1;
        const int made = m_persons[static_cast<std::size_t>(index)].birth;
        const int keptAt = made < 0 ? -1 : keptIndex[static_cast<std::size_t>(made)];
        return keptAt < 0 ? -1 : registeredIndex[static_cast<std::size_t>(keptAt)];
    };

    Population population;
    population.reg.births = reordered(std::move(kept), order);
    population.parentage.reserve(population.reg.births.size());
    for (const Birth& birth : population.reg.births) {
        const Union& family = m_unions[static_cast<std::size_t>(birth.couple)];
        const bool named = family.husband >= 0 || family.wife >= 0;
        population.parentage.push_back(
            {named ? birth.couple : -1, ownBirth(family.husband), ownBirth(family.wife)});
    }
    population.reg.couples.reserve(m_unions.size());
    for (Union& family : m_unions)
        population.reg.couples.push_back(std::move(family.couple));
    return population;
}

} // namespace

// The births grow with the settlers, not quite in proportion: the county's children find
// more spouses among one another the more there are, and a small county's fortunes swing
// from one run to the next. Each run corrects the settlers by how far its births missed;
// the run that came closest above the count asked for is the one taken.
Population makePopulation(Random& random, int entryCount)
{
    const auto wanted = static_cast<std::int64_t>(entryCount);
    const auto ran = [&](std::optional<Simulation>& simulation, std::int64_t settlers) {
        simulation.reset(); // one county in memory at a time
        simulation.emplace(random, settlers, static_cast<std::size_t>(wanted));
        simulation->run();
        return static_cast<std::int64_t>(simulation->birthCount());
    };
    std::optional<Simulation> simulation;
    std::int64_t settlers = std::max<std::int64_t>(wanted * 10 / kTenthBirthsPerSettlerPerMillennium, 1);
    std::int64_t closest = 0; // the settlers of the closest run above
    std::int64_t closestBirths = 0;
    const int mostRuns = static_cast<int>(std::clamp<std::int64_t>(kMostEntriesMade / wanted, 4, 400));
    for (int run = 0; run < mostRuns || closest == 0; ++run) {
        const std::int64_t births = ran(simulation, settlers);
        if (births >= wanted && (closest == 0 || births < closestBirths)) {
            closest = settlers;
            closestBirths = births;
        }
        if (births >= wanted && births * 100 <= wanted * kMostPercentMade)
            break;
        // Past the first corrections the runs look around the corrected count, which a small
        // county's swings would otherwise send round in a circle.
        const std::int64_t corrected = births == 0 ? settlers * 2 : settlers * wanted * 102 / (100 * births);
        settlers = std::max<std::int64_t>(corrected + (run < 3 ? 0 : run % 9 - 4), 1);
    }
    if (static_cast<std::int64_t>(simulation->birthCount()) != closestBirths)
        ran(simulation, closest);
    Population population = simulation->take(static_cast<std::size_t>(wanted));
    random = simulation->random();
    return population;
}

} // namespace birth::sample
