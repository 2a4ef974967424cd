#pragma once
// A set of exact byte texts held in one buffer (at most 4 GB of text), with open
// addressing: a lookup touches one slot and one text, which keeps it cheap while a
// large parse streams other data through the cache.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace birth {

class TextSet {
  public:
    // True when `text` was not in the set yet (it is now).
    bool insert(std::string_view text);
    std::size_t size() const { return m_count; }

  private:
    struct Slot {
        std::uint32_t offset = kEmpty;
        std::uint32_t length = 0;
        std::uint32_t hashTag = 0;
    };
    static constexpr std::uint32_t kEmpty = UINT32_MAX;

    std::string_view textAt(const Slot& slot) const;
    void grow();
    void place(const Slot& slot, std::size_t hash);

    std::string m_bytes;
    std::vector<Slot> m_slots;
    std::size_t m_count = 0;
};

} // namespace birth
