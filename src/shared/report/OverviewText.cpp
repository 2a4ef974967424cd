/*
 * Writes a RegisterOverview and its lines to check in two forms: a text to read and a file of CSV
 * tables. The text collects its lines in one QStringList that the append functions extend in
 * order, first for the whole register, then book by book, and joins them at the end. The CSV goes
 * through CsvTables, which puts the byte-order mark in front and empty lines between tables, while
 * everyTable supplies the whole register and each book under one name column. Counts in the text
 * follow the reader's locale; those in the overview's CSV tables are plain digits. Both forms end
 * with the output of LinesToCheckText.
 */
#include "shared/report/OverviewText.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <vector>

#include "core/export/CsvField.h"
#include "core/records/BirthRecord.h"
#include "core/text/Utf8.h"
#include "shared/files/FileNames.h"
#include "shared/report/LinesToCheckText.h"
#include "shared/text/RecordText.h"

namespace birth {

namespace {

// The translation context of these texts.
struct OverviewText {
    Q_DECLARE_TR_FUNCTIONS(OverviewText)
};

using Rows = std::vector<QStringList>;

QString number(const QLocale& locale, std::size_t value)
{
    // The cast settles on one overload of toString, whatever type std::size_t is on the platform.
    return locale.toString(static_cast<qulonglong>(value));
}

QString linesText(const QLocale& locale, std::size_t lines)
{
    return lines == 1 ? OverviewText::tr("1 line") : OverviewText::tr("%1 lines").arg(number(locale, lines));
}

// For years, pages and lines, which are written without group separators: 1872 and 1872 give
// "1872", 5 and 6 give "5 to 6".
QString fromTo(int first, int last)
{
    return first == last ? QString::number(first)
                         : OverviewText::tr("%1 to %2").arg(QString::number(first), QString::number(last));
}

// `decade` is the first year of the ten: 1870 gives "1870-1879".
QString decadeName(int decade)
{
    return OverviewText::tr("%1-%2").arg(QString::number(decade), QString::number(decade + 9));
}

// The page as the record writes it, not as a parsed number, so that "007" can be found again in
// the book under that form.
QString pageOf(const BirthRecord& record)
{
    return fromRecordText(record.page(), record.encoding());
}

QString lineOf(const BirthRecord& record)
{
    return fromRecordText(record.line(), record.encoding());
}

// The first column to the left, the others to the right, each as wide as its widest cell.
void appendTable(QStringList& lines, const QStringList& header, const Rows& rows)
{
    // One width for each header cell. A row may be shorter than the header but never longer, as
    // its extra cells would index past the end of this vector.
    std::vector<qsizetype> widths;
    for (const QString& cell : header)
        widths.push_back(cell.size());
    for (const QStringList& row : rows)
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[static_cast<std::size_t>(column)] =
                std::max(widths[static_cast<std::size_t>(column)], row.at(column).size());
    // Takes `widths` by reference and runs only after the loop above has seen every row. Under the
    // heading "Entries", 7 characters wide, "1,204" gets two spaces in front, besides the three
    // that part the columns.
    const auto lineOfCells = [&](const QStringList& row) {
        QString line = QStringLiteral("  ") + row.at(0).leftJustified(widths[0]);
        for (qsizetype column = 1; column < row.size(); ++column)
            line += QStringLiteral("   ") +
                    row.at(column).rightJustified(widths[static_cast<std::size_t>(column)]);
        return line;
    };
    lines.append(lineOfCells(header));
    for (const QStringList& row : rows)
        lines.append(lineOfCells(row));
}

// The order of these names is that of the cells in decadeRows. Text and CSV share both functions,
// so a column added to one has to be added to the other.
QStringList decadeHeader()
{
    return {OverviewText::tr("Decade"), OverviewText::tr("Entries"), OverviewText::tr("Boys"),
            OverviewText::tr("Girls"), OverviewText::tr("Sex not written")};
}

Rows decadeRows(const BirthsOverTime& births, const QLocale& locale)
{
    const auto row = [&](const QString& name, const SexCounts& counts) {
        return QStringList{name, number(locale, counts.entries()), number(locale, counts.boys),
                           number(locale, counts.girls), number(locale, counts.notWritten)};
    };
    Rows rows;
    for (const DecadeRow& decade : births.decades)
        rows.push_back(row(decadeName(decade.decade), decade.counts));
    // The row appears only if there are such entries. It comes last, after the decades, and is
    // counted apart from them.
    if (!births.withoutYear.empty())
        rows.push_back(row(OverviewText::tr("No readable year"), births.withoutYearCounts));
    return rows;
}

// Gaps of 1872 to 1872 and 1880 to 1882 give "1872, 1880 to 1882".
QString yearGaps(const BirthsOverTime& births)
{
    QStringList gaps;
    for (const NumberGap& gap : births.gaps)
        gaps.append(fromTo(gap.first, gap.last));
    return gaps.isEmpty()
               ? OverviewText::tr("Years without an entry: none")
               : OverviewText::tr("Years without an entry: %1").arg(gaps.join(QStringLiteral(", ")));
}

// `perYear` is true for the whole register and false for a single book, which shows its decades
// but not each year. Gaps and entries without a year are written in both cases.
void appendBirths(QStringList& lines, const BirthsOverTime& births, const QLocale& locale, bool perYear)
{
    if (perYear) {
        lines.append(OverviewText::tr("Births per year:"));
        for (const YearBar& year : births.years)
            lines.append(QStringLiteral("  %1: %2")
                             .arg(QString::number(year.year), number(locale, year.records.size())));
    }
    lines.append(yearGaps(births));
    lines.append(OverviewText::tr("Entries without a readable year: %1")
                     .arg(number(locale, births.withoutYear.size())));
    lines.append(OverviewText::tr("Births per decade:"));
    appendTable(lines, decadeHeader(), decadeRows(births, locale));
}

void appendFrequencies(QStringList& lines, const QString& heading, const std::vector<TextCount>& counts,
                       const QLocale& locale)
{
    lines.append(heading);
    for (const TextCount& count : counts)
        lines.append(
            QStringLiteral("  %1: %2").arg(fromUtf8(count.text), number(locale, count.records.size())));
}

QString skippedPages(const BookPages& pages)
{
    QStringList gaps;
    for (const NumberGap& gap : pages.skippedPages)
        gaps.append(OverviewText::tr("%1, before page %2, line %3")
                        .arg(fromTo(gap.first, gap.last), pageOf(*gap.next), lineOf(*gap.next)));
    return gaps.isEmpty() ? OverviewText::tr("Pages skipped: none")
                          : OverviewText::tr("Pages skipped: %1").arg(gaps.join(QStringLiteral("; ")));
}

void appendPages(QStringList& lines, const BookPages& pages, const QLocale& locale)
{
    lines.append(OverviewText::tr("Pages: %1, the median page with %2")
                     .arg(number(locale, pages.pages.size()), linesText(locale, pages.medianLines)));
    lines.append(skippedPages(pages));
    // One pass over the pages fills three lists, which are then written one after another, so the
    // report is ordered by what was found and not by page.
    QStringList fewer;
    QStringList skippedLines;
    QStringList repeatedLines;
    for (const PageRow& page : pages.pages) {
        // A page is named by its first record, so a PageRow without records must not get here:
        // front() on an empty vector is undefined.
        const QString name = pageOf(*page.records.front());
        if (page.fewerLinesThanMost)
            fewer.append(OverviewText::tr("%1 (%2)").arg(name, linesText(locale, page.records.size())));
        for (const NumberGap& gap : page.skippedLines)
            skippedLines.append(OverviewText::tr("  Page %1: %2, before line %3")
                                    .arg(name, fromTo(gap.first, gap.last), lineOf(*gap.next)));
        for (const RepeatedLine& line : page.repeatedLines)
            repeatedLines.append(
                OverviewText::tr("  Page %1: line %2, %3 entries")
                    .arg(name, QString::number(line.line), number(locale, line.records.size())));
    }
    lines.append(
        fewer.isEmpty()
            ? OverviewText::tr("Pages with fewer lines than most: none")
            : OverviewText::tr("Pages with fewer lines than most: %1").arg(fewer.join(QStringLiteral(", "))));
    lines.append(skippedLines.isEmpty() ? OverviewText::tr("Lines skipped: none")
                                        : OverviewText::tr("Lines skipped:"));
    // Appending an empty list adds nothing, so "none" then stands alone.
    lines.append(skippedLines);
    lines.append(repeatedLines.isEmpty() ? OverviewText::tr("Lines repeated: none")
                                         : OverviewText::tr("Lines repeated:"));
    lines.append(repeatedLines);
}

// The tables of the register, then those of each book, each under its book's name.
struct TableOf {
    QString book;
    // Points into the overview given to everyTable and owns nothing; it must not outlive that
    // overview.
    const OverviewTables* tables;
};

std::vector<TableOf> everyTable(const RegisterOverview& overview)
{
    std::vector<TableOf> tables{{OverviewText::tr("All"), &overview.whole}};
    // The loop variable has to stay a reference: with a copy, the address taken below would point
    // to a book that is gone after each turn.
    for (const BookOverview& book : overview.books)
        tables.push_back({fromUtf8(book.book), &book.tables});
    return tables;
}

// Builds one CSV text out of several tables. Call startTable before the rows of a table, and
// text() once all is appended.
class CsvTables {
  public:
    CsvTables() { m_csv.append(kUtf8ByteOrderMark); }

