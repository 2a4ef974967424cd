#include "core/records/PickList.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

#include "core/text/Collation.h"

#include <tbb/parallel_for_each.h>

namespace birth {

namespace {

// A key's first bytes, zero-padded. Their order never contradicts the keys' order,
// so a sort looks at the keys themselves only when two heads are equal.
using KeyHead = std::array<unsigned char, 16>;

KeyHead headOf(std::string_view key)
{
    KeyHead head{};
    std::memcpy(head.data(), key.data(), std::min(head.size(), key.size()));
    return head;
}

} // namespace

PickList::PickList(const Collation& collation) : PickList(collation, AsciiRanks(collation)) {}

PickList::PickList(const Collation& collation, const AsciiRanks& ranks)
    : m_collation(collation), m_ranks(ranks)
{
}

void PickList::add(std::string_view text, TextEncoding encoding)
{
    // Keys then fit the entries' 16-bit sizes: a rank key takes at most twice its
    // text and one, a collation key at most a few bytes a character.
    if (text.size() > kLongestText)
        return;
    // Most texts come again and again: hashing the bytes is cheaper than any key.
    const TextSet::Insertion seen =
        (encoding == TextEncoding::Utf8 ? m_seenUtf8Texts : m_seenTexts).insert(text);
    if (!seen.added)
        return;
    thread_local std::string rankKey;
    rankKey.clear();
    if (m_ranks.appendKey(text, rankKey)) {
        const TextSet::Insertion key = m_completeKeys.insert(rankKey);
        if (!key.added)
            return;
        m_entries.emplace_back(key.kept, seen.kept, encoding, true);
    } else {
        const TextSet::Insertion key = m_otherKeys.insert(m_collation.sortKey(text, encoding));
        if (!key.added)
            return;
        m_entries.emplace_back(m_keys.keep(rankKey), seen.kept, encoding, false).setCollationKey(key.kept);
    }
    m_settled = false;
}

std::vector<std::string> PickList::entries() const
{
    std::vector<std::string> texts;
    texts.reserve(settledOrder().size());
    for (const std::uint32_t position : settledOrder())
        texts.emplace_back(m_entries[position].text());
    return texts;
}

std::vector<EncodedText> PickList::encodedEntries() const
{
    std::vector<EncodedText> texts;
    texts.reserve(settledOrder().size());
    for (const std::uint32_t position : settledOrder())
        texts.push_back({std::string(m_entries[position].text()), m_entries[position].encoding()});
    return texts;
}

const std::vector<std::uint32_t>& PickList::settledOrder() const
{
    if (m_settled)
        return m_order;
    struct Ranked {
        KeyHead head;
        std::uint32_t position;
        bool complete;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(m_entries.size());
    for (std::uint32_t position = 0; position < m_entries.size(); ++position) {
        const Entry& entry = m_entries[position];
        ranked.push_back({headOf(entry.rankKey()), position, entry.complete()});
    }
    std::sort(ranked.begin(), ranked.end(), [this](const Ranked& a, const Ranked& b) {
        if (a.complete && b.complete) {
            const int heads = std::memcmp(a.head.data(), b.head.data(), a.head.size());
            if (heads != 0)
                return heads < 0;
        }
        return compare(m_entries[a.position], m_entries[b.position]) < 0;
    });
    // Two entries are equal only when one key is complete and the other is not; the
    // one added first stays.
    m_order.clear();
    for (const Ranked& item : ranked) {
        if (!m_order.empty() && m_entries[m_order.back()].complete() != item.complete &&
            compare(m_entries[m_order.back()], m_entries[item.position]) == 0) {
            m_order.back() = std::min(m_order.back(), item.position);
            continue;
        }
        m_order.push_back(item.position);
    }
    m_settled = true;
    return m_order;
}

int PickList::compare(const Entry& a, const Entry& b) const
{
    if (a.complete() && b.complete())
        return a.rankKey().compare(b.rankKey());
    if (const auto order = comparePartialRankKeys(a.rankKey(), b.rankKey()))
        return *order;
    return collationKeyOf(a).compare(collationKeyOf(b));
}

std::string_view PickList::collationKeyOf(const Entry& entry) const
{
    if (!entry.collationKey().data())
        entry.setCollationKey(m_keys.keep(m_collation.sortKey(entry.text(), entry.encoding())));
    return entry.collationKey();
}

// Each incomplete key finds its place among the complete ones, which are the most;
// where it meets an equal one, the text met first stays.
void PickList::settleMet(std::vector<Met> complete, std::vector<Met> incomplete)
{
    m_entries.clear();
    m_entries.reserve(complete.size() + incomplete.size());
    auto next = complete.begin();
    const auto takeUpTo = [&](std::vector<Met>::iterator end) {
        for (; next != end; ++next)
            m_entries.push_back(next->entry);
    };
    for (const Met& other : incomplete) {
        const auto at = std::partition_point(
            next, complete.end(), [&](const Met& plain) { return compare(plain.entry, other.entry) < 0; });
        takeUpTo(at);
        if (at != complete.end() && compare(at->entry, other.entry) == 0) {
            m_entries.push_back(at->item < other.item ? at->entry : other.entry);
            ++next;
        } else {
            m_entries.push_back(other.entry);
        }
    }
    takeUpTo(complete.end());
    m_order.resize(m_entries.size());
    std::iota(m_order.begin(), m_order.end(), 0u);
    m_settled = true;
}

void PickLists::settle() const
{
    // The parent lists first: they are the longest, and the others fit in beside them.
    const PickList* const lists[] = {&fathers, &mothers, &places, &residences, &pages, &years};
    tbb::parallel_for_each(std::begin(lists), std::end(lists), [](const PickList* list) { list->settle(); });
}

} // namespace birth
