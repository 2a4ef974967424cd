#pragma once
// Makes one record: its texts are set field after field, each whole, and kept
// together in an arena that outlives the record.
//   RecordWriter writer(arena, TextEncoding::Windows1252);
//   writer.set(RecordField::Book, "1");
//   writer.set(RecordField::LastName, "Smith"); // Page and Line stay empty
//   const BirthRecord record = writer.finish();

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/records/BirthRecord.h"
#include "core/text/TextArena.h"

namespace birth {

class RecordWriter {
  public:
    RecordWriter(TextArena& arena, TextEncoding encoding);

    // Sets `field`, which comes after every field set so far; those passed over
    // stay empty.
    void set(RecordField field, std::string_view text);
    // The record with the texts set; fields not set are empty. The writer is spent.
    BirthRecord finish();

  private:
    void append(std::string_view bytes);
    std::string_view written() const;

    // Room for every field at its layout width in four-byte characters: the texts of
    // a record go on the stack, and only a record longer than that takes the heap.
    static constexpr std::size_t kStackBytes = [] {
        std::size_t characters = 0;
        for (std::size_t field = 0; field < kRecordFieldCount; ++field)
            characters += layoutWidthOf(static_cast<RecordField>(field));
        return 4 * characters;
    }();

    TextArena& m_arena;
    BirthRecord m_record;
    std::size_t m_nextField = 0;
    std::size_t m_used = 0;
    bool m_onHeap = false;
    std::array<char, kStackBytes> m_stack;
    std::string m_heap;
};

} // namespace birth
