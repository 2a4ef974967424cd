#include "core/export/GedcomWriter.h"

#include <oneapi/tbb/enumerable_thread_specific.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/export/BookSources.h"
#include "core/export/DateForms.h"
#include "core/export/DistinctTexts.h"
#include "core/export/ExportChunks.h"
#include "core/export/ExportStream.h"
#include "core/export/FamilyGroups.h"
#include "core/export/GedcomLines.h"
#include "core/export/GedcomName.h"
#include "core/export/LinkedFamilies.h"
#include "core/export/ParentNames.h"
#include "core/export/PrefetchAhead.h"
#include "core/export/ShownValues.h"
#include "core/export/TextPattern.h"
#include "core/family/Generations.h"
#include "core/records/BirthRecord.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

// "I12", "F3": a record's cross-reference, made without the heap.
class Xref {
  public:
    Xref(char kind, std::size_t number)
    {
        std::size_t first = sizeof m_text;
        do {
            m_text[--first] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0);
        m_text[--first] = kind;
        m_first = static_cast<unsigned char>(first);
    }
    operator std::string_view() const { return {m_text + m_first, sizeof m_text - m_first}; }

  private:
    char m_text[24]; // the digits of any number and the kind, at its end
    unsigned char m_first;
};

Xref xref(char kind, std::size_t number)
{
    return {kind, number};
}

std::string_view trimmed(std::string_view text)
{
    return allTrimmed(text);
}

