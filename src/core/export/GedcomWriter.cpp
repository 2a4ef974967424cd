#include "core/export/GedcomWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "core/export/DateForms.h"
#include "core/export/FamilyGroups.h"
#include "core/export/GedcomLines.h"
#include "core/export/ParentNames.h"
#include "core/export/PrefetchAhead.h"
#include "core/export/ShownValues.h"
#include "core/export/TextPattern.h"
#include "core/records/BirthRecord.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

constexpr std::size_t kProgressStep = 1024;

// "I12", "F3": a record's cross-reference, made without the heap.
class Xref {
  public:
    Xref(char kind, std::size_t number)
    {
        m_text[0] = kind;
        m_size =
            static_cast<std::size_t>(std::to_chars(m_text + 1, m_text + sizeof m_text, number).ptr - m_text);
    }
    operator std::string_view() const { return {m_text, m_size}; }

  private:
    char m_text[24];
    std::size_t m_size;
};

Xref xref(char kind, std::size_t number)
{
    return {kind, number};
}

std::string_view trimmed(std::string_view text)
{
    return allTrimmed(text, TextEncoding::Utf8);
}

std::string_view withoutTrailingSpaces(std::string_view text)
{
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::array<std::string, kRecordFieldCount> withBlankAfter(std::array<std::string, kRecordFieldCount> captions)
{
    for (std::string& caption : captions)
        caption.push_back(' ');
    return captions;
}

// The distinct texts that are not blank, in the order first met.
void addDistinct(std::vector<std::string>& texts, std::string_view text)
{
    if (!text.empty() && std::ranges::find(texts, text) == texts.end())
        texts.emplace_back(text);
}

class GedcomWriter {
  public:
    GedcomWriter(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                 const Collation& collation, const ExportProgress& progress)
        : m_out(out), m_lines(out), m_records(records), m_texts(texts), m_families(records, collation),
          m_progress(progress), m_values(texts), m_recordPlace(texts.recordPlace),
          m_captionsAndBlank(withBlankAfter(texts.captions))
    {
    }

    ExportOutcome write()
    {
        header();
        const std::size_t total = m_records.size() + m_families.familyCount();
        for (std::size_t position = 0; position < m_records.size(); ++position) {
            if (!goOn(position, total))
                return ExportOutcome::Cancelled;
            prefetchAhead(m_records, position);
            child(position);
        }
        for (std::uint32_t family = 1; family <= m_families.familyCount(); ++family) {
            if (!goOn(m_records.size() + family - 1, total))
                return ExportOutcome::Cancelled;
            prefetchFamilyAhead(family);
            writeFamily(family);
        }
        sources();
        m_lines.line(0, "TRLR");
        m_lines.flush();
        if (m_progress && !m_progress(total, total))
            return ExportOutcome::Cancelled;
        return m_out ? ExportOutcome::Written : ExportOutcome::WriteFailed;
    }

  private:
    bool goOn(std::size_t done, std::size_t total) const
    {
        return done % kProgressStep != 0 || !m_progress || m_progress(done, total);
    }

    void header()
    {
        m_lines.line(0, "HEAD");
        m_lines.line(1, "SOUR", "QUORVEL_BIRTH_RECORDS");
        m_lines.line(2, "NAME", m_texts.title);
        m_lines.pointer(1, "SUBM", "U1");
        m_lines.line(1, "GEDC");
        m_lines.line(2, "VERS", "5.5.1");
        m_lines.line(2, "FORM", "LINEAGE-LINKED");
        m_lines.line(1, "CHAR", "UTF-8");
    }

    void child(std::size_t position)
    {
        const BirthRecord& record = *m_records[position];
        m_values.read(record);
        m_lines.record(xref('I', position + 1), "INDI");
        nameLine(value(RecordField::FirstName), value(RecordField::LastName));
        const std::string_view sex = record.sex();
        m_lines.line(1, "SEX", sex.starts_with('F') ? "F" : sex.starts_with('M') ? "M" : "U");
        birth(record);
        if (const std::string_view notes = value(RecordField::Notes); !notes.empty())
            m_lines.line(1, "NOTE", notes);
        if (const std::uint32_t family = m_families.familyOf(position))
            m_lines.pointer(1, "FAMC", xref('F', family));
    }

    void birth(const BirthRecord& record)
    {
        m_lines.line(1, "BIRT");
        m_scratch.clear();
        const bool dated = appendGedcomBirthDate(record.birthDate(), m_scratch);
        if (dated)
            m_lines.line(2, "DATE", m_scratch);
        if (const std::string_view place = value(RecordField::BirthPlace); !place.empty())
            m_lines.line(2, "PLAC", place);
        // What the register says of a date no program can read stays with the birth.
        if (!dated && !isAtMostOneBlank(record.birthDate()))
            m_lines.line(2, "NOTE", value(RecordField::BirthDate));
        m_lines.pointer(2, "SOUR", sourceOf(value(RecordField::Book)));
        m_scratch.clear();
        m_recordPlace.appendTo(
            m_scratch, {value(RecordField::Book), value(RecordField::Page), value(RecordField::Line)});
        m_lines.line(3, "PAGE", m_scratch);
        m_lines.line(3, "DATA");
        m_scratch.clear();
        if (appendGedcomRecordDate(value(RecordField::RecordDate), m_scratch))
            m_lines.line(4, "DATE", m_scratch);
        shownRows();
    }

    // The rows as the window shows them, caption and value, one a line, without the
    // blanks at their ends.
    void shownRows()
    {
        for (const RecordField row : kShownRows) {
            const bool first = row == kShownRows.front();
            const int level = first ? 4 : 5;
            const std::string_view tag = first ? "TEXT" : "CONT";
            const std::string_view value = withoutTrailingSpaces(m_values[row]);
            const std::string& caption = m_captionsAndBlank[rowIndex(row)];
            if (value.empty())
                m_lines.line(level, tag, withoutTrailingSpaces(caption));
            else
                m_lines.line(level, tag, caption, value);
        }
    }

    void nameLine(std::string_view given, std::string_view surname, std::string_view suffix = {})
    {
        m_scratch.clear();
        appendGedcomName(m_scratch, given, surname, suffix);
        m_lines.line(1, "NAME", m_scratch);
    }

    std::string_view value(RecordField row) const { return trimmed(m_values[row]); }

    Xref sourceOf(std::string_view book)
    {
        auto known = std::ranges::find(m_books, book);
        if (known == m_books.end())
            known = m_books.emplace(m_books.end(), book);
        return xref('S', static_cast<std::size_t>(known - m_books.begin()) + 1);
    }

    // The children's records of the families some places on, as prefetchAhead does for a list.
    void prefetchFamilyAhead(std::uint32_t family) const
    {
        constexpr std::uint32_t kRecordsAhead = 4;
        constexpr std::uint32_t kTextsAhead = 2;
        if (family + kRecordsAhead <= m_families.familyCount()) {
            for (const std::uint32_t child : m_families.children(family + kRecordsAhead))
                prefetchRecord(m_records[child]);
        }
        if (family + kTextsAhead <= m_families.familyCount()) {
            for (const std::uint32_t child : m_families.children(family + kTextsAhead))
                prefetchTexts(*m_records[child]);
        }
    }

    void writeFamily(std::uint32_t family)
    {
        const std::span<const std::uint32_t> children = m_families.children(family);
        // The parents' names as the first birth gives them; spellings of one family
        // differ at most in letter case.
        const BirthRecord& first = *m_records[children.front()];
        const bool hasFather = namesParent(first.father());
        const bool hasMother = namesParent(first.mother());
        m_occupations.clear();
        m_residences.clear();
        for (const std::uint32_t child : children) {
            const BirthRecord& record = *m_records[child];
            addDistinct(m_occupations, utf8Trimmed(record.occupation(), record.encoding()));
            addDistinct(m_residences, utf8Trimmed(record.residence(), record.encoding()));
        }

        const Xref familyXref = xref('F', family);
        m_lines.record(familyXref, "FAM");
        if (hasFather)
            m_lines.pointer(1, "HUSB", xref('H', family));
        if (hasMother)
            m_lines.pointer(1, "WIFE", xref('W', family));
        for (const std::uint32_t child : children)
            m_lines.pointer(1, "CHIL", xref('I', child + 1));
        for (const std::string& residence : m_residences) {
            m_lines.line(1, "RESI");
            m_lines.line(2, "PLAC", residence);
        }
        if (hasFather)
            father(family, utf8Trimmed(first.father(), first.encoding()));
        if (hasMother)
            mother(family, utf8Trimmed(first.mother(), first.encoding()));
    }

    void father(std::uint32_t family, const std::string& stored)
    {
        const ParentName name = splitParentName(stored);
        m_lines.record(xref('H', family), "INDI");
        nameLine(name.given, name.surname, name.suffix);
        m_lines.line(1, "SEX", "M");
        for (const std::string& occupation : m_occupations)
            m_lines.line(1, "OCCU", occupation);
        if (!name.note.empty())
            m_lines.line(1, "NOTE", name.note);
        m_lines.pointer(1, "FAMS", xref('F', family));
    }

    // The surname in parentheses is the one she was born with; the one written
    // before it is her married name.
    void mother(std::uint32_t family, const std::string& stored)
    {
        const ParentName name = splitParentName(stored);
        m_lines.record(xref('W', family), "INDI");
        if (!name.note.empty()) {
            nameLine(name.given, name.note, name.suffix);
            nameLine(name.given, name.surname, name.suffix);
            m_lines.line(2, "TYPE", "married");
        } else {
            nameLine(name.given, name.surname, name.suffix);
        }
        m_lines.line(1, "SEX", "F");
        m_lines.pointer(1, "FAMS", xref('F', family));
    }

    void sources()
    {
        for (std::size_t book = 0; book < m_books.size(); ++book) {
            m_lines.record(xref('S', book + 1), "SOUR");
            m_scratch.clear();
            TextPattern(m_texts.bookTitle).appendTo(m_scratch, {m_texts.title, m_books[book]});
            m_lines.line(1, "TITL", m_scratch);
        }
        m_lines.record("U1", "SUBM");
        m_lines.line(1, "NAME", m_texts.title);
    }

    static std::string utf8Trimmed(std::string_view bytes, TextEncoding encoding)
    {
        std::string text;
        appendUtf8(allTrimmed(bytes, encoding), encoding, text);
        return text;
    }

    std::ostream& m_out;
    GedcomLines m_lines;
    const RecordSequence& m_records;
    const ExportTexts& m_texts;
    const FamilyGroups m_families;
    const ExportProgress& m_progress;
    ShownValues m_values;
    const TextPattern m_recordPlace;
    // Each row's caption and the blank after it, as the rows begin.
    const std::array<std::string, kRecordFieldCount> m_captionsAndBlank;
    std::string m_scratch;            // a line's value while it is put together
    std::vector<std::string> m_books; // as shown, in the order first met
    // A family's distinct occupations and residences, kept from one family to the next for their room.
    std::vector<std::string> m_occupations;
    std::vector<std::string> m_residences;
};

} // namespace

ExportOutcome writeGedcom(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                          const Collation& collation, const ExportProgress& progress)
{
    return GedcomWriter(out, records, texts, collation, progress).write();
}

} // namespace birth
