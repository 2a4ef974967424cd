/*
 * Removes duplicates in three narrowing passes: a part drops a text equal to the one just before
 * it, a shard drops bytes it has already met in the same encoding, and finish() drops texts whose
 * keys are equal. Keys are thus made only for texts new to their shard. Calls for different shards
 * touch separate vectors, sets and arenas, but all read the ranks and collation of the one list.
 * finish() empties the shards, so it comes after the last take().
 */
#include "core/records/PickListGathering.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <tbb/parallel_invoke.h>
#include <tbb/parallel_sort.h>

#include "core/text/Collation.h"

namespace birth {

namespace {

// The top bits of the hash, which a shard's own set does not start its search at.
std::size_t shardOf(std::size_t hash)
{
    // Equal bytes hash alike and so meet in one shard, whose set can then catch each repeat: a top
    // byte of 43 gives shard 3.
    return (hash >> 56) % PickListGathering::kShards;
}

} // namespace

void PickListGathering::PartTexts::add(std::string_view text, TextEncoding encoding, std::uint32_t item)
{
    // Neighbours often repeat a text, a page above all: only the first can be new.
    if (std::exchange(m_any, true) && text == m_lastText && encoding == m_lastEncoding)
        return;
    m_lastText = text;
    m_lastEncoding = encoding;
    // Also keeps the size within the 16 bits it is stored in below.
    if (text.size() > PickList::kLongestText)
        return;
    const std::size_t hash = std::hash<std::string_view>{}(text);
    m_shards[shardOf(hash)].push_back(
        {text.data(), hash, item, static_cast<std::uint16_t>(text.size()), encoding});
}

PickListGathering::PickListGathering(PickList& list) : m_list(list)
{
    // The list owns the sets and arenas; a shard only points at them, so they must not move before
    // the last take().
    for (Shard& shard : m_shards)
        shard = {&list.m_gatheredKeys.emplace_back(),
                 &list.m_gatheredKeys.emplace_back(),
                 &list.m_gatheredTexts.emplace_back(),
                 {}};
}

void PickListGathering::take(PartTexts& part, std::size_t shard)
{
    Shard& into = m_shards[shard];
    std::string rankKey;
    for (const PartTexts::Text& offered : part.m_shards[shard]) {
        const std::string_view text(offered.data, offered.size);
        const TextSet::Insertion seen = (offered.encoding == TextEncoding::Utf8 ? into.utf8Texts : into.texts)
                                            ->insert(text, offered.hash);
        if (!seen.added)
            continue;
        rankKey.clear();
        const bool complete = m_list.m_ranks.appendKey(text, rankKey);
        PickList::Met& met = into.met.emplace_back(PickList::Met{
            PickList::Entry(into.keys->keep(rankKey), seen.kept, offered.encoding, complete), offered.item});
        // The rank key alone cannot place an incomplete text, so it is sorted by its collation key
        // instead.
        if (!complete)
            met.entry.setCollationKey(into.keys->keep(m_list.m_collation.sortKey(text, offered.encoding)));
    }
    // Swapping gives the memory back, where clear() would keep the capacity.
    std::vector<PartTexts::Text>().swap(part.m_shards[shard]);
}

void PickListGathering::finish()
{
    std::vector<PickList::Met> complete;
    std::vector<PickList::Met> incomplete;
    for (Shard& shard : m_shards) {
        for (const PickList::Met& met : shard.met)
            (met.entry.complete() ? complete : incomplete).push_back(met);
        std::vector<PickList::Met>().swap(shard.met);
    }
    // Texts alike under the collation have equal keys, complete or not: the one met
    // first stays, and the order of the keys is the order of the texts.
    const auto byKey = [](auto key) {
        return [key](const PickList::Met& a, const PickList::Met& b) {
            const int order = (a.entry.*key)().compare((b.entry.*key)());
            // The sort is not stable, so the item decides between equal keys: of items 9 and 3, 3
            // comes first and unique() keeps it.
            return order != 0 ? order < 0 : a.item < b.item;
        };
    };
    const auto sameKey = [](auto key) {
        return [key](const PickList::Met& a, const PickList::Met& b) {
            return (a.entry.*key)() == (b.entry.*key)();
        };
    };
    const auto settleKind = [&](std::vector<PickList::Met>& met, auto key) {
        tbb::parallel_sort(met.begin(), met.end(), byKey(key));
        met.erase(std::unique(met.begin(), met.end(), sameKey(key)), met.end());
    };
    tbb::parallel_invoke([&] { settleKind(complete, &PickList::Entry::rankKey); },
                         [&] { settleKind(incomplete, &PickList::Entry::collationKey); });
    m_list.settleMet(std::move(complete), std::move(incomplete));
}

} // namespace birth
