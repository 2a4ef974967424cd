#pragma once
// A set of exact byte texts, each kept once in chunks of the set's own, with open
// addressing: a lookup touches one slot and one text, which keeps it cheap while a
// large parse streams other data through the cache. A slot is eight bytes, a tag of
// the text's hash and where the text is kept, so that the large sets of a city
// register stay small. A kept text never moves: its holders may point into it for
// as long as the set lives.

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/text/ByteChunks.h"

namespace birth {

class TextSet {
  public:
    struct Insertion {
        std::string_view kept; // the set's copy of the text
        bool added;            // false when the text was in the set already
    };

    Insertion insert(std::string_view text);
    // The same, with the text's std::hash already at hand.
    Insertion insert(std::string_view text, std::size_t hash);
    std::size_t size() const { return m_count; }

  private:
    // Where a text is kept (see ByteChunks).
    using TextRef = std::uint32_t;
    static constexpr TextRef kEmpty = UINT32_MAX;

    struct Slot {
        TextRef text = kEmpty;
        std::uint32_t hashTag = 0;
    };

    TextRef keep(std::string_view text);
    std::string_view textAt(TextRef ref) const;
    void grow();
    void place(const Slot& slot, std::size_t hash);

    // Each text follows its length, four bytes.
    ByteChunks<18> m_texts;
    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

} // namespace birth
