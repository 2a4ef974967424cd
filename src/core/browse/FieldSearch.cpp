#include "core/browse/FieldSearch.h"

#include "core/browse/RecordScan.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

RecordField recordFieldOf(SearchField field)
{
    switch (field) {
    case SearchField::Father:
        return RecordField::Father;
    case SearchField::Mother:
        return RecordField::Mother;
    case SearchField::BirthPlace:
        return RecordField::BirthPlace;
    case SearchField::Residence:
        break;
    }
    return RecordField::Residence;
}

constexpr std::string_view kFirstPage = "001";

} // namespace

std::optional<std::uint32_t> findFirst(const Records& records, SearchField field, const SearchText& text)
{
    const RecordField searched = recordFieldOf(field);
    return findRecordFrom(records, 0, [&](const BirthRecord& record) {
        return record.text(searched) == text.in(record.encoding());
    });
}

std::string pageKey(std::string_view pageText)
{
    return zeroPad(valueOf(pageText), 3);
}

bool pageKeyInRange(std::string_view key, std::string_view lastPage)
{
    // string_view compares through char_traits<char>, which orders bytes as unsigned values.
    return key <= lastPage && key >= kFirstPage;
}

std::optional<std::uint32_t> findBookPage(const Records& records, std::string_view book,
                                          std::string_view pageKey)
{
    return findRecordFrom(records, 0, [&](const BirthRecord& record) {
        return record.book() == book && record.page() == pageKey;
    });
}

} // namespace birth
