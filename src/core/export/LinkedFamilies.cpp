/*
 * Turns the family index of each exported record into flat tables that are filled once and only
 * read afterwards. The constructor numbers the families that have an exported child, then
 * listChildren and listParents fill their tables in parallel. Both depend on the finished numbers,
 * so the numbering has to come first. The lookups take a family's number and go through m_byNumber
 * to its index among the generations' families.
 */
#include "core/export/LinkedFamilies.h"

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/enumerable_thread_specific.h>
#include <oneapi/tbb/parallel_for.h>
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
    // Taking the front child relies on the children being in birth order.
    return family.children.empty() ? std::string_view() : family.children.front()->birthDate();
}

// Runs `work` on each index of [0, count) on the export's threads.
template <typename Work> void forEachIndex(std::size_t count, const Work& work)
{
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t index = part.begin(); index < part.end(); ++index)
                              work(index);
                      });
}

} // namespace

LinkedFamilies::LinkedFamilies(const LinkedRecords& linked)
    : m_linked(linked), m_families(linked.links().generations.families()), m_numbers(m_families.size(), 0)
{
    // Numbered in the generations' order, so that the families are written going
    // through their children and parents in the order they lie in memory.
    const std::size_t exported = linked.exportedCount();
    // At first m_numbers holds marks only: siblings set the same mark again, so their family is
    // still counted once.
    for (std::size_t position = 0; position < exported; ++position) {
        if (const std::uint32_t index = linked.familyIndexAt(position); index != LinkedRecords::kNoFamily)
            m_numbers[index] = 1;
    }
    // Now the marks become numbers. Marks {0, 1, 1} give m_numbers {0, 1, 2} and m_byNumber {1,
    // 2}; the index is pushed first, so the new size is the number counted from 1.
    for (std::size_t index = 0; index < m_numbers.size(); ++index) {
        if (m_numbers[index]) {
            m_byNumber.push_back(static_cast<std::uint32_t>(index));
            m_numbers[index] = static_cast<std::uint32_t>(m_byNumber.size());
        }
    }
    tbb::task_arena(exportThreads()).execute([this] {
        listChildren();
        listParents();
    });
}

void LinkedFamilies::listChildren()
{
    m_childStarts.resize(m_families.size() + 1);
    m_childStarts[0] = 0;
    // A running sum gives each family its own stretch of m_children, an empty one when it has no
    // number. Numbered families of 3 and 2 children with an unnumbered one between them give the
    // starts 0, 3, 3, 5.
    for (std::size_t index = 0; index < m_families.size(); ++index)
        m_childStarts[index + 1] =
            m_childStarts[index] +
            (m_numbers[index] ? static_cast<std::uint32_t>(m_families[index].children.size()) : 0);
    m_children.assign(m_childStarts.back(), LinkedRecords::kNotExported);
    forEachIndex(m_families.size(), [this](std::size_t index) {
        if (!m_numbers[index])
            return;
        // Each family writes only inside its own stretch, so the threads need no lock. Children
        // left out of the export are skipped without a gap, which leaves the unused places at the
        // end, where children() stops.
        std::uint32_t next = m_childStarts[index];
        for (const BirthRecord* child : m_families[index].children) {
            if (const std::uint32_t position = m_linked.positionOf(*child);
                position != LinkedRecords::kNotExported)
                m_children[next++] = position;
        }
    });
}

void LinkedFamilies::listParents()
{
    // How many entries there will be is not known beforehand, so each thread gathers its own list.
    // The lists are joined in no fixed order, which the sort below makes good.
    tbb::enumerable_thread_specific<std::vector<ParentIn>> found;
    forEachIndex(m_families.size(), [&](std::size_t index) {
        if (!m_numbers[index])
            return;
        for (const OwnBirth* parent : {&m_families[index].father, &m_families[index].mother}) {
            if (!parent->record)
                continue;
            if (const std::uint32_t position = m_linked.positionOf(*parent->record);
                position != LinkedRecords::kNotExported)
                found.local().push_back({position, m_numbers[index]});
        }
    });
    for (const std::vector<ParentIn>& part : found)
        m_parentIn.insert(m_parentIn.end(), part.begin(), part.end());
    tbb::parallel_sort(m_parentIn.begin(), m_parentIn.end(), [this](const ParentIn& a, const ParentIn& b) {
        // Position comes first because parentIn() searches by it. Families with equal first births
        // fall back on their number, so the order does not depend on the threads.
        if (a.position != b.position)
            return a.position < b.position;
        const int byBirth = firstBirthOf(family(a.family)).compare(firstBirthOf(family(b.family)));
        return byBirth != 0 ? byBirth < 0 : a.family < b.family;
    });
}

std::uint32_t LinkedFamilies::familyOf(std::size_t position) const
{
    const std::uint32_t index = m_linked.familyIndexAt(position);
    return index == LinkedRecords::kNoFamily ? 0 : m_numbers[index];
}

const Family& LinkedFamilies::family(std::uint32_t family) const
{
    // The number must lie between 1 and familyCount(); the 0 that familyOf() gives for no family
    // would wrap around to an index far outside.
    return m_families[m_byNumber[family - 1]];
}

std::span<const std::uint32_t> LinkedFamilies::children(std::uint32_t family) const
{
    const std::uint32_t index = m_byNumber[family - 1];
    const auto begin = m_children.begin() + m_childStarts[index];
    const auto end = m_children.begin() + m_childStarts[index + 1];
    return {begin, std::find(begin, end, LinkedRecords::kNotExported)};
}

std::span<const LinkedFamilies::ParentIn> LinkedFamilies::parentIn(std::size_t first, std::size_t end) const
{
    // Both ends are found by binary search, the second from where the first stopped. The span is
    // empty when none of these records is a parent.
    const auto begin = std::ranges::lower_bound(m_parentIn, first, {}, &ParentIn::position);
    const auto last =
        std::lower_bound(begin, m_parentIn.end(), end,
                         [](const ParentIn& entry, std::size_t at) { return entry.position < at; });
    return {begin, last};
}

} // namespace birth
