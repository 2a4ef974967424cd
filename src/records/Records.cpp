#include "records/Records.h"

namespace birth {

BirthRecord& Records::append()
{
    BirthRecord& record = m_store.emplace_back();
    m_order.push_back(&record);
    return record;
}

void Records::clear()
{
    while (!m_order.empty())
        m_order.pop_back();
    while (!m_store.empty())
        m_store.pop_back();
}

} // namespace birth
