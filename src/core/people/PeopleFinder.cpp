#include "core/people/PeopleFinder.h"

#include <algorithm>
#include <stop_token>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "core/people/NameFolding.h"
#include "core/records/Records.h"

namespace birth {

namespace {

// ANDs `more` into `fit`.
void keepOnly(std::vector<char>& fit, const std::vector<char>& more)
{
    // `more` must be at least as long as `fit`, whose length alone ends the loop.
    std::transform(fit.begin(), fit.end(), more.begin(), fit.begin(),
                   [](char kept, char fits) { return static_cast<char>(kept && fits); });
}

// The index made, or nullptr when its build was stopped and it is only part made.
template <typename Index>
std::unique_ptr<Index> unlessStopped(std::unique_ptr<Index> index, std::stop_token stop)
{
    // The index is already made when this looks at the stop, so no stop that cut the build short
    // is missed. One that comes just after a full build discards that too.
    return stop.stop_requested() ? nullptr : std::move(index);
}

} // namespace

PeopleFinder::PeopleFinder(std::string locale)
    : m_locale(std::move(locale)), m_nameOrder(std::make_shared<RecordList>()),
      m_stored(std::make_shared<StoredOrder>(Records()))
{
}

PeopleFinder::~PeopleFinder()
{
    stopBuilds();
}

// Each build holds the order it was started on and refers to nothing that a later
// call changes: the locale stays as long as the finder. The indexes of the fields
// read the records as stored, so that a new name order keeps them.
auto PeopleFinder::makeStoredPlaces() const
{
    return [order = m_nameOrder, stored = m_stored](std::stop_token) {
        return std::make_unique<std::vector<std::uint32_t>>(stored->placesOf(*order));
    };
}

auto PeopleFinder::makeNameIndex(PersonOfRecord person) const
{
    return [stored = m_stored, &locale = m_locale, person](std::stop_token stop) {
        return unlessStopped(std::make_unique<NameIndex>(stored->records(), locale, person, stop), stop);
    };
}

auto PeopleFinder::makeGenerations() const
{
    return [order = m_nameOrder, &locale = m_locale](std::stop_token stop) {
        return unlessStopped(std::make_unique<Generations>(*order, locale, stop), stop);
    };
}

auto PeopleFinder::makePlaceIndex() const
{
    return [stored = m_stored, &locale = m_locale](std::stop_token stop) {
        return unlessStopped(std::make_unique<PlaceIndex>(stored->records(), locale), stop);
    };
}

auto PeopleFinder::makeBirthYears() const
{
    return [stored = m_stored](std::stop_token stop) {
        const std::vector<const BirthRecord*>& records = stored->records();
        auto years = std::make_unique<std::vector<std::optional<BirthYears>>>(records.size());
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, records.size(), 16384),
                          [&](const tbb::blocked_range<std::size_t>& part) {
                              for (std::size_t i = part.begin(); i < part.end(); ++i)
                                  (*years)[i] =
                                      birthYearsOf(records[i]->birthDate(), records[i]->writtenBirthYear());
                          });
        return unlessStopped(std::move(years), stop);
    };
}

void PeopleFinder::setNameOrder(const Records& records)
{
    auto order = std::make_shared<RecordList>();
    order->reserve(records.count());
    for (std::uint32_t i = 0; i < records.count(); ++i)
        order->push_back(records.ref(i));
    // The indexes of the fields hold for the same records in any order, and the
    // families are the same in any order; the finds list in name order.
    stopBuilds();
    if (!m_stored->holds(records)) {
        resetFieldIndexes();
        m_generations.reset();
        m_stored = std::make_shared<StoredOrder>(records);
    }
    m_storedPlaces.reset();
    m_nameOrder = std::move(order);
}

void PeopleFinder::forgetRecords()
{
    stopBuilds();
    m_storedPlaces.reset();
    resetFieldIndexes();
    m_generations.reset();
    m_nameOrder = std::make_shared<RecordList>();
    m_stored = std::make_shared<StoredOrder>(Records());
}

void PeopleFinder::resetFieldIndexes()
{
    m_names.reset();
    m_fathers.reset();
    m_mothers.reset();
    m_places.reset();
    m_birthYears.reset();
}

// Waits for the builds under way, told to stop; the next ones get a stop of their own.
void PeopleFinder::stopBuilds()
{
    m_stop.request_stop();
    try {
        m_builds.wait();
    } catch (...) {
        // A build that failed is made again on the spot by the find that needs it.
    }
    m_stop = {};
}

// The quickest first, then the name find's, which a user meets first; the families,
// the slowest, last.
template <typename Visit> void PeopleFinder::forEachBuild(Visit visit)
{
    visit(m_storedPlaces, makeStoredPlaces());
    visit(m_birthYears, makeBirthYears());
    visit(m_names, makeNameIndex(PersonOfRecord::Child));
    visit(m_places, makePlaceIndex());
    visit(m_fathers, makeNameIndex(PersonOfRecord::Father));
    visit(m_mothers, makeNameIndex(PersonOfRecord::Mother));
    visit(m_generations, makeGenerations());
}

void PeopleFinder::prepareIndexes()
{
    startBuildsAhead();
}

// One build at a time, each on every core, so that the memory each takes while it
// builds never comes all at once.
void PeopleFinder::startBuildsAhead()
{
    if (m_buildingAhead.exchange(true))
        return;
    m_builds.run([this, stop = m_stop.get_token()] { buildAhead(stop); });
}

