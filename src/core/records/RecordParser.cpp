#include "core/records/RecordParser.h"

#include <algorithm>
#include <bitset>
#include <optional>
#include <span>

#include <tbb/parallel_invoke.h>
#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include "core/records/Conversions.h"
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

// Whole years are below this: a set of them is a bit each.
constexpr std::size_t kYearsBelow = 10000;

// Month, day and year joined as convertDate expects them.
void joinBirthDate(std::string_view month, std::string_view day, std::string_view year, std::string& joined)
{
    joined.assign(month).append(1, '-').append(day).append(1, '-').append(year);
    if (joined.find("Unknown") != std::string::npos)
        joined.push_back(' ');
}

// What filling one record found worth a second look.
struct Findings {
    std::uint32_t wideFields = 0; // bit n for file field n, longer than it is laid out for
    bool birthDateNeedsCheck = false;
};

// Makes the records of one book: every text in the book's encoding, kept in the
// arena given.
class RecordFiller {
  public:
    RecordFiller(const BookText& book, TextArena& texts, std::bitset<kYearsBelow>& years)
        : m_bookNumber(book.number), m_encoding(book.encoding), m_texts(texts), m_years(years)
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
        store(writer, RecordField::Residence, allTrimmed(field), kResidenceField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Occupation, field, kOccupationField, found);
        std::string_view month, day, year;
        if (!cursor.next(month) || !cursor.next(day) || !cursor.next(year))
            return;
        joinBirthDate(month, day, year, m_joinedDate);
        // The stored date is never counted as wide: an "Unknown" date is always longer
        // than its field, by design.
        std::optional<std::uint16_t> wholeYear;
        writer.set(RecordField::BirthDate,
                   convertDate(m_joinedDate, wholeYear, m_encoding).value_or(std::string()));
        if (wholeYear)
            m_years.set(*wholeYear);
        found.birthDateNeedsCheck = birthDateNeedsCheck(month, day, year);
        if (!cursor.next(field))
            return;
        // Stored trimmed, like the residence, so that the birth-place search finds a
        // record through the list entry made from it.
        store(writer, RecordField::BirthPlace, allTrimmed(field), kBirthPlaceField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::RecordDate, field, kRecordDateField, found);
        if (!cursor.next(field))
            return;
        store(writer, RecordField::Notes, field, kNotesField, found);
    }

    void store(RecordWriter& writer, RecordField target, std::string_view text, FileField field,
               Findings& found) const
    {
        writer.set(target, text);
        if (exceedsLayoutWidth(text, target, m_encoding))
            found.wideFields |= 1u << field;
    }

    const char m_bookNumber;
    const TextEncoding m_encoding;
    TextArena& m_texts;
    std::bitset<kYearsBelow>& m_years;
    std::string m_joinedDate;
};

// A line worth a second look, with what the look found.
struct LineFinding {
    std::uint32_t line = 0; // its index in the book
    std::uint32_t fieldCount = 0;
    bool unclosedQuote = false;
    bool nulBytes = false;
    Findings found;

    bool any() const
    {
        return fieldCount != kFieldsInALine || found.birthDateNeedsCheck || found.wideFields != 0 ||
               unclosedQuote || nulBytes;
    }
};

void noteFinding(LineChecks& checks, std::string_view text, const LineFinding& finding)
{
    const std::uint32_t lineNumber = finding.line + 1;
    if (finding.fieldCount != kFieldsInALine)
        checks.note(LineIssue::FieldCount, lineNumber, text, finding.fieldCount);
    if (finding.found.birthDateNeedsCheck)
        checks.note(LineIssue::BirthDate, lineNumber, text);
    if (finding.found.wideFields != 0)
        checks.note(LineIssue::WideField, lineNumber, text, finding.found.wideFields);
    if (finding.unclosedQuote)
        checks.note(LineIssue::UnclosedQuote, lineNumber, text);
    if (finding.nulBytes)
        checks.note(LineIssue::NulBytes, lineNumber, text);
}

