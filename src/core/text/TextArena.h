#pragma once
// Where texts that must never move are kept, such as the records' texts: in chunks,
// one text after another, with nothing between them. Texts kept here never move, and
// all of them go at once.

#include <cstddef>
#include <string_view>

#include "core/text/ByteChunks.h"

namespace birth {

class TextArena {
  public:
    // A copy of `text` that stays put until clear().
    std::string_view keep(std::string_view text);
    void clear() { m_chunks.clear(); }
    // Bytes taken from the system, used or not.
    std::size_t bytesHeld() const { return m_chunks.bytesHeld(); }

  private:
    ByteChunks<18> m_chunks; // up to 256 KiB
};

} // namespace birth
