#include "core/export/GedcomWriter.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/export/DateForms.h"
#include "core/export/FamilyGroups.h"
#include "core/export/GedcomLines.h"
#include "core/export/ParentNames.h"
#include "core/export/ShownValues.h"
#include "core/records/BirthRecord.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

constexpr std::size_t kProgressStep = 1024;

std::string xref(char kind, std::size_t number)
{
    return kind + std::to_string(number);
}

std::string_view trimmed(const std::string& text)
{
    return allTrimmed(text, TextEncoding::Utf8);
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
          m_progress(progress)
    {
    }

    ExportOutcome write()
    {
        header();
        const std::size_t total = m_records.count + m_families.familyCount();
        for (std::size_t position = 0; position < m_records.count; ++position) {
            if (!goOn(position, total))
                return ExportOutcome::Cancelled;
            child(position);
        }
        for (std::uint32_t family = 1; family <= m_families.familyCount(); ++family) {
            if (!goOn(m_records.count + family - 1, total))
                return ExportOutcome::Cancelled;
            writeFamily(family);
        }
        sources();
        m_lines.line(0, "TRLR");
        m_lines.flush();
        m_out.flush();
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
        const BirthRecord& record = m_records.at(position);
        shownValues(record, m_texts, m_values);
        m_lines.record(xref('I', position + 1), "INDI");
        m_lines.line(1, "NAME", gedcomName(value(RecordField::FirstName), value(RecordField::LastName)));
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
        const std::string date = gedcomBirthDate(record.birthDate());
        if (!date.empty())
            m_lines.line(2, "DATE", date);
        if (const std::string_view place = value(RecordField::BirthPlace); !place.empty())
            m_lines.line(2, "PLAC", place);
        // What the register says of a date no program can read stays with the birth.
        if (date.empty() && !isAtMostOneBlank(record.birthDate()))
            m_lines.line(2, "NOTE", value(RecordField::BirthDate));
        m_lines.pointer(2, "SOUR", sourceOf(value(RecordField::Book)));
        m_lines.line(3, "PAGE",
                     fillIn(m_texts.recordPlace,
                            {value(RecordField::Book), value(RecordField::Page), value(RecordField::Line)}));
        m_lines.line(3, "DATA");
        if (const std::string recorded = gedcomRecordDate(value(RecordField::RecordDate)); !recorded.empty())
            m_lines.line(4, "DATE", recorded);
        m_lines.line(4, "TEXT", shownRows());
    }

    // The rows as the window shows them, caption and value, one a line.
    const std::string& shownRows()
    {
        m_rows.clear();
        for (const RecordField row : kShownRows) {
            if (!m_rows.empty())
                m_rows.push_back('\n');
            m_rows.append(m_texts.captions[rowIndex(row)]).push_back(' ');
            m_rows.append(m_values[rowIndex(row)]);
            m_rows.resize(m_rows.find_last_not_of(' ') + 1);
        }
        return m_rows;
    }

    std::string_view value(RecordField row) const { return trimmed(m_values[rowIndex(row)]); }

    std::string sourceOf(std::string_view book)
    {
        auto known = std::ranges::find(m_books, book);
        if (known == m_books.end())
            known = m_books.emplace(m_books.end(), book);
        return xref('S', static_cast<std::size_t>(known - m_books.begin()) + 1);
    }

    void writeFamily(std::uint32_t family)
    {
        const std::span<const std::uint32_t> children = m_families.children(family);
        // The parents' names as the first birth gives them; spellings of one family
        // differ at most in letter case.
        const BirthRecord& first = m_records.at(children.front());
        const bool hasFather = namesParent(first.father());
        const bool hasMother = namesParent(first.mother());
        std::vector<std::string> occupations;
        std::vector<std::string> residences;
        for (const std::uint32_t child : children) {
            const BirthRecord& record = m_records.at(child);
            addDistinct(occupations, utf8Trimmed(record.occupation(), record.encoding()));
            addDistinct(residences, utf8Trimmed(record.residence(), record.encoding()));
        }

        const std::string familyXref = xref('F', family);
        m_lines.record(familyXref, "FAM");
        if (hasFather)
            m_lines.pointer(1, "HUSB", xref('H', family));
        if (hasMother)
            m_lines.pointer(1, "WIFE", xref('W', family));
        for (const std::uint32_t child : children)
            m_lines.pointer(1, "CHIL", xref('I', child + 1));
        for (const std::string& residence : residences) {
            m_lines.line(1, "RESI");
            m_lines.line(2, "PLAC", residence);
        }
        if (hasFather)
            father(family, utf8Trimmed(first.father(), first.encoding()), occupations);
        if (hasMother)
            mother(family, utf8Trimmed(first.mother(), first.encoding()));
    }

    void father(std::uint32_t family, const std::string& stored, const std::vector<std::string>& occupations)
    {
        const ParentName name = splitParentName(stored);
        m_lines.record(xref('H', family), "INDI");
        m_lines.line(1, "NAME", gedcomName(name.given, name.surname, name.suffix));
        m_lines.line(1, "SEX", "M");
        for (const std::string& occupation : occupations)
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
            m_lines.line(1, "NAME", gedcomName(name.given, name.note, name.suffix));
            m_lines.line(1, "NAME", gedcomName(name.given, name.surname, name.suffix));
            m_lines.line(2, "TYPE", "married");
        } else {
            m_lines.line(1, "NAME", gedcomName(name.given, name.surname, name.suffix));
        }
        m_lines.line(1, "SEX", "F");
        m_lines.pointer(1, "FAMS", xref('F', family));
    }

    void sources()
    {
        for (std::size_t book = 0; book < m_books.size(); ++book) {
            m_lines.record(xref('S', book + 1), "SOUR");
            m_lines.line(1, "TITL", fillIn(m_texts.bookTitle, {m_texts.title, m_books[book]}));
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
    RowValues m_values;
    std::string m_rows;
    std::vector<std::string> m_books; // as shown, in the order first met
};

} // namespace

ExportOutcome writeGedcom(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                          const Collation& collation, const ExportProgress& progress)
{
    return GedcomWriter(out, records, texts, collation, progress).write();
}

} // namespace birth
