#pragma once
// The books of a list of records, one GEDCOM source each, numbered from 1 in the
// order the list first meets them; a book is known by its value as shown, trimmed.
//   records of books "2", "1", " 2" -> sources 1 ("2") and 2 ("1"); " 2" is source 1
//
// Numbered part by part as an export goes through the list: each part's books are
// read on any thread, and only the few spellings a part holds are numbered in the
// parts' order, so that the step every part waits for stays short.
//   BookSources sources(records);
//   sources.read(0, 512, part);      on any thread
//   sources.number(part);            part after part, in their order: part.sources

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
    // A book's field as stored.
    struct Spelling {
        std::string_view bytes;
        TextEncoding encoding;

        bool operator==(const Spelling&) const = default;
    };
    // The books of a part of the list.
    struct Part {
        std::vector<Spelling> spellings;       // distinct, as first met in the part
        std::vector<std::uint32_t> spellingOf; // of each record of the part
        std::vector<std::uint32_t> sources;    // of each record, once numbered
    };

    // `records` must outlive it.
    explicit BookSources(const RecordSequence& records);

    // The spellings of the records at [first, end). Safe on several threads at once.
    void read(std::size_t first, std::size_t end, Part& part) const;
    // Numbers the books of `part` that come first there, and gives the source of each
    // of its records; each part must follow the one numbered before it.
    void number(Part& part);

    // The book of each source so far, as shown, the first at 0.
    const std::vector<std::string>& books() const { return m_books; }

  private:
    struct Known {
        Spelling spelling;
        std::uint32_t source;
    };
    std::uint32_t numberOf(const Spelling& spelling);

    const RecordSequence& m_records;
    std::vector<Known> m_spellings; // nearly always a few
    std::vector<std::string> m_books;
    std::vector<std::uint32_t> m_sourceOf; // of a part's spellings, while it is numbered
};

} // namespace birth
