#pragma once
// Where the records' texts are kept: in large chunks, one text after another, with
// nothing between them. Texts kept here never move, and all of them go at once.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace birth {

class TextArena {
  public:
    // A copy of `text` (at most kChunkSize bytes) that stays put until clear().
    std::string_view keep(std::string_view text);
    void clear();
    // Bytes taken from the system, used or not.
    std::size_t bytesHeld() const { return m_chunks.size() * kChunkSize; }

    static constexpr std::size_t kChunkSize = 256 * 1024;

  private:
    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::size_t m_used = kChunkSize; // in the last chunk
};

} // namespace birth
