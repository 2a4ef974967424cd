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
    return std::string(allTrimmed(utf8, TextEncoding::Utf8));
}

} // namespace

BookSources::BookSources(const RecordSequence& records)
{
    for (std::size_t position = 0; position < records.size(); ++position) {
        prefetchAhead(records, position);
        const BirthRecord& record = *records[position];
        if (find(record))
            continue;
        const std::string book = shownBook(record.book(), record.encoding());
        auto known = std::ranges::find(m_books, book);
        if (known == m_books.end())
            known = m_books.insert(known, book);
        m_spellings.push_back(
            {record.book(), record.encoding(), static_cast<std::size_t>(known - m_books.begin()) + 1});
    }
}

std::size_t BookSources::sourceOf(const BirthRecord& record) const
{
    return find(record)->source;
}

const BookSources::Spelling* BookSources::find(const BirthRecord& record) const
{
    const auto spelling = std::ranges::find_if(m_spellings, [&record](const Spelling& known) {
        return known.bytes == record.book() && known.encoding == record.encoding();
    });
    return spelling == m_spellings.end() ? nullptr : &*spelling;
}

} // namespace birth
