#pragma once
// The records as they lie in memory, the order the find's indexes read them in: every
// record read so goes several times as fast as in name order, which jumps about, and
// an index so read holds for every order of the same records. The place there of each
// record of another order turns an index's answer into that order.
//   StoredOrder stored(records);
//   stored.records()[stored.placeOf(records.ref(i))] == records.ref(i)

#include <cstdint>
#include <span>
#include <vector>

namespace birth {

class BirthRecord;
class Records;

class StoredOrder {
  public:
    explicit StoredOrder(const Records& records);

    const std::vector<const BirthRecord*>& records() const { return m_records; }
    // Whether these are the records of `records`, as they lie now.
    bool holds(const Records& records) const;
    // `record` must be one of records().
    std::uint32_t placeOf(const BirthRecord* record) const;
    // The place of each of `order`, which holds records of these, computed on every core.
    std::vector<std::uint32_t> placesOf(std::span<const BirthRecord* const> order) const;

  private:
    struct Block {
        const BirthRecord* first;
        std::size_t count;
        std::uint32_t place; // of its first record
    };

    std::vector<const BirthRecord*> m_records;
    std::vector<Block> m_blocks; // in the order added
    std::vector<Block> m_byAddress;
};

} // namespace birth
