/*
 * Groups records by a 64-bit key made of their father's and mother's numbers, so that a family is
 * one run of a sorted list. The constructor numbers each spelling as it is first met, numberAlike
 * then gives spellings with equal sort keys one number, and the records are sorted by the
 * resulting pairs. A lookup makes the same key from a record's parents through the same map, finds
 * the run by binary search and orders it by birth date. The map holds views of the names, not
 * copies, so their text must stay in place as long as the index is used.
 */
#include "core/people/ParentsIndex.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/people/StopCheck.h"
#include "core/records/BirthRecord.h"
#include "core/text/Collation.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

constexpr std::uint32_t kUnknown = 0;

// The number of each spelling (1-based, by position; 0 stays unknown), equal for
// spellings the collation holds equal. Spellings are grouped by the hashes of their
// keys, and only a group of several compares its keys. Nothing small is allocated
// per spelling: a build over a million names that left a million small blocks to
// free would slow the window's next allocations. Nothing once `check` sees a stop.
std::vector<std::uint32_t>
numberAlike(const std::vector<std::pair<std::string_view, TextEncoding>>& spellings,
            const Collation& collation, StopCheck& check)
{
    std::string key;
    const auto hashOf = [&](std::uint32_t spelling) {
        // The one buffer serves every spelling in turn; appendSortKey adds to what is there, so it
        // is emptied first.
        key.clear();
        collation.appendSortKey(spellings[spelling - 1].first, key, spellings[spelling - 1].second);
        return std::hash<std::string>{}(key);
    };
    std::vector<std::pair<std::size_t, std::uint32_t>> byHash;
    byHash.reserve(spellings.size());
    for (std::uint32_t spelling = 1; spelling <= spellings.size(); ++spelling) {
        if (check.stopRequested())
            return {};
        byHash.emplace_back(hashOf(spelling), spelling);
    }
    // Pairs sort by hash, then by spelling number, so the first of each group is the one met
    // first. With 1 "Smith, John", 2 "Jones, Ann" and 3 "SMITH, JOHN", spellings 1 and 3 come
    // together and the result is 0, 1, 2, 1.
    std::ranges::sort(byHash);

    // One place more than there are spellings: place 0 maps unknown to itself, and the result is
    // never empty unless the build was stopped, which is how the constructor tells the two apart.
    std::vector<std::uint32_t> numbers(spellings.size() + 1, kUnknown);
    std::string runKeys;
    std::vector<std::size_t> runKeyEnds;
    for (auto run = byHash.begin(); run != byHash.end();) {
        if (check.stopRequested())
            return {};
        const auto runEnd =
            std::find_if(run, byHash.end(), [&](const auto& entry) { return entry.first != run->first; });
        if (runEnd - run == 1) {
            numbers[run->second] = run->second; // alone with its hash: nothing to compare
            run = runEnd;
            continue;
        }
        // A spelling takes the number of the first in its group with the same key.
        runKeys.clear();
        // The leading 0 lets key i lie between ends i and i + 1: keys of 5 and 7 bytes give 0, 5,
        // 12, and key 1 is the 7 bytes from 5.
        runKeyEnds.assign(1, 0);
        for (auto entry = run; entry != runEnd; ++entry) {
            const auto& [spelling, encoding] = spellings[entry->second - 1];
            collation.appendSortKey(spelling, runKeys, encoding);
            runKeyEnds.push_back(runKeys.size());
        }
        // Called only once every key of the group is appended: an append may move the buffer and
        // leave earlier views dangling.
        const auto keyAt = [&](std::ptrdiff_t i) {
            const auto at = static_cast<std::size_t>(i);
            return std::string_view(runKeys).substr(runKeyEnds[at], runKeyEnds[at + 1] - runKeyEnds[at]);
        };
        for (std::ptrdiff_t i = 0; i < runEnd - run; ++i) {
            std::ptrdiff_t first = 0;
            // Needs no bound, as it stops at i itself at the latest. Spellings that share a hash
            // but not a key keep different numbers.
            while (keyAt(first) != keyAt(i))
                ++first;
            numbers[run[i].second] = run[first].second;
        }
        run = runEnd;
    }
    return numbers;
}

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

ParentsIndex::ParentsIndex(const std::vector<const BirthRecord*>& records, const Collation& collation,
                           std::stop_token stop)
    : m_collation(collation)
{
    StopCheck check(std::move(stop));
    // Each spelling is numbered once, in the order first met: a family's entries mostly spell names alike.
    std::vector<std::pair<std::string_view, TextEncoding>> spellings;
    m_parentNumbers.reserve(records.size());
    const auto spellingOf = [&](std::string_view parent, TextEncoding encoding) -> std::uint64_t {
        // Unknown parents are entered too, with 0, so each spelling is tested once and later
        // meetings only read its number.
        const auto [entry, added] = m_parentNumbers.try_emplace(parent, kUnknown);
        if (added && isKnownParent(parent)) {
            spellings.emplace_back(parent, encoding);
            // Taken after the append, so spelling n stands at spellings[n - 1] and 0 stays free.
            entry->second = static_cast<std::uint32_t>(spellings.size());
        }
        return entry->second;
    };
    m_byParents.reserve(records.size());
    for (const BirthRecord* record : records) {
        if (check.stopRequested())
            return;
        // The father's number fills the upper 32 bits and the mother's the lower: 5 and 7 give
        // 21474836487. spellingOf returns 64 bits so that the shift loses nothing.
        m_byParents.emplace_back(spellingOf(record->father(), record->encoding()) << 32 |
                                     spellingOf(record->mother(), record->encoding()),
                                 record);
    }

    const std::vector<std::uint32_t> numbers = numberAlike(spellings, collation, check);
    if (numbers.empty())
        return;
    // The map and the pairs both still hold first-met numbers. Both must go through the same
    // table, or parentsOf would make keys that the sorted list does not hold.
    for (auto& [parent, number] : m_parentNumbers)
        number = numbers[number];
    for (auto& [parents, record] : m_byParents)
        parents = std::uint64_t{numbers[parents >> 32]} << 32 | numbers[parents & 0xFFFFFFFF];
    // Only the keys are compared, and stably: comparing whole pairs would order a family by the
    // addresses of its records and lose the order given.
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
    // Zero means that both are unknown; without this test all such records would come back as one
    // family. One known parent is enough to go on.
    if (parents == 0)
        return {};
    // The null record only fills out the pair: the comparison reads the key alone, and must be the
    // one the list was sorted by.
    const auto [first, last] =
        std::equal_range(m_byParents.begin(), m_byParents.end(),
                         std::pair<std::uint64_t, const BirthRecord*>(parents, nullptr),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const BirthRecord*> births;
    births.reserve(static_cast<std::size_t>(last - first));
    for (auto entry = first; entry != last; ++entry)
        births.push_back(entry->second);
    // Stable, so births whose dates compare equal keep the order they have in the run.
    std::stable_sort(births.begin(), births.end(), [this](const BirthRecord* a, const BirthRecord* b) {
        return m_collation.compare(a->birthDate(), b->birthDate()) < 0;
    });
    return births;
}

} // namespace birth
