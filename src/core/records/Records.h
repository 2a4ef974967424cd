#pragma once
// Owner of every record and its texts from parsing until the browse session lets
// go of them (BrowseSession::release). Records never move or change once added: the
// list order is a list of references, and sorting exchanges references only, so
// pointers held elsewhere (the print list) stay valid.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/records/BirthRecord.h"
#include "core/text/TextArena.h"

namespace birth {

class Records {
  public:
    Records() = default;
    Records(const Records&) = delete;
    Records& operator=(const Records&) = delete;

    // Room for `count` more records in one block, so that a parse that knows its
    // line count takes its memory in one piece.
    void reserve(std::size_t count);
    // Where the texts of the records to add are to be kept (see RecordWriter).
    TextArena& texts() { return m_texts; }
    // Adds `record`, whose texts are kept in texts(), at the end of the list.
    const BirthRecord& append(const BirthRecord& record);
    // Adds `count` empty records in one block at the end of the list, for the caller
    // to fill before anyone reads them: a parse fills its parts on several threads.
    std::span<BirthRecord> appendEmpty(std::size_t count);
    // An arena of its own for the texts of one part of such a parse, kept as long
    // as the records.
    TextArena& addTexts() { return m_partTexts.emplace_back(); }

    std::uint32_t count() const { return static_cast<std::uint32_t>(m_order.size()); }
    bool empty() const { return m_order.empty(); }
    const BirthRecord& at(std::uint32_t index) const { return *m_order[index]; }
    const BirthRecord* ref(std::uint32_t index) const { return m_order[index]; }
    // Every record, in the list order.
    std::span<const BirthRecord* const> order() const { return m_order; }
    // Every record where it lies in memory, block by block in the order added: a reader
    // of every record goes several times as fast so as in a sorted order, which jumps about.
    std::vector<std::span<const BirthRecord>> storedBlocks() const;

    void swap(std::uint32_t a, std::uint32_t b) { std::swap(m_order[a], m_order[b]); }

    // Where `record` was added among every record, from 0 to count() - 1, whatever
    // the list order: for tables by record. Nothing for a record not kept here.
    std::optional<std::uint32_t> indexOf(const BirthRecord& record) const;

    // Frees the records from the last to the first.
    void clear();
    // Bytes taken for the records, their texts and their order.
    std::size_t bytesHeld() const;

  private:
    // A block never grows, so its records keep their addresses; append fills the last one.
    struct Block {
        std::unique_ptr<BirthRecord[]> records;
        std::size_t capacity = 0;
        std::size_t used = 0;
    };

    // Where a block lies, and the index of its first record.
    struct BlockSpan {
        const BirthRecord* begin;
        const BirthRecord* end;
        std::uint32_t first;
    };

    void addBlock(std::size_t capacity);

    std::vector<Block> m_blocks;
    std::vector<BlockSpan> m_spans; // by address
    std::vector<const BirthRecord*> m_order;
    TextArena m_texts;
    std::deque<TextArena> m_partTexts; // a deque never moves them
};

} // namespace birth
