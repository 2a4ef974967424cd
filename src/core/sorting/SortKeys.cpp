#include "core/sorting/SortKeys.h"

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

// A page has at most three characters, so padding it to five never cuts it; the
// blanks count characters, which in UTF-8 may be more bytes than one each.
std::size_t pagePadding(const BirthRecord& record)
{
    return kPageWidth - characterCount(record.page(), record.encoding());
}

void appendBookPageKey(const BirthRecord& record, std::string& out)
{
    static_assert(capacityOf(RecordField::Page) <= kPageWidth);
    out.append(record.book()).append(pagePadding(record), ' ').append(record.page()).append(1, ' ');
    out.append(record.line());
}

} // namespace

std::string sortKeyText(const BirthRecord& record, int tabIndex)
{
    std::string key;
    appendSortKeyText(record, tabIndex, key);
    return key;
}

void appendSortKeyText(const BirthRecord& record, int tabIndex, std::string& out)
{
    switch (static_cast<SortTab>(tabIndex)) {
    case SortTab::Name:
        appendNameKey(record, out);
        return;
    case SortTab::BirthDate:
        out.append(record.birthDate());
        return;
    case SortTab::BookPage:
        appendBookPageKey(record, out);
        return;
    case SortTab::Father:
        out.append(record.father());
        return;
    case SortTab::Mother:
        out.append(record.mother());
        return;
    case SortTab::BirthPlace:
        out.append(record.birthPlace());
        return;
    case SortTab::Residence:
        out.append(record.residence());
        return;
    }
}

} // namespace birth
