/*
 * Prints the family of one person as indented text on standard output. printFamily loads the
 * folder, finds the records that fit the name, builds the generations from the same loaded records
 * and passes the first record found to FamilyText. That class collects lines in order, from the
 * person and the parents through siblings and own families to the ancestors, and joins them at the
 * end. Records are told apart by address, so the session has to live until the text is made.
 */
#include "app/FamilyCommand.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "app/FolderLoad.h"
#include "app/StandardStreams.h"
#include "core/browse/BrowseSession.h"
#include "core/family/Ancestors.h"
#include "core/family/Generations.h"
#include "core/records/BirthRecord.h"
#include "shared/text/DisplayText.h"
#include "shared/text/RecordText.h"

namespace birth {

namespace {

// Bytes are decoded with the encoding of the record they come from, so text from records of
// different encodings can stand in one output.
QString text(std::string_view bytes, TextEncoding encoding)
{
    return fromRecordText(bytes, encoding).trimmed();
}

// Two spaces for each level: depth 2 gives four.
QString indent(int depth)
{
    return QString(2 * depth, QLatin1Char(' '));
}

// The family view of one record, line by line.
class FamilyText {
    Q_DECLARE_TR_FUNCTIONS(FamilyText)

  public:
    // Keeps references only, so both arguments must outlive the object.
    FamilyText(const Generations& generations, const MonthNames& months)
        : m_generations(generations), m_months(months)
    {
    }

    // Lines are only ever added, never cleared, so one object serves one call.
    QString of(const BirthRecord& record)
    {
        line(0, person(record));
        // Null when the record has no known family. The parents' names are then still printed from
        // the record itself, but without births.
        const Family* family = m_generations.familyOf(record);
        parent(tr("Father: %1"), record.father(), record, family ? &family->father : nullptr);
        parent(tr("Mother: %1"), record.mother(), record, family ? &family->mother : nullptr);
        siblings(record, family);
        families(record);
        line(0, tr("Ancestors:"));
        const AncestorsTree tree = ancestorsOf(m_generations, record);
        // Starts at entry 0 of the tree, so the tree must hold at least one person.
        ancestor(tree, 0, 1);
        return m_lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }

  private:
    void line(int depth, const QString& line) { m_lines.append(indent(depth) + line); }

    // "Smith, Ann, born March 07 1896: Book 1, page 001, line 2"
    QString person(const BirthRecord& record) const
    {
        const TextEncoding encoding = record.encoding();
        const QString name =
            QStringList{text(record.lastName(), encoding), text(record.firstName(), encoding)}.join(
                QStringLiteral(", "));
        // All three values go into one arg() call, which fills the places in a single pass. With
        // chained calls a "%2" inside a name would be taken for a place to fill.
        return tr("%1, born %2: %3")
            .arg(name, shownBirthDate(record.keptBirthDate(), m_months), place(record));
    }

    static QString place(const BirthRecord& record)
    {
        const TextEncoding encoding = record.encoding();
        return tr("Book %1, page %2, line %3")
            .arg(text(record.book(), encoding), text(record.page(), encoding), text(record.line(), encoding));
    }

    // The name is the one written in the child's record, hence the child's encoding. A certain
    // birth and the possible ones go one level below it.
    void parent(const QString& role, std::string_view name, const BirthRecord& child, const OwnBirth* birth)
    {
        line(0, role.arg(text(name, child.encoding())));
        if (!birth)
            return;
        if (birth->record)
            line(1, tr("Own birth: %1").arg(person(*birth->record)));
        for (const BirthRecord* possible : birth->possible)
            line(1, tr("Possible own birth: %1").arg(person(*possible)));
    }

    void siblings(const BirthRecord& record, const Family* family)
    {
        QStringList found;
        // The conditional yields a temporary list, empty without a family, which the loop keeps
        // alive until it ends.
        for (const BirthRecord* child : family ? family->children : std::vector<const BirthRecord*>()) {
            // Compares addresses, not contents, so a twin with the same entries is still listed.
            // `record` must therefore be the very object the generations were built from.
            if (child != &record)
                found.append(person(*child));
        }
        list(tr("Brothers and sisters:"), tr("Brothers and sisters: none"), found, 1);
    }

