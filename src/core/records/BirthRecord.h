#pragma once
// One register entry: 15 texts taken byte for byte from a book file line, in the
// encoding of its book, each cut to its field's capacity. A record does not own its
// texts: they lie side by side in the TextArena of its Records, and the record holds
// where they start and the length of each, so it takes what its texts take. The
// birth-date field may keep the year as written behind the date (KeptBirthDate.h):
// the date's text is the date alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/records/KeptBirthDate.h"
#include "core/text/TextEncoding.h"

namespace birth {

// The fields in the order a record holds them.
enum class RecordField : std::uint8_t {
    Book, // "1" or "2"
    Page, // "001" .. as in the file
    Line,
    LastName, // may begin with a mark such as "["
    FirstName,
    Sex, // "F..." or "M..." as transcribed
    Color,
    Father, // normalizeParentName form
    Mother,
    Residence, // trimmed
    Occupation,
    BirthDate,  // convertDate form
    BirthPlace, // trimmed
    RecordDate,
    Notes,
};
inline constexpr std::size_t kRecordFieldCount = 15;

// The most characters `field` keeps; the rest of a longer text is cut.
constexpr std::size_t capacityOf(RecordField field)
{
    constexpr std::array<std::uint8_t, kRecordFieldCount> kCapacities = {1,  3,  3,  40, 40, 10, 10, 50,
                                                                         50, 50, 50, 20, 50, 20, 50};
    return kCapacities[static_cast<std::size_t>(field)];
}

class BirthRecord {
  public:
    // Every text empty.
    BirthRecord() = default;

    std::string_view text(RecordField field) const
    {
        const std::string_view kept = keptText(field);
        return field == RecordField::BirthDate ? splitKeptBirthDate(kept).date : kept;
    }
    // Every text at once, by field: cheaper than each in turn for a reader of all.
    std::array<std::string_view, kRecordFieldCount> texts() const
    {
        std::array<std::string_view, kRecordFieldCount> texts;
        const char* start = m_texts;
        for (std::size_t field = 0; field < kRecordFieldCount; ++field) {
            texts[field] = {start, m_lengths[field]};
            start += m_lengths[field];
        }
        const auto birthDate = static_cast<std::size_t>(RecordField::BirthDate);
        texts[birthDate] = splitKeptBirthDate(texts[birthDate]).date;
        return texts;
    }
    TextEncoding encoding() const { return m_encoding; }

    std::string_view book() const { return text(RecordField::Book); }
    std::string_view page() const { return text(RecordField::Page); }
    std::string_view line() const { return text(RecordField::Line); }
    std::string_view lastName() const { return text(RecordField::LastName); }
    std::string_view firstName() const { return text(RecordField::FirstName); }
    std::string_view sex() const { return text(RecordField::Sex); }
    std::string_view color() const { return text(RecordField::Color); }
    std::string_view father() const { return text(RecordField::Father); }
    std::string_view mother() const { return text(RecordField::Mother); }
    std::string_view residence() const { return text(RecordField::Residence); }
    std::string_view occupation() const { return text(RecordField::Occupation); }
    std::string_view birthDate() const { return text(RecordField::BirthDate); }
    std::string_view birthPlace() const { return text(RecordField::BirthPlace); }
    std::string_view recordDate() const { return text(RecordField::RecordDate); }
    std::string_view notes() const { return text(RecordField::Notes); }
    // The birth year as written where the stored date does not say it ("19--", "18?7",
    // "-5"); empty for any other.
    std::string_view writtenBirthYear() const { return keptBirthDate().writtenYear; }
    // The stored birth date with the year as written beside it, for whatever shows or
    // exports the date as written.
    KeptBirthDate keptBirthDate() const { return splitKeptBirthDate(keptText(RecordField::BirthDate)); }

  private:
    friend class RecordWriter;

    std::string_view keptText(RecordField field) const
    {
        const auto index = static_cast<std::size_t>(field);
        std::size_t start = 0;
        for (std::size_t before = 0; before < index; ++before)
            start += m_lengths[before];
        return {m_texts + start, m_lengths[index]};
    }

    const char* m_texts = "";
    // In bytes: a field's text starts where the one before it ends. A full field of
    // four-byte characters still fits (see RecordWriter).
    std::array<std::uint8_t, kRecordFieldCount> m_lengths{};
    TextEncoding m_encoding = TextEncoding::Windows1252;
};

} // namespace birth
