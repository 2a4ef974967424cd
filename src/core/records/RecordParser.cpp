#include "core/records/RecordParser.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <span>

#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/parallel_pipeline.h>
#include <tbb/task_arena.h>

#include "core/records/Conversions.h"
#include "core/records/PickListGathering.h"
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

// The lists of the search boxes, each gathered from the parts in book order.
enum ListOfPart : std::size_t { kPages, kFathers, kMothers, kPlaces, kResidences, kListsOfPart };

// One part of a book's lines on its way through the parse: its records made and their
// texts told apart for each list on any thread, then taken into the lists and its
// findings noted in book order.
struct LinePart {
    BookText* book = nullptr;
    LineChecks* checks = nullptr;  // its book's, when the parse keeps them
    std::size_t first = 0;         // the line of the book the part starts at
    std::uint32_t firstRecord = 0; // the number of its first record in the parse
    std::span<BirthRecord> records;
    bool lastOfBook = false;
    // Made by the parse of the part.
    std::array<PickListGathering::PartTexts, kListsOfPart> lists;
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
            part.firstRecord = static_cast<std::uint32_t>(next);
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

// The gatherings of the lists a parse fills: the pages always, the others for ChoiceLists::All.
class PartLists {
  public:
    PartLists(PickLists& lists, ChoiceLists choices)
    {
        m_gatherings[kPages].emplace(lists.pages);
        if (choices != ChoiceLists::All)
            return;
        m_gatherings[kFathers].emplace(lists.fathers);
        m_gatherings[kMothers].emplace(lists.mothers);
        m_gatherings[kPlaces].emplace(lists.places);
        m_gatherings[kResidences].emplace(lists.residences);
    }

    // The texts of the part's records, each to its list. Only a line with a page
    // field, however empty, lists a page; the other lists take what is written.
    void offer(LinePart& part, const std::vector<std::uint8_t>& pageListed) const
    {
        for (std::size_t i = 0; i < part.records.size(); ++i) {
            const BirthRecord& record = part.records[i];
            const auto item = static_cast<std::uint32_t>(part.firstRecord + i);
            if (pageListed[i])
                offer(part, kPages, record.page(), record.encoding(), item);
            if (!m_gatherings[kFathers])
                continue;
            offerWritten(part, kFathers, record.father(), record.encoding(), item);
            offerWritten(part, kMothers, record.mother(), record.encoding(), item);
            offerWritten(part, kPlaces, record.birthPlace(), record.encoding(), item);
            offerWritten(part, kResidences, record.residence(), record.encoding(), item);
        }
    }

    // One shard of each list takes the part; the parts come in book order.
    void take(LinePart& part, std::size_t shard)
    {
        for (std::size_t list = 0; list < kListsOfPart; ++list) {
            if (m_gatherings[list])
                m_gatherings[list]->take(part.lists[list], shard);
        }
    }

    // Once every part is taken: each list in order, the lists at once.
    void finish()
    {
        tbb::parallel_for(std::size_t{0}, std::size_t{kListsOfPart}, [this](std::size_t list) {
            if (m_gatherings[list])
                m_gatherings[list]->finish();
        });
    }

  private:
    void offer(LinePart& part, ListOfPart list, std::string_view text, TextEncoding encoding,
               std::uint32_t item) const
    {
        part.lists[list].add(text, encoding, item);
    }
    void offerWritten(LinePart& part, ListOfPart list, std::string_view text, TextEncoding encoding,
                      std::uint32_t item) const
    {
        if (!text.empty())
            offer(part, list, text, encoding, item);
    }

    std::array<std::optional<PickListGathering>, kListsOfPart> m_gatherings;
};

void parsePart(LinePart& part, TextArena& texts, const PartLists& lists)
{
    RecordFiller filler(*part.book, texts, part.years);
    std::vector<std::uint8_t> pageListed(part.records.size());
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
        pageListed[i] = !line.fields.empty();
        if (part.checks && finding.any())
            part.findings.push_back(finding);
    }
    lists.offer(part, pageListed);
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
    PartLists partLists(lists, choices);
    const auto parse =
        tbb::make_filter<LinePart*, LinePart*>(tbb::filter_mode::parallel, [&](LinePart* part) {
            parsePart(*part, texts.ofThisThread(), partLists);
            return part;
        });
    // Each shard of the lists is a step of its own, so that the shards fill at once,
    // each from the parts in their order, while later parts are parsed.
    const auto take = [&partLists](std::size_t shard) {
        return tbb::make_filter<LinePart*, LinePart*>(inOrder, [&partLists, shard](LinePart* part) {
            partLists.take(*part, shard);
            return part;
        });
    };
    const auto finish = tbb::make_filter<LinePart*, void>(inOrder, [&](LinePart* part) {
        years |= part->years;
        if (part->checks) {
            for (const LineFinding& finding : part->findings)
                noteFinding(*part->checks, part->book->lines[finding.line], finding);
        }
        if (part->lastOfBook)
            part->book->releaseText();
        *part = LinePart{};
    });
    tbb::filter<LinePart*, LinePart*> takeShards = take(0);
    for (std::size_t shard = 1; shard < PickListGathering::kShards; ++shard)
        takeShards = takeShards & take(shard);
    const std::size_t partsAtOnce = 2 * static_cast<std::size_t>(tbb::this_task_arena::max_concurrency());
    tbb::parallel_pipeline(partsAtOnce, handOut & parse & takeShards & finish);
    partLists.finish();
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