std::string_view withoutTrailingSpaces(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// How a row of the record as shown begins in its citation: its caption and a blank
// before a value, or the caption alone.
struct RowStart {
    LineStart beforeValue;
    LineStart alone;
};

std::vector<RowStart> rowStartsOf(const ExportTexts& texts)
{
    std::vector<RowStart> starts;
    for (const RecordField row : kShownRows) {
        const bool first = row == kShownRows.front();
        const int level = first ? 4 : 5;
        const std::string_view tag = first ? "TEXT" : "CONT";
        const std::string& caption = texts.captions[rowIndex(row)];
        starts.push_back(
            {LineStart(level, tag, caption + ' '), LineStart(level, tag, withoutTrailingSpaces(caption))});
    }
    return starts;
}

// The families of one generation, found as the children are written, or those of
// the generations, found before.
struct LinkedInput {
    LinkedInput(const RecordSequence& records, const ExportLinks& links)
        : records(records, links), families(this->records)
    {
    }

    LinkedRecords records;
    LinkedFamilies families;
};

// What the threads writing the records share. One generation's families and the
// sources are numbered as the children are written (see writeChildren); the rest
// they only read.
struct GedcomInput {
    GedcomInput(const RecordSequence& records, const ExportTexts& texts, const Collation& collation,
                const ExportLinks* links)
        : records(records), texts(texts), sources(records), recordPlace(texts.recordPlace),
          ownBirthNote(texts.ownBirthNote), possibleBirthsNote(texts.possibleBirthsNote),
          rowStarts(rowStartsOf(texts))
    {
        if (links)
            linked.emplace(records, *links);
        else
            groups.emplace(records, collation);
    }

    std::uint32_t familyCount() const
    {
        return linked ? linked->families.familyCount() : groups->familyCount();
    }

    const RecordSequence& records;
    const ExportTexts& texts;
    std::optional<FamilyGroups> groups;
    std::optional<LinkedInput> linked;
    BookSources sources;
    const TextPattern recordPlace;
    const TextPattern ownBirthNote;
    const TextPattern possibleBirthsNote;
    const std::vector<RowStart> rowStarts; // in the order shown
};

// A chunk of the children, with what the steps before its text find out about it.
struct ChildChunk : ExportChunk {
    std::vector<std::uint64_t> parents; // as FamilyGroups reads them
    BookSources::Part books;
};

// A thread's room for the texts of its records, kept from one chunk to the next.
struct GedcomScratch {
    explicit GedcomScratch(const ExportTexts& texts) : values(texts) {}

    ShownValues values;
    std::string text;                    // a line's value while it is put together
    std::string parent;                  // a parent's name in UTF-8
    std::vector<std::uint32_t> children; // a family's, in birth order
    // A family's distinct occupations and residences, or those of a parent's families.
    DistinctTexts occupations;
    DistinctTexts residences;
    // A parent's married surnames and the notes of their names, in their families.
    DistinctTexts surnames;
    DistinctTexts notes;
    std::string places;                    // of the records a note names
    std::array<std::string, 3> placeParts; // a record's book, page and line
};

using ParentIn = LinkedFamilies::ParentIn;

// Writes a chunk of the children or of the families.
class GedcomRecords {
  public:
    GedcomRecords(const GedcomInput& input, GedcomScratch& scratch, TextBuffer& out)
        : m_lines(out), m_input(input), m_records(input.records),
          m_groups(input.groups ? &*input.groups : nullptr),
          m_linked(input.linked ? &input.linked->families : nullptr), m_values(scratch.values),
          m_scratch(scratch)
    {
    }

    // The records of the chunk, each its child, and the person of a parent's part
    // where the generations link a family's parent to their own birth.
    void children(const ChildChunk& chunk)
    {
        std::span<const ParentIn> parentIn;
        if (m_linked)
            parentIn = m_linked->parentIn(chunk.first, chunk.end);
        const std::span<const ParentIn> chunkParents = parentIn;
        ParentsAhead ahead;
        for (std::size_t position = chunk.first; position < chunk.end; ++position) {
            prefetchAhead(m_records, position);
            prefetchParentsAhead(chunkParents, position, ahead);
            std::size_t families = 0;
            while (families < parentIn.size() && parentIn[families].position == position)
                ++families;
            child(position, chunk.books.sources[position - chunk.first], parentIn.first(families));
            parentIn = parentIn.subspan(families);
        }
    }

    // The families of the chunk, counted from 0.
    void families(const ExportChunk& chunk)
    {
        for (std::size_t index = chunk.first; index < chunk.end; ++index) {
            const auto family = static_cast<std::uint32_t>(index + 1);
            prefetchFamilyAhead(family);
            writeFamily(family);
        }
    }

  private:
    // How far the records of the families of parents some places on were asked for.
    struct ParentsAhead {
        std::size_t records = 0; // in the chunk's parents
        std::size_t texts = 0;
    };

    // The children's records of the families of the parents some places on, whose
    // facts their lines take, as prefetchAhead does for the list.
    void prefetchParentsAhead(std::span<const ParentIn> parents, std::size_t position,
                              ParentsAhead& ahead) const
    {
        constexpr std::size_t kRecordsAhead = 8;
        constexpr std::size_t kTextsAhead = 4;
        for (; ahead.records < parents.size() && parents[ahead.records].position <= position + kRecordsAhead;
             ++ahead.records) {
            for (const std::uint32_t child : m_linked->children(parents[ahead.records].family))
                prefetchRecord(m_records[child]);
        }
        for (; ahead.texts < parents.size() && parents[ahead.texts].position <= position + kTextsAhead;
             ++ahead.texts) {
            for (const std::uint32_t child : m_linked->children(parents[ahead.texts].family))
                prefetchTexts(*m_records[child]);
        }
    }

    void child(std::size_t position, std::uint32_t source, std::span<const ParentIn> parentIn)
    {
        const BirthRecord& record = *m_records[position];
        m_values.read(record);
        if (!parentIn.empty())
            gatherParentFacts(record, parentIn);
        m_lines.record(xref('I', position + 1), "INDI");
        nameLines({value(RecordField::FirstName), value(RecordField::LastName), {}});
        if (!parentIn.empty()) {
            for (const std::string& surname : m_scratch.surnames.texts())
                nameLines({value(RecordField::FirstName), surname, {}}, "married");
        }
        m_lines.line(1, "SEX", sexLetter(record, parentIn));
        birth(record, source);
        if (!parentIn.empty()) {
            for (const std::string& occupation : m_scratch.occupations.texts())
                m_lines.line(1, "OCCU", occupation);
        }
        if (const std::string_view notes = value(RecordField::Notes); !notes.empty())
            m_lines.line(1, "NOTE", notes);
        if (!parentIn.empty()) {
            for (const std::string& note : m_scratch.notes.texts())
                m_lines.line(1, "NOTE", note);
        }
        if (const std::uint32_t family =
                m_linked ? m_linked->familyOf(position) : m_groups->familyOf(position))
            m_lines.pointer(1, "FAMC", xref('F', family));
        for (const ParentIn& family : parentIn)
            m_lines.pointer(1, "FAMS", xref('F', family.family));
    }

    bool isFatherIn(const BirthRecord& record, const ParentIn& family) const
    {
        return m_linked->family(family.family).father.record == &record;
    }

    // As the record writes it; a parent's part tells what it does not.
    std::string_view sexLetter(const BirthRecord& record, std::span<const ParentIn> parentIn) const
    {
        const std::string_view sex = record.sex();
        if (sex.starts_with('F') || sex.starts_with('M'))
            return sex.substr(0, 1);
        if (parentIn.empty())
            return "U";
        return isFatherIn(record, parentIn.front()) ? "M" : "F";
    }

    // What the lines of a parent's own person would say of them, from the families
    // they are a parent in: a father's occupations, a mother's married surnames, the
    // notes of either's name.
    void gatherParentFacts(const BirthRecord& record, std::span<const ParentIn> parentIn)
    {
        m_scratch.occupations.clear();
        m_scratch.surnames.clear();
        m_scratch.notes.clear();
        for (const ParentIn& family : parentIn) {
            const std::span<const std::uint32_t> children = m_linked->children(family.family);
            const BirthRecord& first = *m_records[children.front()];
            if (isFatherIn(record, family)) {
                for (const std::uint32_t child : children)
                    m_scratch.occupations.add(m_records[child]->occupation(), m_records[child]->encoding());
                const ParentName name = splitParentName(parentName(first.father(), first.encoding()));
                m_scratch.notes.add(name.note, TextEncoding::Utf8);
            } else {
                const ParentName name = splitMotherName(parentName(first.mother(), first.encoding()));
                if (!name.birthSurname.empty())
                    m_scratch.surnames.add(name.surname, TextEncoding::Utf8);
                m_scratch.notes.add(name.note, TextEncoding::Utf8);
            }
        }
    }

    void birth(const BirthRecord& record, std::uint32_t source)
    {
        std::string& text = m_scratch.text;
        m_lines.line(1, "BIRT");
        text.clear();
        const GedcomDateFit fit = appendGedcomBirthDate(record.keptBirthDate(), text);
        if (fit != GedcomDateFit::None)
            m_lines.line(2, "DATE", text);
        if (const std::string_view place = value(RecordField::BirthPlace); !place.empty())
            m_lines.line(2, "PLAC", place);
        // What the register says of a date that no GEDCOM date holds whole stays with
        // the birth as written; "Unknown" says nothing a note would add.
        const std::string_view stored = record.birthDate();
        const std::string_view written = withoutTrailingSpaces(value(RecordField::BirthDate));
        if (fit != GedcomDateFit::Whole && !isAtMostOneBlank(stored) && !written.empty() &&
            stored.find("Unknown") == std::string_view::npos)
            m_lines.line(2, "NOTE", written);
        m_lines.pointer(2, "SOUR", xref('S', source));
        text.clear();
        m_input.recordPlace.appendTo(
            text, {value(RecordField::Book), value(RecordField::Page), value(RecordField::Line)});
        m_lines.line(3, "PAGE", text);
        m_lines.line(3, "DATA");
        text.clear();
        if (appendGedcomRecordDate(value(RecordField::RecordDate), text))
            m_lines.line(4, "DATE", text);
        shownRows();
    }

    // The rows as the window shows them, caption and value, one a line, without the
    // blanks at their ends.
    void shownRows()
    {
        for (std::size_t shown = 0; shown < kShownRows.size(); ++shown) {
            const std::string_view value = withoutTrailingSpaces(m_values[kShownRows[shown]]);
            const RowStart& start = m_input.rowStarts[shown];
            if (value.empty())
                m_lines.line(start.alone, {});
            else
                m_lines.line(start.beforeValue, value);
        }
    }

    void nameLines(const NameParts& name, std::string_view type = {})
    {
        writeGedcomName(m_lines, m_scratch.text, name, type);
    }

    std::string_view value(RecordField row) const { return trimmed(m_values[row]); }

    // The children's records of the families some places on, as prefetchAhead does for a list.
    void prefetchFamilyAhead(std::uint32_t family) const
    {
        constexpr std::uint32_t kRecordsAhead = 4;
        constexpr std::uint32_t kTextsAhead = 2;
        const std::uint32_t count = m_input.familyCount();
        if (m_linked) {
            // The records that may be a parent's own too, for the note on them.
            const auto possible = [](const Family& family) {
                return std::array{std::span(family.father.possible), std::span(family.mother.possible)};
            };
            if (family + kRecordsAhead <= count) {
                const Family& ahead = m_linked->family(family + kRecordsAhead);
                for (const BirthRecord* child : ahead.children)
                    prefetchRecord(child);
                for (const std::span<const BirthRecord* const> records : possible(ahead)) {
                    for (const BirthRecord* record : records)
                        prefetchRecord(record);
                }
            }
            if (family + kTextsAhead <= count) {
                const Family& ahead = m_linked->family(family + kTextsAhead);
                for (const BirthRecord* child : ahead.children)
                    prefetchTexts(*child);
                for (const std::span<const BirthRecord* const> records : possible(ahead)) {
                    for (const BirthRecord* record : records)
                        __builtin_prefetch(record->book().data());
                }
            }
            return;
        }
        if (family + kRecordsAhead <= count) {
            for (const std::uint32_t child : m_groups->children(family + kRecordsAhead))
                prefetchRecord(m_records[child]);
        }
        if (family + kTextsAhead <= count) {
            for (const std::uint32_t child : m_groups->children(family + kTextsAhead))
                prefetchTexts(*m_records[child]);
        }
    }

    // The position of a family's parent whose own record the export writes: that
    // record's person is the parent.
    std::optional<std::uint32_t> exportedOwnBirth(const OwnBirth* parent) const
    {
        if (!parent || !parent->record)
            return std::nullopt;
        const std::uint32_t position = m_linked->records().positionOf(*parent->record);
        if (position == LinkedRecords::kNotExported)
            return std::nullopt;
        return position;
    }

    void writeFamily(std::uint32_t family)
    {
        std::span<const std::uint32_t> children;
        if (m_linked) {
            children = m_linked->children(family);
        } else {
            m_groups->childrenByBirth(family, m_scratch.children);
            children = m_scratch.children;
        }
        // The parents' names as the first birth gives them; spellings of one family
        // differ at most in letter case.
        const BirthRecord& first = *m_records[children.front()];
        const OwnBirth* const fatherBirth = m_linked ? &m_linked->family(family).father : nullptr;
        const OwnBirth* const motherBirth = m_linked ? &m_linked->family(family).mother : nullptr;
        const std::optional<std::uint32_t> fatherPerson = exportedOwnBirth(fatherBirth);
        const std::optional<std::uint32_t> motherPerson = exportedOwnBirth(motherBirth);
        const bool hasFather = namesParent(first.father());
        const bool hasMother = namesParent(first.mother());
        DistinctTexts& occupations = m_scratch.occupations;
        DistinctTexts& residences = m_scratch.residences;
        occupations.clear();
        residences.clear();
        for (const std::uint32_t child : children) {
            const BirthRecord& record = *m_records[child];
            occupations.add(record.occupation(), record.encoding());
            residences.add(record.residence(), record.encoding());
        }

        const Xref familyXref = xref('F', family);
        m_lines.record(familyXref, "FAM");
        if (fatherPerson)
            m_lines.pointer(1, "HUSB", xref('I', *fatherPerson + 1));
        else if (hasFather)
            m_lines.pointer(1, "HUSB", xref('H', family));
        if (motherPerson)
            m_lines.pointer(1, "WIFE", xref('I', *motherPerson + 1));
        else if (hasMother)
            m_lines.pointer(1, "WIFE", xref('W', family));
        for (const std::uint32_t child : children)
            m_lines.pointer(1, "CHIL", xref('I', child + 1));
        for (const std::string& residence : residences.texts()) {
            m_lines.line(1, "RESI");
            m_lines.line(2, "PLAC", residence);
        }
        if (hasFather && !fatherPerson)
            father(family, parentName(first.father(), first.encoding()), fatherBirth);
        if (hasMother && !motherPerson)
            mother(family, parentName(first.mother(), first.encoding()), motherBirth);
    }

    // A parent's name as shown, in room kept from one family to the next: valid until
    // the next parent's.
    std::string_view parentName(std::string_view stored, TextEncoding encoding)
    {
        m_scratch.parent.clear();
        appendTrimmedUtf8(stored, encoding, m_scratch.parent);
        return m_scratch.parent;
    }

    void father(std::uint32_t family, std::string_view stored, const OwnBirth* birth)
    {
        const ParentName name = splitParentName(stored);
        m_lines.record(xref('H', family), "INDI");
        nameLines({name.given, name.surname, name.suffix});
        m_lines.line(1, "SEX", "M");
        for (const std::string& occupation : m_scratch.occupations.texts())
            m_lines.line(1, "OCCU", occupation);
        if (!name.note.empty())
            m_lines.line(1, "NOTE", name.note);
        ownBirthNote(birth);
        m_lines.pointer(1, "FAMS", xref('F', family));
    }

    // Her birth name first, then her married name when the register gives both.
    void mother(std::uint32_t family, std::string_view stored, const OwnBirth* birth)
    {
        const ParentName name = splitMotherName(stored);
        m_lines.record(xref('W', family), "INDI");
        const bool born = !name.birthSurname.empty();
        if (born)
            nameLines({name.given, name.birthSurname, name.suffix});
        if (!born || !name.surname.empty())
            nameLines({name.given, name.surname, name.suffix}, born ? "married" : "");
        m_lines.line(1, "SEX", "F");
        if (!name.note.empty())
            m_lines.line(1, "NOTE", name.note);
        ownBirthNote(birth);
        m_lines.pointer(1, "FAMS", xref('F', family));
    }

    // Where a parent the export writes apart was born, as far as the register tells:
    // their own record when the export leaves it out, or the records that may be it.
    void ownBirthNote(const OwnBirth* birth)
    {
        if (!birth || (!birth->record && birth->possible.empty()))
            return;
        std::string& places = m_scratch.places;
        places.clear();
        if (birth->record) {
            appendRecordPlace(*birth->record, places);
        } else {
            for (const BirthRecord* possible : birth->possible) {
                if (!places.empty())
                    places.append("; ");
                appendRecordPlace(*possible, places);
            }
        }
        std::string& note = m_scratch.text;
        note.clear();
        (birth->record ? m_input.ownBirthNote : m_input.possibleBirthsNote).appendTo(note, {places});
        m_lines.line(1, "NOTE", note);
    }

    // "Book 2, page 001, line 14" of a record other than the one being written.
    void appendRecordPlace(const BirthRecord& record, std::string& out)
    {
        std::array<std::string, 3>& parts = m_scratch.placeParts;
        const std::array<std::string_view, 3> stored = {record.book(), record.page(), record.line()};
        for (std::size_t part = 0; part < parts.size(); ++part) {
            parts[part].clear();
            appendTrimmedUtf8(stored[part], record.encoding(), parts[part]);
        }
        m_input.recordPlace.appendTo(out, {parts[0], parts[1], parts[2]});
    }

    GedcomLines m_lines;
    const GedcomInput& m_input;
    const RecordSequence& m_records;
    const FamilyGroups* m_groups;   // of one generation
    const LinkedFamilies* m_linked; // of the generations
    ShownValues& m_values;
    GedcomScratch& m_scratch;
};

// Each thread's room, made when the thread first writes.
using GedcomScratches = tbb::enumerable_thread_specific<GedcomScratch>;

void writeHeader(GedcomLines& lines, const ExportTexts& texts)
{
    lines.line(0, "HEAD");
    lines.line(1, "SOUR", "QUORVEL_BIRTH_RECORDS");
    lines.line(2, "NAME", texts.programName);
    lines.pointer(1, "SUBM", "U1");
    lines.line(1, "GEDC");
    lines.line(2, "VERS", "5.5.1");
    lines.line(2, "FORM", "LINEAGE-LINKED");
    lines.line(1, "CHAR", "UTF-8");
}

// The sources, where the register is kept, the submitter and the end. The place the
// register was written in is where its books were made, their publication facts.
void writeTrailer(GedcomLines& lines, const ExportTexts& texts, const std::vector<std::string>& books)
{
    const TextPattern bookTitle(texts.bookTitle);
    std::string title;
    for (std::size_t book = 0; book < books.size(); ++book) {
        lines.record(xref('S', book + 1), "SOUR");
        title.clear();
        bookTitle.appendTo(title, {texts.title, books[book]});
        lines.line(1, "TITL", title);
        if (!texts.place.empty())
            lines.line(1, "PUBL", texts.place);
        if (!texts.repository.empty())
            lines.pointer(1, "REPO", "R1");
    }
    if (!texts.repository.empty()) {
        lines.record("R1", "REPO");
        lines.line(1, "NAME", texts.repository);
    }
    lines.record("U1", "SUBM");
    lines.line(1, "NAME", texts.title);
    lines.line(0, "TRLR");
}

// The children, with one generation's families and the sources numbered chunk by
// chunk just before each chunk is written, while its records are at hand; the
// progress counts them in the first half.
bool writeChildren(GedcomInput& input, GedcomScratches& scratches, ExportStream& gedcom)
{
    using tbb::filter_mode;
    const auto read = [&input](ChildChunk& chunk) {
        if (input.groups)
            input.groups->readParents(chunk.first, chunk.end, chunk.parents);
        input.sources.read(chunk.first, chunk.end, chunk.books);
    };
    const auto number = [&input](ChildChunk& chunk) {
        if (input.groups)
            input.groups->number(chunk.first, chunk.parents);
        input.sources.number(chunk.books);
    };
    return exportInChunks<ChildChunk>(
        input.records.size(),
        {{filter_mode::parallel, read},
         {filter_mode::serial_in_order, number},
         {filter_mode::parallel,
          [&](ChildChunk& chunk) { GedcomRecords(input, scratches.local(), chunk.text).children(chunk); }}},
        [&gedcom](const ChildChunk& chunk) { return gedcom.take(chunk.text.view(), chunk.end); });
}

// The families, their parents with them, in the second half of the progress.
bool writeFamilies(GedcomInput& input, GedcomScratches& scratches, ExportStream& gedcom)
{
    if (input.groups)
        input.groups->listChildren();
    const std::size_t familyCount = input.familyCount();
    const std::size_t half = input.records.size();
    const auto families = [&](ExportChunk& chunk) {
        GedcomRecords(input, scratches.local(), chunk.text).families(chunk);
    };
    return exportInChunks<ExportChunk>(
        familyCount, {{tbb::filter_mode::parallel, families}}, [&](const ExportChunk& chunk) {
            return gedcom.take(chunk.text.view(), half + chunk.end * half / familyCount);
        });
}

} // namespace

ExportOutcome writeGedcom(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                          const Collation& collation, const ExportLinks* links,
                          const ExportProgress& progress)
{
    GedcomInput input(records, texts, collation, links);
    GedcomScratches scratches([&texts] { return GedcomScratch(texts); });
    ExportStream gedcom(out, progress, 2 * records.size());
    TextBuffer text;
    GedcomLines lines(text);
    writeHeader(lines, texts);
    if (!gedcom.take(text.view()) || !writeChildren(input, scratches, gedcom) ||
        !writeFamilies(input, scratches, gedcom))
        return gedcom.outcome();
    text.clear();
    writeTrailer(lines, texts, input.sources.books());
    return gedcom.finish(text.view());
}

} // namespace birth
