#include "core/people/PeopleFinder.h"

#include "core/records/Records.h"

namespace birth {

PeopleFinder::PeopleFinder(std::string locale)
    : m_locale(std::move(locale)), m_collation(m_locale), m_nameOrder(std::make_shared<RecordList>())
{
}

PeopleFinder::~PeopleFinder() = default;

// Each build holds the order it was started on and refers to nothing that a later
// call changes: the locale and the collation stay as long as the finder.
auto PeopleFinder::makeNameIndex() const
{
    return [order = m_nameOrder, &locale = m_locale] { return std::make_unique<NameIndex>(*order, locale); };
}

auto PeopleFinder::makeParentsIndex() const
{
    return [order = m_nameOrder, &collation = m_collation] {
        return std::make_unique<ParentsIndex>(*order, collation);
    };
}

void PeopleFinder::setNameOrder(const Records& records)
{
    auto order = std::make_shared<RecordList>();
    order->reserve(records.count());
    for (std::uint32_t i = 0; i < records.count(); ++i)
        order->push_back(records.ref(i));
    m_nameOrder = std::move(order);
    // The parents index keeps the records it grouped; only the name find lists in name order.
    m_names.clear();
}

void PeopleFinder::forgetRecords()
{
    m_names.clear();
    m_parents.clear();
    m_nameOrder = std::make_shared<RecordList>();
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
    return m_names.get(makeNameIndex()).find(typed, match);
}

std::vector<const BirthRecord*> PeopleFinder::birthsToParentsOf(const BirthRecord& record)
{
    return m_parents.get(makeParentsIndex()).birthsToParentsOf(record);
}

} // namespace birth
