#pragma once
// Room for the record texts that do not fit their field in place. A field holds N
// bytes in place, enough for N characters of Windows-1252; N characters of UTF-8
// may take up to 4N bytes, and the rest of such a text lives here. Texts kept here
// never move, and all of them go at once.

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

    static constexpr std::size_t kChunkSize = 16 * 1024;

  private:
    std::vector<std::unique_ptr<char[]>> m_chunks;
    std::size_t m_used = kChunkSize; // in the last chunk
};

} // namespace birth