    // Each family with the other parent as its records name them, and its children.
    void families(const BirthRecord& record)
    {
        const std::vector<const Family*> asParent = m_generations.familiesAsParent(record);
        if (asParent.empty()) {
            line(0, tr("Families in which this person is a parent: none"));
            return;
        }
        line(0, tr("Families in which this person is a parent:"));
        for (const Family* family : asParent) {
            // Relies on a family having at least one child. The other parent is named as this
            // first child's record has it, even if later ones spell the name differently.
            const BirthRecord& first = *family->children.front();
            // When the record is not the father, it is taken to be the mother, and the father's
            // name is shown.
            const bool isFather = family->father.record == &record;
            line(1, tr("With %1:").arg(text(isFather ? first.mother() : first.father(), first.encoding())));
            for (const BirthRecord* child : family->children)
                line(2, person(*child));
        }
    }

    void list(const QString& heading, const QString& none, const QStringList& entries, int depth)
    {
        if (entries.isEmpty()) {
            line(0, none);
            return;
        }
        line(0, heading);
        for (const QString& entry : entries)
            line(depth, entry);
    }

    // Goes depth first, the father's whole line before the mother's, each generation one level
    // deeper. It stops only where both parents are kNone, so the links in the tree must not form a
    // ring.
    void ancestor(const AncestorsTree& tree, std::int32_t index, int depth)
    {
        const Ancestor& one = tree.people[static_cast<std::size_t>(index)];
        line(depth, ancestorText(one));
        for (const std::int32_t parent : {one.father, one.mother}) {
            if (parent != Ancestor::kNone)
                ancestor(tree, parent, depth + 1);
        }
    }

    QString ancestorText(const Ancestor& one) const
    {
        // An entry without a name must have a birth record, which is used here without a test. It
        // gets no "Father" or "Mother" before it.
        if (one.name.empty())
            return person(*one.birth.record);
        QString shown;
        if (one.birth.record) {
            shown = person(*one.birth.record);
            if (one.shownBefore)
                shown = tr("%1, shown above").arg(shown);
        } else {
            // No single birth is settled here, so the name has no record of its own to give the
            // encoding. The first possible birth lends its encoding, and with none Windows-1252 is
            // used.
            shown =
                fromRecordText(one.name, one.birth.possible.empty() ? TextEncoding::Windows1252
                                                                    : one.birth.possible.front()->encoding())
                    .trimmed();
            QStringList places;
            for (const BirthRecord* possible : one.birth.possible)
                places.append(place(*possible));
            if (!places.isEmpty())
                shown = tr("%1, possibly born: %2").arg(shown, places.join(QStringLiteral("; ")));
        }
        return (one.isMother ? tr("Mother: %1") : tr("Father: %1")).arg(shown);
    }

    const Generations& m_generations;
    const MonthNames& m_months;
    QStringList m_lines;
};

} // namespace

int printFamily(const std::u16string& name, const QString& folder)
{
    const std::string userLocale = QLocale::system().name().toStdString();
    BrowseSession session(userLocale);
    if (const std::optional<QString> problem = openInNameOrder(folder, session))
        return reportFailure(*problem);
    // Only the name is set, so the other fields of the query keep their defaults.
    PeopleQuery query;
    query.name = name;
    const std::vector<const BirthRecord*> found = session.findPeople(query);
    if (found.empty())
        return reportFailure(FamilyText::tr("no record's name fits %1").arg(QString::fromStdU16String(name)));
    // Built only once a record is found, and from the session's own records, so that found.front()
    // can be matched by address.
    const Generations generations(session.records().order(), userLocale);
    const MonthNames months = localeMonthNames(QLocale());
    return printToStandardOutput(FamilyText(generations, months).of(*found.front()));
}

} // namespace birth
