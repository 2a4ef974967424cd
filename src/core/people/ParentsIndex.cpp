#include "core/people/ParentsIndex.h"

#include <algorithm>
#include <string>

#include "core/records/BirthRecord.h"
#include "core/text/Collation.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

constexpr std::uint32_t kUnknown = 0;

} // namespace

bool isKnownParent(std::string_view parent)
{
    const std::string_view name = allTrimmed(parent);
    return !name.empty() && name != "---";
}

bool hasKnownParent(const BirthRecord& record)
{
    return isKnownParent(record.father()) || isKnownParent(record.mother());
}

ParentsIndex::ParentsIndex(const std::vector<const BirthRecord*>& records, const Collation& collation)
    : m_collation(collation)
{
    // Names are collated once per spelling: a family's entries mostly spell them alike.
    std::unordered_map<std::string, std::uint32_t> numberOfKey;
    numberOfKey.reserve(records.size());
    m_parentNumbers.reserve(records.size());
    const auto number = [&](std::string_view parent) -> std::uint64_t {
        const auto [entry, added] = m_parentNumbers.try_emplace(parent, kUnknown);
        if (added && isKnownParent(parent)) {
            const auto next = static_cast<std::uint32_t>(numberOfKey.size() + 1);
            entry->second = numberOfKey.try_emplace(collation.sortKey(parent), next).first->second;
        }
        return entry->second;
    };
    m_byParents.reserve(records.size());
    for (const BirthRecord* record : records)
        m_byParents.emplace_back(number(record->father()) << 32 | number(record->mother()), record);
    std::stable_sort(m_byParents.begin(), m_byParents.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

std::uint64_t ParentsIndex::parentsOf(const BirthRecord& record) const
{
    const auto numberOf = [this](std::string_view parent) -> std::uint64_t {
        const auto entry = m_parentNumbers.find(parent);
        return entry == m_parentNumbers.end() ? kUnknown : entry->second;
    };
    return numberOf(record.father()) << 32 | numberOf(record.mother());
}

std::vector<const BirthRecord*> ParentsIndex::birthsToParentsOf(const BirthRecord& record) const
{
    const std::uint64_t parents = parentsOf(record);
    if (parents == 0)
        return {};
    const auto [first, last] =
        std::equal_range(m_byParents.begin(), m_byParents.end(),
                         std::pair<std::uint64_t, const BirthRecord*>(parents, nullptr),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const BirthRecord*> births;
    births.reserve(static_cast<std::size_t>(last - first));
    for (auto entry = first; entry != last; ++entry)
        births.push_back(entry->second);
    std::stable_sort(births.begin(), births.end(), [this](const BirthRecord* a, const BirthRecord* b) {
        return m_collation.compare(a->birthDate(), b->birthDate()) < 0;
    });
    return births;
}

} // namespace birth
