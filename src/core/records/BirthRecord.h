#pragma once
// One register entry: 15 texts taken byte for byte from a book file line, in the
// encoding of its book, each whole however long. A record does not own its
// texts: they lie side by side in the TextArena of its Records, and the record holds
// where they start and the length of each, so it takes what its texts take. The
// birth-date field may keep the year as written behind the date (KeptBirthDate.h):
// the date's text is the date alone.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The characters of `field` the record panel and the printed page are laid out for;
// a longer text is kept whole and wraps or elides where it shows.
constexpr std::size_t layoutWidthOf(RecordField field)
{
    constexpr std::array<std::uint8_t, kRecordFieldCount> kWidths = {1,  3,  3,  40, 40, 10, 10, 50,
                                                                     50, 50, 50, 20, 50, 20, 50};
    return kWidths[static_cast<std::size_t>(field)];
}

// Whether `text` has more characters than `field` is laid out for.
inline bool exceedsLayoutWidth(std::string_view text, RecordField field, TextEncoding encoding)
{
    const std::size_t width = layoutWidthOf(field);
    return text.size() > width && characterCount(text, encoding) > width; // no more characters than bytes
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
        const char* next = m_texts;
        for (std::size_t field = 0; field < kRecordFieldCount; ++field)
            texts[field] = takeText(next, m_lengths[field]);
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

    // A length byte of kLongText stands for a text of that many bytes or more, whose
    // length is written in the four bytes before it: records of short texts, all but a
    // few, stay as small as they were, and a long text costs only those four bytes.
    static constexpr std::uint8_t kLongText = UINT8_MAX;
    using LongLength = std::uint32_t;

    // The text that starts at `next` with the length byte `length`; `next` moves past it.
    static std::string_view takeText(const char*& next, std::uint8_t length)
    {
        std::size_t size = length;
        if (length == kLongText) {
            LongLength written = 0;
            std::memcpy(&written, next, sizeof written);
            next += sizeof written;
            size = written;
        }
        const std::string_view text(next, size);
        next += size;
        return text;
    }

    std::string_view keptText(RecordField field) const
    {
        const auto index = static_cast<std::size_t>(field);
        const char* next = m_texts;
        for (std::size_t before = 0; before < index; ++before)
            takeText(next, m_lengths[before]);
        return takeText(next, m_lengths[index]);
    }

    const char* m_texts = "";
    // In bytes: a field's text starts where the one before it ends.
    std::array<std::uint8_t, kRecordFieldCount> m_lengths{};
    TextEncoding m_encoding = TextEncoding::Windows1252;
};

} // namespace birth