// Lines parsed at a time: enough to make handing a part on cost nothing, few enough
// that every core gets parts of a rural county's books.
constexpr std::size_t kPartLines = 4096;

// One part of a book's lines on its way through the parse: its records made on any
// thread, then their texts added to the lists and its findings noted in book order.
struct LinePart {
    BookText* book = nullptr;
    LineChecks* checks = nullptr; // its book's, when the parse keeps them
    std::size_t first = 0;        // the line of the book the part starts at
    std::span<BirthRecord> records;
    bool lastOfBook = false;
    // Made by the parse of the part.
    std::vector<std::uint8_t> pageListed; // whether the line had a page field, however empty
    std::vector<LineFinding> findings;
    std::bitset<kYearsBelow> years;
};

std::vector<LinePart> partsOf(std::vector<BookText>& books, Records& records, std::vector<LineChecks>* checks)
{
    std::size_t lineCount = 0;
    for (const BookText& book : books)
        lineCount += book.lines.size();
    const std::span<BirthRecord> slots = records.appendEmpty(lineCount);
    std::vector<LinePart> parts;
    if (checks)
        checks->reserve(checks->size() + books.size()); // the parts point at them
    std::size_t next = 0;
    for (BookText& book : books) {
        LineChecks* bookChecks = checks ? &checks->emplace_back(book.encoding) : nullptr;
        for (std::size_t first = 0; first < book.lines.size(); first += kPartLines) {
            const std::size_t count = std::min(kPartLines, book.lines.size() - first);
            LinePart& part = parts.emplace_back();
            part.book = &book;
            part.checks = bookChecks;
            part.first = first;
            part.records = slots.subspan(next, count);
            part.lastOfBook = first + count == book.lines.size();
            next += count;
        }
    }
    return parts;
}

// An arena for the texts of each worker thread, so that parts parsed at once never
// share one, and the last piece of each is all an arena leaves unused.
class ThreadTexts {
  public:
    explicit ThreadTexts(Records& records)
    {
        const auto threads = static_cast<std::size_t>(tbb::this_task_arena::max_concurrency());
        for (std::size_t i = 0; i <= threads; ++i)
            m_arenas.push_back(&records.addTexts());
    }
    // The calling thread's; the last for a thread outside the library's arena (only
    // the one that started the parse can be).
    TextArena& ofThisThread() const
    {
        const int thread = tbb::this_task_arena::current_thread_index();
        const bool inArena = thread >= 0 && static_cast<std::size_t>(thread) + 1 < m_arenas.size();
        return *m_arenas[inArena ? static_cast<std::size_t>(thread) : m_arenas.size() - 1];
    }

  private:
    std::vector<TextArena*> m_arenas;
};

void parsePart(LinePart& part, TextArena& texts)
{
    RecordFiller filler(*part.book, texts, part.years);
    part.pageListed.resize(part.records.size());
    LineFields line;
    for (std::size_t i = 0; i < part.records.size(); ++i) {
        const std::string_view text = part.book->lines[part.first + i];
        splitFields(text, line);
        LineFinding finding{static_cast<std::uint32_t>(part.first + i),
                            static_cast<std::uint32_t>(line.fields.size()),
                            line.unclosedQuote,
                            text.find('\0') != std::string_view::npos,
                            {}};
        part.records[i] = filler.fill(line.fields, finding.found);
        part.pageListed[i] = !line.fields.empty();
        if (part.checks && finding.any())
            part.findings.push_back(finding);
    }
}

void addIfWritten(PickList& list, std::string_view text, TextEncoding encoding)
{
    if (!text.empty())
        list.add(text, encoding);
}

// The part's texts go to each list in record order, as one thread would add them,
// so that every entry keeps the spelling met first.
template <typename Text> void addToList(const LinePart& part, PickList& list, Text text)
{
    for (const BirthRecord& record : part.records)
        addIfWritten(list, text(record), record.encoding());
}

