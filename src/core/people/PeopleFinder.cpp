#include "core/people/PeopleFinder.h"

#include <algorithm>
#include <stop_token>

#include "core/people/NameFolding.h"
#include "core/records/Records.h"

namespace birth {

namespace {

// ANDs `more` into `fit`.
void keepOnly(std::vector<char>& fit, const std::vector<char>& more)
{
    std::transform(fit.begin(), fit.end(), more.begin(), fit.begin(),
                   [](char kept, char fits) { return static_cast<char>(kept && fits); });
}

// The index made, or nullptr when its build was stopped and it is only part made.
template <typename Index>
std::unique_ptr<Index> unlessStopped(std::unique_ptr<Index> index, std::stop_token stop)
{
    return stop.stop_requested() ? nullptr : std::move(index);
}

} // namespace

PeopleFinder::PeopleFinder(std::string locale)
    : m_locale(std::move(locale)), m_collation(m_locale), m_nameOrder(std::make_shared<RecordList>())
{
}

PeopleFinder::~PeopleFinder() = default;

// Each build holds the order it was started on and refers to nothing that a later
// call changes: the locale and the collation stay as long as the finder.
auto PeopleFinder::makeNameIndex(PersonOfRecord person) const
{
    return [order = m_nameOrder, &locale = m_locale, person](std::stop_token stop) {
        return unlessStopped(std::make_unique<NameIndex>(*order, locale, person, stop), stop);
    };
}

auto PeopleFinder::makeParentsIndex() const
{
    return [order = m_nameOrder, &collation = m_collation](std::stop_token stop) {
        return unlessStopped(std::make_unique<ParentsIndex>(*order, collation, stop), stop);
    };
}

auto PeopleFinder::makePlaceIndex() const
{
    return [order = m_nameOrder, &locale = m_locale](std::stop_token stop) {
        return unlessStopped(std::make_unique<PlaceIndex>(*order, locale), stop);
    };
}

auto PeopleFinder::makeBirthYears() const
{
    return [order = m_nameOrder](std::stop_token stop) {
        auto years = std::make_unique<std::vector<std::optional<BirthYears>>>();
        years->reserve(order->size());
        for (const BirthRecord* record : *order)
            years->push_back(birthYearsOf(record->birthDate(), record->writtenBirthYear()));
        return unlessStopped(std::move(years), stop);
    };
}

void PeopleFinder::setNameOrder(const Records& records)
{
    auto order = std::make_shared<RecordList>();
    order->reserve(records.count());
    for (std::uint32_t i = 0; i < records.count(); ++i)
        order->push_back(records.ref(i));
    // The parents index keeps the records it grouped; the finds list in name order.
    m_names.clear();
    m_fathers.clear();
    m_mothers.clear();
    m_places.clear();
    m_birthYears.clear();
    m_nameOrder = std::move(order);
}

void PeopleFinder::forgetRecords()
{
    m_names.clear();
    m_fathers.clear();
    m_mothers.clear();
    m_places.clear();
    m_birthYears.clear();
    m_parents.clear();
    m_nameOrder = std::make_shared<RecordList>();
}

void PeopleFinder::prepareIndexes()
{
    // The builds share two threads in this order: the quickest first, then the name
    // find's, which a user meets first.
    m_birthYears.start(makeBirthYears());
    m_names.start(makeNameIndex(PersonOfRecord::Child));
    m_places.start(makePlaceIndex());
    m_fathers.start(makeNameIndex(PersonOfRecord::Father));
    m_mothers.start(makeNameIndex(PersonOfRecord::Mother));
    m_parents.start(makeParentsIndex());
}

bool PeopleFinder::namesReady() const
{
    return m_names.ready();
}

bool PeopleFinder::parentsReady() const
{
    return m_parents.ready();
}

std::vector<const BirthRecord*> PeopleFinder::findName(std::u16string_view typed, SurnameMatch match)
{
    return names().find(typed, match);
}

PeopleFinder::Given PeopleFinder::givenIn(const PeopleQuery& query) const
{
    const NameFolding folding(m_locale);
    const auto given = [&folding](const std::u16string& text) { return !folding.fold(text).empty(); };
    return {given(query.name), given(query.place), given(query.parent), !query.born.isOpen()};
}

std::vector<std::shared_future<void>> PeopleFinder::buildsFor(const PeopleQuery& query) const
{
    const Given given = givenIn(query);
    std::vector<std::shared_future<void>> builds;
    const auto waitFor = [&builds](bool needed, const auto& build) {
        if (needed && !build.ready())
            builds.push_back(build.finished());
    };
    waitFor(given.name, m_names);
    waitFor(given.place, m_places);
    waitFor(given.parent, m_fathers);
    waitFor(given.parent, m_mothers);
    waitFor(given.born, m_birthYears);
    return builds;
}

std::vector<const BirthRecord*> PeopleFinder::find(const PeopleQuery& query)
{
    const Given given = givenIn(query);
    if (!given.any())
        return {};

    const RecordList& order = *m_nameOrder;
    std::vector<char> fit(order.size(), 1);
    if (given.name)
        keepOnly(fit, names().fits(query.name, query.surnameMatch, query.firstNameMatch));
    if (given.place)
        keepOnly(fit, places().fits(query.place));
    if (given.parent)
        keepParents(query, fit);
    keepBorn(query.born, fit);

    std::vector<const BirthRecord*> found;
    for (std::size_t i = 0; i < fit.size(); ++i) {
        if (fit[i])
            found.push_back(order[i]);
    }
    return found;
}

void PeopleFinder::keepParents(const PeopleQuery& query, std::vector<char>& fit)
{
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
    if (window.isOpen())
        return;
    const std::vector<std::optional<BirthYears>>& years = birthYears();
    for (std::size_t i = 0; i < fit.size(); ++i)
        fit[i] = static_cast<char>(fit[i] && window.admits(years[i]));
}

std::vector<const BirthRecord*> PeopleFinder::birthsToParentsOf(const BirthRecord& record)
{
    return m_parents.get(makeParentsIndex()).birthsToParentsOf(record);
}

const NameIndex& PeopleFinder::names()
{
    return m_names.get(makeNameIndex(PersonOfRecord::Child));
}

const NameIndex& PeopleFinder::parents(PersonOfRecord parent)
{
    BackgroundBuild<NameIndex>& index = parent == PersonOfRecord::Father ? m_fathers : m_mothers;
    return index.get(makeNameIndex(parent));
}

const PlaceIndex& PeopleFinder::places()
{
    return m_places.get(makePlaceIndex());
}

const std::vector<std::optional<BirthYears>>& PeopleFinder::birthYears()
{
    return m_birthYears.get(makeBirthYears());
}

} // namespace birth
