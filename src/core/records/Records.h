#pragma once
// Owner of every record from parsing until the window closes. Records never move
// or change once parsed: the list order is a list of references, and sorting
// exchanges references only, so pointers held elsewhere (the print list) stay valid.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/records/BirthRecord.h"
#include "core/records/TextArena.h"

namespace birth {

class Records {
  public:
    Records() = default;
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // Room for `count` more records in one block, so that a parse that knows its
    // line count takes its memory in one piece.
    void reserve(std::size_t count);
    // A new empty record at the end of the list, to be filled by the parser.
    BirthRecord& append();
    // Where the records' UTF-8 texts that do not fit in place are kept.
    TextArena& overflow() { return m_overflow; }

    std::uint32_t count() const { return static_cast<std::uint32_t>(m_order.size()); }
    bool empty() const { return m_order.empty(); }
    const BirthRecord& at(std::uint32_t index) const { return *m_order[index]; }
    const BirthRecord* ref(std::uint32_t index) const { return m_order[index]; }

    void swap(std::uint32_t a, std::uint32_t b) { std::swap(m_order[a], m_order[b]); }

    // Frees the records from the last to the first.
    void clear();

  private:
    // A block never grows, so its records keep their addresses; append fills the last one.
    struct Block {
        std::unique_ptr<BirthRecord[]> records;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    void addBlock(std::size_t capacity);

    std::vector<Block> m_blocks;
    std::vector<const BirthRecord*> m_order;
    TextArena m_overflow;
};

} // namespace birth
