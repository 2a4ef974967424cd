#include "core/sorting/SortKeys.h"

#include "core/records/BirthRecord.h"

namespace birth {

namespace {

constexpr std::size_t kPageWidth = 5;

void appendNameKey(const BirthRecord& record, std::string& out)
{
    const std::size_t start = out.size();
    out.append(record.LastName.view()).append(1, ' ').append(record.FirstName.view());
    // Only a leading "[" goes, so that "[Smith" files beside "Smith"; a closing "]" stays.
    if (out[start] == '[')
        out.erase(start, 1);
}

// A page has at most three characters, so padding it to five never cuts it; the
// blanks count characters, which in UTF-8 may be more bytes than one each.
std::size_t pagePadding(const BirthRecord& record)
{
    return kPageWidth - characterCount(record.Page.view(), record.encoding);
}

void appendBookPageKey(const BirthRecord& record, std::string& out)
{
    static_assert(decltype(BirthRecord::Page)::capacity <= kPageWidth);
    out.append(record.Book.view()).append(pagePadding(record), ' ').append(record.Page.view()).append(1, ' ');
    out.append(record.LineNo.view());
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
        out.append(record.BirthDate.view());
        return;
    case SortTab::BookPage:
        appendBookPageKey(record, out);
        return;
    case SortTab::Father:
        out.append(record.Father.view());
        return;
    case SortTab::Mother:
        out.append(record.Mother.view());
        return;
    case SortTab::BirthPlace:
        out.append(record.BirthPlace.view());
        return;
    case SortTab::Residence:
        out.append(record.Residence.view());
        return;
    }
}

std::size_t sortKeyTextSize(const BirthRecord& record, int tabIndex)
{
    switch (static_cast<SortTab>(tabIndex)) {
    case SortTab::Name:
        return record.LastName.size() + 1 + record.FirstName.size() - record.LastName.view().starts_with('[');
    case SortTab::BirthDate:
        return record.BirthDate.size();
    case SortTab::BookPage:
        return record.Book.size() + pagePadding(record) + record.Page.size() + 1 + record.LineNo.size();
    case SortTab::Father:
        return record.Father.size();
    case SortTab::Mother:
        return record.Mother.size();
    case SortTab::BirthPlace:
        return record.BirthPlace.size();
    case SortTab::Residence:
        return record.Residence.size();
    }
    return 0;
}

} // namespace birth
