#include "core/text/TextSet.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace birth {

namespace {

std::size_t hashOf(std::string_view text)
{
    return std::hash<std::string_view>{}(text);
}

std::uint32_t tagOf(std::size_t hash)
{
    return static_cast<std::uint32_t>(hash >> 32);
}

} // namespace

bool TextSet::insert(std::string_view text)
{
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    const std::size_t hash = hashOf(text);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.offset == kEmpty) {
            slot = {static_cast<std::uint32_t>(m_bytes.size()), static_cast<std::uint32_t>(text.size()),
                    tagOf(hash)};
            m_bytes.append(text);
            ++m_count;
            return true;
        }
        if (slot.hashTag == tagOf(hash) && textAt(slot) == text)
            return false;
    }
}

std::string_view TextSet::textAt(const Slot& slot) const
{
    return {m_bytes.data() + slot.offset, slot.length};
}

void TextSet::grow()
{
    const std::vector<Slot> previous =
        std::exchange(m_slots, std::vector<Slot>(std::max<std::size_t>(64, 2 * m_slots.size())));
    for (const Slot& slot : previous) {
        if (slot.offset != kEmpty)
            place(slot, hashOf(textAt(slot)));
    }
}

void TextSet::place(const Slot& slot, std::size_t hash)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i].offset != kEmpty)
        i = (i + 1) & mask;
    m_slots[i] = slot;
}

} // namespace birth
