#include "core/browse/FieldSearch.h"

#include "core/browse/RecordScan.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

// All four searchable fields have the same capacity, so one member pointer serves them.
using SearchableText = FixedText<50>;

SearchableText BirthRecord::*FieldOf(SearchField field)
{
    switch (field) {
    case SearchField::Father:
        return &BirthRecord::Father;
    case SearchField::Mother:
        return &BirthRecord::Mother;
    case SearchField::BirthPlace:
        return &BirthRecord::BirthPlace;
    case SearchField::Residence:
        break;
    }
    return &BirthRecord::Residence;
}

constexpr std::string_view kFirstPage = "001";

} // namespace

std::optional<std::uint32_t> findFirst(const Records& records, SearchField field, const SearchText& text)
{
    const auto member = FieldOf(field);
    return findRecordFrom(records, 0, [&](const BirthRecord& record) {
        return (record.*member).view() == text.in(record.encoding);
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
        return record.Book.view() == book && record.Page.view() == pageKey;
    });
}

} // namespace birth
