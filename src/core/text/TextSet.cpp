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
    if (2 * (m_count + 1) > m_slots.size())
        grow();
    const std::size_t hash = hashOf(text);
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
    const std::size_t size = sizeof(Length) + text.size();
    if (kChunkSize - m_used < size) {
        if (m_chunks.size() > (kEmpty >> kOffsetBits) - 1)
            throw std::length_error("TextSet: more texts than four gigabytes");
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(std::max(kChunkSize, size)));
        m_used = 0;
    }
    char* const at = m_chunks.back().get() + m_used;
    const auto length = static_cast<Length>(text.size());
    std::memcpy(at, &length, sizeof length);
    std::memcpy(at + sizeof length, text.data(), text.size());
    const auto ref = static_cast<TextRef>((m_chunks.size() - 1) << kOffsetBits | m_used);
    // A chunk of its own is full at once.
    m_used = size > kChunkSize ? kChunkSize : m_used + size;
    return ref;
}

std::string_view TextSet::textAt(TextRef ref) const
{
    const char* const at = m_chunks[ref >> kOffsetBits].get() + (ref & (kChunkSize - 1));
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
