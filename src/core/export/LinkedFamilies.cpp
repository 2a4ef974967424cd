#include "core/export/LinkedFamilies.h"

#include <oneapi/tbb/parallel_sort.h>
#include <oneapi/tbb/task_arena.h>

#include <algorithm>

#include "core/export/ExportChunks.h"
#include "core/family/Generations.h"
#include "core/records/BirthRecord.h"

namespace birth {

namespace {

// A family's earliest birth as stored, which orders the eight digits of a date.
std::string_view firstBirthOf(const Family& family)
{
    return family.children.empty() ? std::string_view() : family.children.front()->birthDate();
}

} // namespace

LinkedFamilies::LinkedFamilies(const LinkedRecords& linked)
    : m_linked(linked), m_numbers(linked.links().generations.families().size(), 0)
{
    const std::size_t exported = linked.exportedCount();
    for (std::size_t position = 0; position < exported; ++position) {
        const std::uint32_t index = linked.familyIndexAt(position);
        if (index != LinkedRecords::kNoFamily && m_numbers[index] == 0) {
            m_byNumber.push_back(index);
            m_numbers[index] = static_cast<std::uint32_t>(m_byNumber.size());
        }
    }
    for (std::uint32_t number = 1; number <= familyCount(); ++number) {
        const Family& parents = family(number);
        for (const OwnBirth* parent : {&parents.father, &parents.mother}) {
            if (!parent->record)
                continue;
            if (const std::uint32_t position = linked.positionOf(*parent->record);
                position != LinkedRecords::kNotExported)
                m_parentIn.push_back({position, number});
        }
    }
    tbb::task_arena(exportThreads()).execute([this] {
        tbb::parallel_sort(
            m_parentIn.begin(), m_parentIn.end(), [this](const ParentIn& a, const ParentIn& b) {
                if (a.position != b.position)
                    return a.position < b.position;
                const int byBirth = firstBirthOf(family(a.family)).compare(firstBirthOf(family(b.family)));
                return byBirth != 0 ? byBirth < 0 : a.family < b.family;
            });
    });
}

std::uint32_t LinkedFamilies::familyOf(std::size_t position) const
{
    const std::uint32_t index = m_linked.familyIndexAt(position);
    return index == LinkedRecords::kNoFamily ? 0 : m_numbers[index];
}

const Family& LinkedFamilies::family(std::uint32_t family) const
{
    return m_linked.links().generations.families()[m_byNumber[family - 1]];
}

std::span<const LinkedFamilies::ParentIn> LinkedFamilies::parentIn(std::size_t first, std::size_t end) const
{
    const auto begin = std::ranges::lower_bound(m_parentIn, first, {}, &ParentIn::position);
    const auto last =
        std::lower_bound(begin, m_parentIn.end(), end,
                         [](const ParentIn& entry, std::size_t at) { return entry.position < at; });
    return {begin, last};
}

void LinkedFamilies::childrenByBirth(std::uint32_t family, std::vector<std::uint32_t>& children) const
{
    children.clear();
    for (const BirthRecord* child : this->family(family).children) {
        if (const std::uint32_t position = m_linked.positionOf(*child);
            position != LinkedRecords::kNotExported)
            children.push_back(position);
    }
}

} // namespace birth
