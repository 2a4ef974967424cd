#include "records/PickList.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "records/Collation.h"

namespace birth {

namespace {

// A key's first bytes, zero-padded. Their order never contradicts the keys' order,
// so a sort looks at the keys themselves only when two heads are equal.
using KeyHead = std::array<unsigned char, 16>;

KeyHead headOf(const std::string& sortKey)
{
    KeyHead head{};
    std::memcpy(head.data(), sortKey.data(), std::min(head.size(), sortKey.size()));
    return head;
}

} // namespace

PickList::PickList(const Collation& collation) : m_collation(collation) {}

void PickList::add(std::string_view text)
{
    if (!m_seenTexts.insert(text))
        return;
    std::string sortKey = m_collation.sortKey(text);
    if (m_seenKeys.insert(sortKey))
        m_entries.push_back({std::move(sortKey), std::string(text)});
}

std::vector<std::string> PickList::entries() const
{
    struct Ranked {
        KeyHead head;
        const Entry* entry;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        ranked.push_back({headOf(entry.sortKey), &entry});
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        const int heads = std::memcmp(a.head.data(), b.head.data(), a.head.size());
        return heads != 0 ? heads < 0 : inOrder(*a.entry, *b.entry);
    });
    std::vector<std::string> texts;
    texts.reserve(ranked.size());
    for (const Ranked& item : ranked)
        texts.push_back(item.entry->text);
    return texts;
}

std::string PickList::first() const
{
    return empty() ? std::string() : std::min_element(m_entries.begin(), m_entries.end(), inOrder)->text;
}

std::string PickList::last() const
{
    return empty() ? std::string() : std::max_element(m_entries.begin(), m_entries.end(), inOrder)->text;
}

} // namespace birth
