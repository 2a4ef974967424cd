#include "core/people/PeopleFinder.h"

#include "core/records/Records.h"

namespace birth {

PeopleFinder::PeopleFinder(std::string locale, const Collation& collation)
    : m_locale(std::move(locale)), m_collation(collation)
{
}

PeopleFinder::~PeopleFinder() = default;

void PeopleFinder::setNameOrder(const Records& records)
{
    m_nameOrder.clear();
    m_nameOrder.reserve(records.count());
    for (std::uint32_t i = 0; i < records.count(); ++i)
        m_nameOrder.push_back(records.ref(i));
    // The parents index keeps the records it grouped; only the name find lists in name order.
    m_names.reset();
}

void PeopleFinder::forgetRecords()
{
    m_nameOrder.clear();
    m_names.reset();
    m_parents.reset();
}

std::vector<const BirthRecord*> PeopleFinder::findName(std::u16string_view typed, SurnameMatch match)
{
    if (!m_names)
        m_names = std::make_unique<NameIndex>(m_nameOrder, m_locale);
    return m_names->find(typed, match);
}

std::vector<const BirthRecord*> PeopleFinder::birthsToParentsOf(const BirthRecord& record)
{
    if (!m_parents)
        m_parents = std::make_unique<ParentsIndex>(m_nameOrder, m_collation);
    return m_parents->birthsToParentsOf(record);
}

} // namespace birth
