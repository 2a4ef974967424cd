#pragma once
// Where texts that must never move are kept, such as the records' texts: in large chunks, one text after
// another, with nothing between them. Texts kept here never move, and all of them go at once.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace birth {

class TextArena {
  public:
    // A copy of `text` that stays put until clear().
    std::string_view keep(std::string_view text);
    void clear();
    // Bytes taken from the system, used or not.
    std::size_t bytesHeld() const { return m_bytesHeld; }

    static constexpr std::size_t kChunkSize = 256 * 1024;

  private:
    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::size_t m_chunkSize = 0; // of the last chunk
    std::size_t m_used = 0;      // in the last chunk
    std::size_t m_bytesHeld = 0;
};

} // namespace birth
