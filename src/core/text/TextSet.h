#pragma once
// A set of exact byte texts, each kept once in an arena of the set's own, with open
// addressing: a lookup touches one slot and one text, which keeps it cheap while a
// large parse streams other data through the cache. A kept text never moves, so
// its holders may point into it for as long as the set lives.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text/TextArena.h"

namespace birth {

class TextSet {
  public:
    struct Insertion {
        std::string_view kept; // the set's copy of the text
        bool added;            // false when the text was in the set already
    };

    Insertion insert(std::string_view text);
    std::size_t size() const { return m_count; }

  private:
    struct Slot {
        const char* text = nullptr; // nullptr for an empty slot
        std::uint32_t length = 0;
        std::uint32_t hashTag = 0;
    };

    void grow();
    void place(const Slot& slot, std::size_t hash);

    TextArena m_texts;
    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

} // namespace birth
