#include "core/export/BookSources.h"

#include <algorithm>

#include "core/export/PrefetchAhead.h"
#include "core/export/ShownValues.h"
#include "core/records/BirthRecord.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

std::string shownBook(std::string_view bytes, TextEncoding encoding)
{
    std::string utf8;
    appendUtf8(bytes, encoding, utf8);
    return std::string(allTrimmed(utf8));
}

} // namespace

BookSources::BookSources(const RecordSequence& records) : m_records(records) {}

void BookSources::read(std::size_t first, std::size_t end, Part& part) const
{
    part.spellings.clear();
    part.spellingOf.clear();
    for (std::size_t position = first; position < end; ++position) {
        prefetchAhead(m_records, position);
        const BirthRecord& record = *m_records[position];
        const Spelling spelling{record.book(), record.encoding()};
        const auto known = std::ranges::find(part.spellings, spelling);
        part.spellingOf.push_back(static_cast<std::uint32_t>(known - part.spellings.begin()));
        if (known == part.spellings.end())
            part.spellings.push_back(spelling);
    }
}

void BookSources::number(Part& part)
{
    m_sourceOf.clear();
    for (const Spelling& spelling : part.spellings)
        m_sourceOf.push_back(numberOf(spelling));
    part.sources.clear();
    for (const std::uint32_t spelling : part.spellingOf)
        part.sources.push_back(m_sourceOf[spelling]);
}

std::uint32_t BookSources::numberOf(const Spelling& spelling)
{
    const auto known = std::ranges::find(m_spellings, spelling, &Known::spelling);
    if (known != m_spellings.end())
        return known->source;
    const std::string book = shownBook(spelling.bytes, spelling.encoding);
    auto shown = std::ranges::find(m_books, book);
    if (shown == m_books.end())
        shown = m_books.insert(shown, book);
    const auto source = static_cast<std::uint32_t>(shown - m_books.begin()) + 1;
    m_spellings.push_back({spelling, source});
    return source;
}

} // namespace birth
