#include "core/records/RecordParser.h"

#include <algorithm>
#include <optional>

#include "core/records/Conversions.h"
#include "core/records/Records.h"
#include "core/text/FieldSplitter.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

// Hands out the fields of one line in order; reports when the line has run out.
class FieldCursor {
  public:
    explicit FieldCursor(const std::vector<std::string_view>& fields) : m_fields(fields) {}

    bool next(std::string_view& field)
    {
        if (m_next == m_fields.size())
            return false;
        field = m_fields[m_next++];
        return true;
    }

  private:
    const std::vector<std::string_view>& m_fields;
    std::size_t m_next = 0;
};

template <std::size_t N> void storeListed(FixedText<N>& target, std::string_view text, PickList& list)
{
    target.assign(text);
    if (!target.empty())
        list.add(target.view());
}

// Month, day and year joined as ConvertDate expects them.
void joinBirthDate(std::string_view month, std::string_view day, std::string_view year, std::string& joined)
{
    joined.assign(month).append(1, '-').append(day).append(1, '-').append(year);
    if (joined.find("Unknown") != std::string::npos)
        joined.push_back(' ');
}

// `fields` are the line's fields after the book number (field 0). Filling stops at
// the first field the line does not have; each pick list gets its text right after
// the field is stored.
void fillRecord(BirthRecord& record, char bookNumber, const std::vector<std::string_view>& fields,
                PickLists& lists, std::string& joinedDate)
{
    record.Book.assign({&bookNumber, 1});
    FieldCursor cursor(fields);
    std::string_view field;
    if (!cursor.next(field))
        return;
    record.Page.assign(field);
    lists.pages.add(record.Page.view());
    if (!cursor.next(field))
        return;
    record.LineNo.assign(field);
    if (!cursor.next(field))
        return;
    record.LastName.assign(field);
    if (!cursor.next(field))
        return;
    record.FirstName.assign(field);
    if (!cursor.next(field))
        return;
    record.Sex.assign(field);
    if (!cursor.next(field))
        return;
    record.Color.assign(field);
    if (!cursor.next(field))
        return;
    storeListed(record.Father, NormalizeParentName(field), lists.fathers);
    if (!cursor.next(field))
        return;
    storeListed(record.Mother, NormalizeParentName(field), lists.mothers);
    if (!cursor.next(field))
        return;
    storeListed(record.Residence, AllTrimmed(field), lists.residences);
    if (!cursor.next(field))
        return;
    record.Occupation.assign(field);
    std::string_view month, day, year;
    if (!cursor.next(month) || !cursor.next(day) || !cursor.next(year))
        return;
    joinBirthDate(month, day, year, joinedDate);
    record.BirthDate.assign(ConvertDate(joinedDate, lists.years).value_or(std::string()));
    if (!cursor.next(field))
        return;
    // Stored trimmed, like the residence, so that the birth-place search finds a
    // record through the list entry made from it.
    storeListed(record.BirthPlace, AllTrimmed(field), lists.places);
    if (!cursor.next(field))
        return;
    record.RecordDate.assign(field);
    if (!cursor.next(field))
        return;
    record.Notes.assign(field);
}

} // namespace

void ParseRecords(const std::vector<BookText>& books, Records& records, PickLists& lists)
{
    std::size_t lineCount = 0;
    for (const BookText& book : books)
        lineCount += book.lines.size();
    records.reserve(lineCount);

    LineFields line;
    std::string joinedDate;
    for (const BookText& book : books) {
        for (std::string_view text : book.lines) {
            SplitFields(text, line);
            fillRecord(records.append(), book.number, line.fields, lists, joinedDate);
        }
    }
}

std::vector<std::string> ParentChoices(const PickList& parents)
{
    std::vector<std::string> choices = parents.entries();
    if (!choices.empty() && choices.front().find("Unknown") != std::string::npos)
        std::rotate(choices.begin(), choices.begin() + 1, choices.end());
    return choices;
}

} // namespace birth
