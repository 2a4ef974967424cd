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

TextSet::Insertion TextSet::insert(std::string_view text)
{
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    const std::size_t hash = hashOf(text);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (!slot.text) {
            // An empty text keeps a place of its own too: no slot's text is null.
            const std::string_view kept = text.empty() ? std::string_view("", 0) : m_texts.keep(text);
            slot = {kept.data(), static_cast<std::uint32_t>(kept.size()), tagOf(hash)};
            ++m_count;
            return {kept, true};
        }
        if (slot.hashTag == tagOf(hash) && std::string_view(slot.text, slot.length) == text)
            return {{slot.text, slot.length}, false};
    }
}

void TextSet::grow()
{
    const std::vector<Slot> previous =
        std::exchange(m_slots, std::vector<Slot>(std::max<std::size_t>(64, 2 * m_slots.size())));
    for (const Slot& slot : previous) {
        if (slot.text)
            place(slot, hashOf({slot.text, slot.length}));
    }
}

void TextSet::place(const Slot& slot, std::size_t hash)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i].text)
        i = (i + 1) & mask;
    m_slots[i] = slot;
}

} // namespace birth
