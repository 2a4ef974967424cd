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
auto PeopleFinder::makeNameIndex() const
{
    return [order = m_nameOrder, &locale = m_locale](std::stop_token stop) {
        return unlessStopped(std::make_unique<NameIndex>(*order, locale, PersonOfRecord::Child, stop), stop);
    };
}

auto PeopleFinder::makeParentsIndex() const
{
    return [order = m_nameOrder, &collation = m_collation](std::stop_token stop) {
        return unlessStopped(std::make_unique<ParentsIndex>(*order, collation, stop), stop);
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
    m_nameOrder = std::move(order);
    m_fathers.reset();
    m_mothers.reset();
    m_places.reset();
    m_birthYears.clear();
}

void PeopleFinder::forgetRecords()
{
    m_names.clear();
    m_parents.clear();
    m_nameOrder = std::make_shared<RecordList>();
    m_fathers.reset();
    m_mothers.reset();
    m_places.reset();
    m_birthYears.clear();
}

void PeopleFinder::prepareIndexes()
{
    m_names.start(makeNameIndex());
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

std::vector<const BirthRecord*> PeopleFinder::find(const PeopleQuery& query)
{
    const NameFolding folding(m_locale);
    const auto given = [&folding](const std::u16string& text) { return !folding.fold(text).empty(); };
    const bool nameGiven = given(query.name);
    const bool placeGiven = given(query.place);
    const bool parentGiven = given(query.parent);
    if (!nameGiven && !placeGiven && !parentGiven && query.born.isOpen())
        return {};

    const RecordList& order = *m_nameOrder;
    std::vector<char> fit(order.size(), 1);
    if (nameGiven)
        keepOnly(fit, names().fits(query.name, query.surnameMatch, query.firstNameMatch));
    if (placeGiven)
        keepOnly(fit, places().fits(query.place));
    if (parentGiven)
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
    return m_names.get(makeNameIndex());
}

const NameIndex& PeopleFinder::parents(PersonOfRecord parent)
{
    std::unique_ptr<NameIndex>& index = parent == PersonOfRecord::Father ? m_fathers : m_mothers;
    if (!index)
        index = std::make_unique<NameIndex>(*m_nameOrder, m_locale, parent);
    return *index;
}

const PlaceIndex& PeopleFinder::places()
{
    if (!m_places)
        m_places = std::make_unique<PlaceIndex>(*m_nameOrder, m_locale);
    return *m_places;
}

const std::vector<std::optional<BirthYears>>& PeopleFinder::birthYears()
{
    if (m_birthYears.empty()) {
        m_birthYears.reserve(m_nameOrder->size());
        for (const BirthRecord* record : *m_nameOrder)
            m_birthYears.push_back(birthYearsOf(record->birthDate(), record->writtenBirthYear()));
    }
    return m_birthYears;
}

} // namespace birth