    void startTable(const QStringList& header)
    {
        // The empty line goes before every table but the first, so the file neither starts nor
        // ends with one on account of the tables.
        if (m_tables++ > 0)
            m_csv.append("\r\n");
        appendRow(header);
    }
    void appendRow(const QStringList& row)
    {
        for (qsizetype column = 0; column < row.size(); ++column)
            appendCsvField(m_csv, row[column].toUtf8().toStdString(), column == 0);
        m_csv.append("\r\n");
    }
    // For text that is CSV already, with its own header and row ends: it is added unquoted after
    // an empty line.
    void appendText(std::string_view text)
    {
        m_csv.append("\r\n");
        m_csv.append(text);
    }
    std::string text() const { return std::string(m_csv.view()); }

  private:
    TextBuffer m_csv;
    int m_tables = 0;
};

// Writes one table of three columns for the whole register and the books. `countsOf` picks which
// list of the frequencies to write and returns it by reference, so the lists are not copied.
void frequencyCsv(CsvTables& csv, const RegisterOverview& overview, const QString& heading,
                  const std::function<const std::vector<TextCount>&(const Frequencies&)>& countsOf)
{
    csv.startTable({OverviewText::tr("Book"), heading, OverviewText::tr("Entries")});
    for (const auto& [book, tables] : everyTable(overview))
        for (const TextCount& count : countsOf(tables->frequencies))
            csv.appendRow({book, fromUtf8(count.text), QString::number(count.records.size())});
}

// The short form for a single CSV cell: 5 to 6 and 9 to 9 give "5-6; 9". Unlike fromTo it holds no
// translated word.
QString joinedGaps(const std::vector<NumberGap>& gaps)
{
    QStringList texts;
    for (const NumberGap& gap : gaps)
        texts.append(gap.first == gap.last ? QString::number(gap.first)
                                           : QStringLiteral("%1-%2").arg(gap.first).arg(gap.last));
    return texts.join(QStringLiteral("; "));
}

} // namespace

QString registerOverviewText(const QString& folder, const RegisterOverview& overview,
                             const LinesToCheck& checks, const QLocale& locale)
{
    QStringList lines{OverviewText::tr("Register overview: %1").arg(shownPath(folder)),
                      OverviewText::tr("Entries: %1").arg(number(locale, overview.whole.entries)), QString(),
                      OverviewText::tr("All books")};
    appendBirths(lines, overview.whole.births, locale, true);
    appendFrequencies(lines, OverviewText::tr("Places of birth, most frequent first:"),
                      overview.whole.frequencies.places, locale);
    appendFrequencies(lines, OverviewText::tr("Residences, most frequent first:"),
                      overview.whole.frequencies.residences, locale);
    appendFrequencies(lines, OverviewText::tr("Surnames, most frequent first:"),
                      overview.whole.frequencies.surnames, locale);
    for (const BookOverview& book : overview.books) {
        lines << QString() << OverviewText::tr("Book %1").arg(fromUtf8(book.book))
              << OverviewText::tr("Entries: %1").arg(number(locale, book.tables.entries));
        appendBirths(lines, book.tables.births, locale, false);
        appendPages(lines, book.pages, locale);
    }
    // No limit is passed, so the default, the largest std::size_t, lets every line be listed.
    lines << QString() << OverviewText::tr("Lines to check") << linesToCheckSection(checks, locale);
    // join puts line ends only between the lines; the last one is added here.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

std::string registerOverviewCsv(const RegisterOverview& overview, const LinesToCheck& checks,
                                const QLocale& locale)
{
    CsvTables csv;
    csv.startTable({OverviewText::tr("Book"), OverviewText::tr("Year"), OverviewText::tr("Entries")});
    for (const auto& [book, tables] : everyTable(overview))
        for (const YearBar& year : tables->births.years)
            csv.appendRow({book, QString::number(year.year), QString::number(year.records.size())});

    QStringList decadeColumns = decadeHeader();
    decadeColumns.prepend(OverviewText::tr("Book"));
    csv.startTable(decadeColumns);
    for (const auto& [book, tables] : everyTable(overview)) {
        // The C locale writes 1204 without a group separator, so the cell stays a plain number.
        // Each row is taken by value because the book's name is put in front of it.
        for (QStringList row : decadeRows(tables->births, QLocale::c())) {
            row.prepend(book);
            csv.appendRow(row);
        }
    }

    csv.startTable({OverviewText::tr("Book"), OverviewText::tr("Page"), OverviewText::tr("Entries"),
                    OverviewText::tr("Fewer lines than most"), OverviewText::tr("Lines skipped"),
                    OverviewText::tr("Lines repeated")});
    for (const BookOverview& book : overview.books) {
        for (const PageRow& page : book.pages.pages) {
            QStringList repeated;
            for (const RepeatedLine& line : page.repeatedLines)
                repeated.append(QStringLiteral("%1 (%2)").arg(line.line).arg(line.records.size()));
            csv.appendRow({fromUtf8(book.book), pageOf(*page.records.front()),
                           QString::number(page.records.size()),
                           page.fewerLinesThanMost ? OverviewText::tr("yes") : OverviewText::tr("no"),
                           joinedGaps(page.skippedLines), repeated.join(QStringLiteral("; "))});
        }
    }

    // Skipped pages have a table of their own, since no PageRow stands for a page without entries;
    // a book without gaps adds no row.
    csv.startTable({OverviewText::tr("Book"), OverviewText::tr("Pages skipped from"), OverviewText::tr("to"),
                    OverviewText::tr("Next page"), OverviewText::tr("Next line")});
    for (const BookOverview& book : overview.books)
        for (const NumberGap& gap : book.pages.skippedPages)
            csv.appendRow({fromUtf8(book.book), QString::number(gap.first), QString::number(gap.last),
                           pageOf(*gap.next), lineOf(*gap.next)});

    // The return type has to be spelled out: without it the lambda would return a copy, and the
    // reference handed on by std::function would refer to a vector already destroyed.
    frequencyCsv(csv, overview, OverviewText::tr("Place of birth"),
                 [](const Frequencies& counts) -> const std::vector<TextCount>& { return counts.places; });
    frequencyCsv(
        csv, overview, OverviewText::tr("Residence"),
        [](const Frequencies& counts) -> const std::vector<TextCount>& { return counts.residences; });
    frequencyCsv(csv, overview, OverviewText::tr("Surname"),
                 [](const Frequencies& counts) -> const std::vector<TextCount>& { return counts.surnames; });
    // The one part of the CSV that uses the reader's locale, for month names and for the numbers
    // inside the reasons.
    csv.appendText(linesToCheckCsv(checks, locale));
    return csv.text();
}

} // namespace birth