void addPagesAndPlaces(const LinePart& part, PickLists& lists, ChoiceLists choices)
{
    for (std::size_t i = 0; i < part.records.size(); ++i) {
        const BirthRecord& record = part.records[i];
        if (part.pageListed[i])
            lists.pages.add(record.page(), record.encoding());
        if (choices == ChoiceLists::All) {
            addIfWritten(lists.residences, record.residence(), record.encoding());
            addIfWritten(lists.places, record.birthPlace(), record.encoding());
        }
    }
}

} // namespace

void parseRecords(std::vector<BookText>& books, Records& records, PickLists& lists,
                  std::vector<LineChecks>* checks, ChoiceLists choices)
{
    std::vector<LinePart> parts = partsOf(books, records, checks);
    std::bitset<kYearsBelow> years;
    std::size_t next = 0;
    constexpr auto inOrder = tbb::filter_mode::serial_in_order;
    const auto handOut =
        tbb::make_filter<void, LinePart*>(inOrder, [&](tbb::flow_control& control) -> LinePart* {
            if (next == parts.size()) {
                control.stop();
                return nullptr;
            }
            return &parts[next++];
        });
    const ThreadTexts texts(records);
    const auto parse =
        tbb::make_filter<LinePart*, LinePart*>(tbb::filter_mode::parallel, [&texts](LinePart* part) {
            parsePart(*part, texts.ofThisThread());
            return part;
        });
    const auto fill = [](PickList& list, std::string_view (BirthRecord::*text)() const) {
        return tbb::make_filter<LinePart*, LinePart*>(inOrder, [&list, text](LinePart* part) {
            addToList(*part, list, [text](const BirthRecord& record) { return (record.*text)(); });
            return part;
        });
    };
    const auto finish = tbb::make_filter<LinePart*, void>(inOrder, [&](LinePart* part) {
        addPagesAndPlaces(*part, lists, choices);
        years |= part->years;
        if (part->checks) {
            for (const LineFinding& finding : part->findings)
                noteFinding(*part->checks, part->book->lines[finding.line], finding);
        }
        if (part->lastOfBook)
            part->book->releaseText();
        *part = LinePart{};
    });
    // Each parent list is filled by a step of its own, so that the lists fill at once,
    // each from the parts in their order, while later parts are parsed.
    const std::size_t partsAtOnce = 4 * static_cast<std::size_t>(tbb::this_task_arena::max_concurrency());
    if (choices == ChoiceLists::All)
        tbb::parallel_pipeline(partsAtOnce, handOut & parse & fill(lists.fathers, &BirthRecord::father) &
                                                fill(lists.mothers, &BirthRecord::mother) & finish);
    else
        tbb::parallel_pipeline(partsAtOnce, handOut & parse & finish);
    for (std::size_t year = 0; year < years.size(); ++year) {
        if (years[year])
            addYear(static_cast<std::uint16_t>(year), lists.years);
    }
}

std::vector<EncodedText> parentChoices(const PickList& parents)
{
    std::vector<EncodedText> choices = parents.encodedEntries();
    if (!choices.empty() && choices.front().bytes.find("Unknown") != std::string::npos)
        std::rotate(choices.begin(), choices.begin() + 1, choices.end());
    return choices;
}

SearchChoices searchChoices(const PickLists& lists)
{
    SearchChoices choices;
    // The parent lists first: they are the longest.
    tbb::parallel_invoke([&] { choices.fathers = parentChoices(lists.fathers); },
                         [&] { choices.mothers = parentChoices(lists.mothers); },
                         [&] { choices.places = lists.places.encodedEntries(); },
                         [&] { choices.residences = lists.residences.encodedEntries(); },
                         [&] { choices.pages = lists.pages.encodedEntries(); },
                         [&] { choices.years = lists.years.entries(); });
    return choices;
}

} // namespace birth
