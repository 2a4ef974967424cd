#pragma once
// The books of a list of records, one GEDCOM source each, numbered from 1 in the
// order the list first meets them; a book is known by its value as shown, trimmed.
//   records of books "2", "1", " 2" -> sources 1 ("2") and 2 ("1"); " 2" is source 1

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/export/ExportTexts.h"
#include "core/text/TextEncoding.h"

namespace birth {

class BookSources {
  public:
    explicit BookSources(const RecordSequence& records);

    // The book of each source, as shown, the first at 0.
    const std::vector<std::string>& books() const { return m_books; }
    // The source of `record`, one of the list's.
    std::size_t sourceOf(const BirthRecord& record) const;

  private:
    // A book's field as stored, and its source: nearly always a few.
    struct Spelling {
        std::string_view bytes;
        TextEncoding encoding;
        std::size_t source;
    };
    const Spelling* find(const BirthRecord& record) const;

    std::vector<Spelling> m_spellings;
    std::vector<std::string> m_books;
};

} // namespace birth
