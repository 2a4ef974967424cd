#pragma once
// Makes one record: its texts are set field after field, each cut to its field's
// capacity without cutting a character in two, and kept together in an arena that
// outlives the record.
//   RecordWriter writer(arena, TextEncoding::Windows1252);
//   writer.set(RecordField::Book, "1");
//   writer.set(RecordField::LastName, "Smith"); // Page and Line stay empty
//   const BirthRecord record = writer.finish();

#include <array>
#include <cstdint>
#include <string_view>

#include "core/records/BirthRecord.h"
#include "core/text/TextArena.h"

namespace birth {

class RecordWriter {
  public:
    RecordWriter(TextArena& arena, TextEncoding encoding);

    // Sets `field`, which comes after every field set so far; those passed over
    // stay empty. Gives the text as kept, shorter than `text` when cut, readable
    // until finish().
    std::string_view set(RecordField field, std::string_view text);
    // The record with the texts set; fields not set are empty. The writer is spent.
    BirthRecord finish();

  private:
    // Four bytes a character at most.
    static constexpr std::size_t kMostBytesPerCharacter = 4;
    static constexpr std::size_t kMostBytes = [] {
        std::size_t characters = 0;
        for (std::size_t field = 0; field < kRecordFieldCount; ++field)
            characters += capacityOf(static_cast<RecordField>(field));
        return kMostBytesPerCharacter * characters;
    }();
    // A record holds each field's length in a byte.
    static_assert([] {
        for (std::size_t field = 0; field < kRecordFieldCount; ++field) {
            if (kMostBytesPerCharacter * capacityOf(static_cast<RecordField>(field)) > UINT8_MAX)
                return false;
        }
        return true;
    }());

    TextArena& m_arena;
    BirthRecord m_record;
    std::size_t m_nextField = 0;
    std::uint16_t m_used = 0;
    std::array<char, kMostBytes> m_texts;
};

} // namespace birth
