#include "core/records/RecordParser.h"

#include <algorithm>
#include <optional>

#include "core/records/Conversions.h"
#include "core/records/PickListFiller.h"
#include "core/records/RecordWriter.h"
#include "core/records/Records.h"
#include "core/text/FieldSplitter.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

// The file fields, numbered as a line holds them.
enum FileField : std::uint32_t {
    kPageField = 1,
    kLineField,
    kLastNameField,
    kFirstNameField,
    kSexField,
    kColorField,
    kFatherField,
    kMotherField,
    kResidenceField,
    kOccupationField,
    kBirthPlaceField = 14,
    kRecordDateField,
    kNotesField,
    kFieldsInALine = kNotesField,
};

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

// Month, day and year joined as convertDate expects them.
void joinBirthDate(std::string_view month, std::string_view day, std::string_view year, std::string& joined)
{
    joined.assign(month).append(1, '-').append(day).append(1, '-').append(year);
    if (joined.find("Unknown") != std::string::npos)
        joined.push_back(' ');
}

// What filling one record found worth a second look.
struct Findings {
    std::uint32_t cutFields = 0; // bit n for file field n
    bool birthDateNeedsCheck = false;
};

// Makes the records of one book: every text in the book's encoding, kept in the
// records' arena.
class RecordFiller {
  public:
    RecordFiller(const BookText& book, TextArena& texts, PickList& years, std::string& joinedDate)
        : m_bookNumber(book.number), m_encoding(book.encoding), m_texts(texts), m_years(years),
          m_joinedDate(joinedDate)
    {
    }

    // `fields` are the line's fields after the book number (field 0). Filling stops
    // at the first field the line does not have.
    BirthRecord fill(const std::vector<std::string_view>& fields, Findings& found)
    {
        RecordWriter writer(m_texts, m_encoding);
        writer.set(RecordField::Book, {&m_bookNumber, 1});
        fillFields(writer, fields, found);
        return writer.finish();
    }

  private:
    void fillFields(RecordWriter& writer, const std::vector<std::string_view>& fields, Findings& found)
    {
        FieldCursor cursor(fields);
        std::string_view field;
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Page, field, kPageField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Line, field, kLineField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::LastName, field, kLastNameField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::FirstName, field, kFirstNameField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Sex, field, kSexField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Color, field, kColorField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Father, normalizeParentName(field, m_encoding), kFatherField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Mother, normalizeParentName(field, m_encoding), kMotherField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Residence, allTrimmed(field, m_encoding), kResidenceField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Occupation, field, kOccupationField, found);
        std::string_view month, day, year;
        if (!cursor.next(month) || !cursor.next(day) || !cursor.next(year))
            return;
        joinBirthDate(month, day, year, m_joinedDate);
        // The stored date is never counted as cut: an "Unknown" date is always longer
        // than its field, by design.
        writer.set(RecordField::BirthDate,
                   convertDate(m_joinedDate, m_years, m_encoding).value_or(std::string()));
        found.birthDateNeedsCheck = birthDateNeedsCheck(month, day, year);
        if (!cursor.next(field))
            return;
        // Stored trimmed, like the residence, so that the birth-place search finds a
        // record through the list entry made from it.
        store(writer, RecordField::BirthPlace, allTrimmed(field, m_encoding), kBirthPlaceField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::RecordDate, field, kRecordDateField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Notes, field, kNotesField, found);
    }

    static void store(RecordWriter& writer, RecordField target, std::string_view text, FileField field,
                      Findings& found)
    {
        if (writer.set(target, text).size() < text.size())
            found.cutFields |= 1u << field;
    }

    const char m_bookNumber;
    const TextEncoding m_encoding;
    TextArena& m_texts;
    PickList& m_years;
    std::string& m_joinedDate;
};

void noteFindings(LineChecks& checks, std::uint32_t lineNumber, std::string_view text, const LineFields& line,
                  const Findings& found)
{
    if (line.fields.size() != kFieldsInALine)
        checks.note(LineIssue::FieldCount, lineNumber, text, static_cast<std::uint32_t>(line.fields.size()));
    if (found.birthDateNeedsCheck)
        checks.note(LineIssue::BirthDate, lineNumber, text);
    if (found.cutFields != 0)
        checks.note(LineIssue::FieldCut, lineNumber, text, found.cutFields);
    if (line.unclosedQuote)
        checks.note(LineIssue::UnclosedQuote, lineNumber, text);
    if (text.find('\0') != std::string_view::npos)
        checks.note(LineIssue::NulBytes, lineNumber, text);
}

} // namespace

void parseRecords(std::vector<BookText>& books, Records& records, PickLists& lists,
                  std::vector<LineChecks>* checks)
{
    std::size_t lineCount = 0;
    for (const BookText& book : books)
        lineCount += book.lines.size();
    records.reserve(lineCount);

    PickListFiller listFiller(static_cast<std::uint32_t>(lineCount), lists);
    LineFields line;
    std::string joinedDate;
    for (BookText& book : books) {
        LineChecks* bookChecks = checks ? &checks->emplace_back(book.encoding) : nullptr;
        RecordFiller filler(book, records.texts(), lists.years, joinedDate);
        for (std::size_t i = 0; i < book.lines.size(); ++i) {
            splitFields(book.lines[i], line);
            Findings found;
            listFiller.add(records.append(filler.fill(line.fields, found)), !line.fields.empty());
            if (bookChecks)
                noteFindings(*bookChecks, static_cast<std::uint32_t>(i + 1), book.lines[i], line, found);
        }
        book.releaseText();
    }
    listFiller.finish();
}

std::vector<EncodedText> parentChoices(const PickList& parents)
{
    std::vector<EncodedText> choices = parents.encodedEntries();
    if (!choices.empty() && choices.front().bytes.find("Unknown") != std::string::npos)
        std::rotate(choices.begin(), choices.begin() + 1, choices.end());
    return choices;
}

} // namespace birth
