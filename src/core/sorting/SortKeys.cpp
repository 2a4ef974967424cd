#include "core/sorting/SortKeys.h"

#include <algorithm>

#include "core/records/BirthRecord.h"

namespace birth {

namespace {

constexpr std::size_t kPageWidth = 5;

void appendNameKey(const BirthRecord& record, std::string& out)
{
    const std::size_t start = out.size();
    out.append(record.lastName()).append(1, ' ').append(record.firstName());
    // Only a leading "[" goes, so that "[Smith" files beside "Smith"; a closing "]" stays.
    if (out[start] == '[')
        out.erase(start, 1);
}

// Pages are padded to five characters so that they file by length first; a longer
// page, which a book may write, goes unpadded and after them. The blanks count
// characters, which in UTF-8 may be more bytes than one each.
std::size_t pagePadding(const BirthRecord& record)
{
    return kPageWidth - std::min(kPageWidth, characterCount(record.page(), record.encoding()));
}

void appendBookPageKey(const BirthRecord& record, std::string& out)
{
    out.append(record.book()).append(pagePadding(record), ' ').append(record.page()).append(1, ' ');
    out.append(record.line());
}

} // namespace

std::string sortKeyText(const BirthRecord& record, SortOrder order)
{
    std::string key;
    appendSortKeyText(record, order, key);
    return key;
}

void appendSortKeyText(const BirthRecord& record, SortOrder order, std::string& out)
{
    switch (order) {
    case SortOrder::Name:
        appendNameKey(record, out);
        return;
    case SortOrder::BirthDate:
        out.append(record.birthDate());
        return;
    case SortOrder::BookPage:
        appendBookPageKey(record, out);
        return;
    case SortOrder::Father:
        out.append(record.father());
        return;
    case SortOrder::Mother:
        out.append(record.mother());
        return;
    case SortOrder::BirthPlace:
        out.append(record.birthPlace());
        return;
    case SortOrder::Residence:
        out.append(record.residence());
        return;
    }
}

} // namespace birth
