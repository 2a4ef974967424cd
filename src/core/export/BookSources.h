#pragma once
// The books of a list of records, one GEDCOM source each, numbered from 1 in the
// order the list first meets them; a book is known by its value as shown, trimmed.
//   records of books "2", "1", " 2" -> sources 1 ("2") and 2 ("1"); " 2" is source 1
//
// Numbered part by part as an export goes through the list (FamilyGroups does the same).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/export/ExportTexts.h"
#include "core/text/TextEncoding.h"

namespace birth {

class BookSources {
  public:
    // `records` must outlive it.
    explicit BookSources(const RecordSequence& records);

    // Numbers the books of the records at [first, end) that come first there, and puts
    // the source of each record into `sources`; each part must follow the one numbered
    // before it.
    void number(std::size_t first, std::size_t end, std::vector<std::uint32_t>& sources);

    // The book of each source so far, as shown, the first at 0.
    const std::vector<std::string>& books() const { return m_books; }

  private:
    // A book's field as stored, and its source: nearly always a few.
    struct Spelling {
        std::string_view bytes;
        TextEncoding encoding;
        std::uint32_t source;
    };
    std::uint32_t numberOf(const BirthRecord& record);

    const RecordSequence& m_records;
    std::vector<Spelling> m_spellings;
    std::vector<std::string> m_books;
};

} // namespace birth
