#include "core/text/TextSet.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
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

using Length = std::uint32_t;

} // namespace

TextSet::Insertion TextSet::insert(std::string_view text)
{
    return insert(text, hashOf(text));
}

TextSet::Insertion TextSet::insert(std::string_view text, std::size_t hash)
{
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (slot.text == kEmpty) {
            slot = {keep(text), tagOf(hash)};
            ++m_count;
            return {textAt(slot.text), true};
        }
        if (slot.hashTag == tagOf(hash)) {
            const std::string_view kept = textAt(slot.text);
            if (kept == text)
                return {kept, false};
        }
    }
}

TextSet::TextRef TextSet::keep(std::string_view text)
{
    const auto [ref, at] = m_texts.allocate(sizeof(Length) + text.size());
    if (ref >= kEmpty)
        throw std::length_error("TextSet: more texts than four gigabytes");
    const auto length = static_cast<Length>(text.size());
    std::memcpy(at, &length, sizeof length);
    std::memcpy(at + sizeof length, text.data(), text.size());
    return static_cast<TextRef>(ref);
}

std::string_view TextSet::textAt(TextRef ref) const
{
    const char* const at = m_texts.at(ref);
    Length length = 0;
    std::memcpy(&length, at, sizeof length);
    return {at + sizeof length, length};
}

void TextSet::grow()
{
    const std::vector<Slot> previous =
        std::exchange(m_slots, std::vector<Slot>(std::max<std::size_t>(64, 2 * m_slots.size())));
    for (const Slot& slot : previous) {
        if (slot.text != kEmpty)
            place(slot, hashOf(textAt(slot.text)));
    }
}

void TextSet::place(const Slot& slot, std::size_t hash)
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (m_slots[i].text != kEmpty)
        i = (i + 1) & mask;
    m_slots[i] = slot;
}

} // namespace birth