void PeopleFinder::buildAhead(std::stop_token stop)
{
    // Cleared before the last look for a build, so that one hurried meanwhile starts them again.
    struct Ended {
        std::atomic<bool>& building;
        ~Ended() { building.store(false); }
    } ended{m_buildingAhead};
    while (!stop.stop_requested() && (buildNext(true, stop) || buildNext(false, stop))) {
        if (m_builtListener)
            m_builtListener();
    }
}

// Makes the first build not claimed yet, or the first of those wanted; false when there is none.
bool PeopleFinder::buildNext(bool wantedOnly, std::stop_token stop)
{
    bool built = false;
    forEachBuild([&](auto& build, auto make) {
        if (!built && (!wantedOnly || build.wanted()) && build.claim()) {
            build.make(std::move(make), stop);
            built = build.ready();
        }
    });
    return built;
}

bool PeopleFinder::readyFor(const PeopleQuery& query) const
{
    const Given given = givenIn(query);
    if (!given.any())
        return true;
    return m_storedPlaces.ready() && (!given.name || m_names.ready()) && (!given.place || m_places.ready()) &&
           (!given.parent || (m_fathers.ready() && m_mothers.ready())) &&
           (!given.born || m_birthYears.ready());
}

void PeopleFinder::hurry(const PeopleQuery& query)
{
    const Given given = givenIn(query);
    m_storedPlaces.want();
    if (given.name)
        m_names.want();
    if (given.place)
        m_places.want();
    if (given.parent) {
        m_fathers.want();
        m_mothers.want();
    }
    if (given.born)
        m_birthYears.want();
    startBuildsAhead();
}

void PeopleFinder::hurryGenerations()
{
    m_generations.want();
    startBuildsAhead();
}

std::vector<const BirthRecord*> PeopleFinder::findName(std::u16string_view typed, SurnameMatch match)
{
    return inNameOrder(names().fits(typed, match, FirstNameMatch::Beginning));
}

std::vector<const BirthRecord*> PeopleFinder::inNameOrder(const std::vector<char>& fit)
{
    const std::vector<std::uint32_t>& places = madeNow(m_storedPlaces, makeStoredPlaces());
    const RecordList& order = *m_nameOrder;
    std::vector<const BirthRecord*> found;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (fit[places[i]])
            found.push_back(order[i]);
    }
    return found;
}

PeopleFinder::Given PeopleFinder::givenIn(const PeopleQuery& query) const
{
    const NameFolding folding(m_locale);
    const auto given = [&folding](const std::u16string& text) { return !folding.fold(text).empty(); };
    return {given(query.name), given(query.place), given(query.parent), !query.born.isOpen()};
}

std::vector<const BirthRecord*> PeopleFinder::find(const PeopleQuery& query)
{
    const Given given = givenIn(query);
    if (!given.any())
        return {};

    std::vector<char> fit(m_nameOrder->size(), 1);
    if (given.name)
        keepOnly(fit, names().fits(query.name, query.surnameMatch, query.firstNameMatch));
    if (given.place)
        keepOnly(fit, places().fits(query.place));
    if (given.parent)
        keepParents(query, fit);
    keepBorn(query.born, fit);
    return inNameOrder(fit);
}

void PeopleFinder::keepParents(const PeopleQuery& query, std::vector<char>& fit)
{
    // Each parent must fit the whole text alone, so the two answers are joined before they narrow
    // `fit`: "jones, mary" does not fit a father "Jones, Tom" with a mother "Smith, Mary".
    std::vector<char> parentFits =
        parents(PersonOfRecord::Father).fits(query.parent, query.surnameMatch, query.firstNameMatch);
    const std::vector<char> motherFits =
        parents(PersonOfRecord::Mother).fits(query.parent, query.surnameMatch, query.firstNameMatch);
    std::transform(parentFits.begin(), parentFits.end(), motherFits.begin(), parentFits.begin(),
                   [](char father, char mother) { return static_cast<char>(father || mother); });
    keepOnly(fit, parentFits);
}

void PeopleFinder::keepBorn(const YearWindow& window, std::vector<char>& fit)
{
    // Returns before birthYears(), so the dates are not read until a query limits the years.
    if (window.isOpen())
        return;
    const std::vector<std::optional<BirthYears>>& years = birthYears();
    for (std::size_t i = 0; i < fit.size(); ++i)
        fit[i] = static_cast<char>(fit[i] && window.admits(years[i]));
}

template <typename Thing, typename Make>
const Thing& PeopleFinder::madeNow(IndexBuild<Thing>& build, Make make)
{
    // A build under way is helped to its end; one that failed is made again here.
    while (!build.ready()) {
        if (build.claim())
            build.make(make, std::stop_token{});
        else
            m_builds.wait();
    }
    return build.get();
}

const Generations& PeopleFinder::generations()
{
    return madeNow(m_generations, makeGenerations());
}

const NameIndex& PeopleFinder::names()
{
    return madeNow(m_names, makeNameIndex(PersonOfRecord::Child));
}

const NameIndex& PeopleFinder::parents(PersonOfRecord parent)
{
    return madeNow(parent == PersonOfRecord::Father ? m_fathers : m_mothers, makeNameIndex(parent));
}

const PlaceIndex& PeopleFinder::places()
{
    return madeNow(m_places, makePlaceIndex());
}

const std::vector<std::optional<BirthYears>>& PeopleFinder::birthYears()
{
    return madeNow(m_birthYears, makeBirthYears());
}

} // namespace birth
