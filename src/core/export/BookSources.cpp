#include "core/export/BookSources.h"

#include <algorithm>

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

void BookSources::number(std::size_t first, std::size_t end, std::vector<std::uint32_t>& sources)
{
    sources.clear();
    for (std::size_t position = first; position < end; ++position)
        sources.push_back(numberOf(*m_records[position]));
}

std::uint32_t BookSources::numberOf(const BirthRecord& record)
{
    const auto spelling = std::ranges::find_if(m_spellings, [&record](const Spelling& known) {
        return known.bytes == record.book() && known.encoding == record.encoding();
    });
    if (spelling != m_spellings.end())
        return spelling->source;
    const std::string book = shownBook(record.book(), record.encoding());
    auto known = std::ranges::find(m_books, book);
    if (known == m_books.end())
        known = m_books.insert(known, book);
    const auto source = static_cast<std::uint32_t>(known - m_books.begin()) + 1;
    m_spellings.push_back({record.book(), record.encoding(), source});
    return source;
}

} // namespace birth
