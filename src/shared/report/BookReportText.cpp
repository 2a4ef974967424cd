/*
 * Writes the plain-text report on the books read from a folder, and the warnings that stand at its
 * top. bookReportText lists the folder, the warnings from bookWarnings and then one appendBook
 * block for each book, whose issue sections appendIssue writes in the order of kIssueHeadings.
 * These helpers add lines to one shared list, which is joined only at the end, so the order of the
 * calls is the order of the report. bookReportChecksText makes a separate section that can be
 * asked for before its counts exist.
 */
#include "shared/report/BookReportText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <array>

#include "shared/files/FileNames.h"
#include "shared/report/LinesToCheckText.h"
#include "shared/text/BookFailureText.h"
#include "shared/text/RecordText.h"

namespace birth {

namespace {

// The translation context of these texts.
struct BookReportText {
    // The QT_TRANSLATE_NOOP entries below name this same context; under another name tr() would
    // not find their translations.
    Q_DECLARE_TR_FUNCTIONS(BookReportText)
};

// The fields of a book line by their number, 1 to 16.
constexpr std::array<const char*, 17> kFieldNames{
    "",
    QT_TRANSLATE_NOOP("BookReportText", "page"),
    QT_TRANSLATE_NOOP("BookReportText", "line"),
    QT_TRANSLATE_NOOP("BookReportText", "last name"),
    QT_TRANSLATE_NOOP("BookReportText", "first name"),
    QT_TRANSLATE_NOOP("BookReportText", "sex"),
    QT_TRANSLATE_NOOP("BookReportText", "color"),
    QT_TRANSLATE_NOOP("BookReportText", "father"),
    QT_TRANSLATE_NOOP("BookReportText", "mother"),
    QT_TRANSLATE_NOOP("BookReportText", "residence"),
    QT_TRANSLATE_NOOP("BookReportText", "occupation"),
    QT_TRANSLATE_NOOP("BookReportText", "birth month"),
    QT_TRANSLATE_NOOP("BookReportText", "birth day"),
    QT_TRANSLATE_NOOP("BookReportText", "birth year"),
    QT_TRANSLATE_NOOP("BookReportText", "birth place"),
    QT_TRANSLATE_NOOP("BookReportText", "record date"),
    QT_TRANSLATE_NOOP("BookReportText", "notes"),
};

// The heading is the untranslated source text. It goes through tr() only when a report is written,
// so it follows the language installed by then.
struct IssueHeading {
    LineIssue issue;
    const char* heading;
};

// The order here is the order of the sections in the report. The array's size is fixed by
// kLineIssueKinds, so a kind without an entry would leave a null heading at the end.
constexpr std::array<IssueHeading, kLineIssueKinds> kIssueHeadings{{
    {LineIssue::FieldCount, QT_TRANSLATE_NOOP("BookReportText", "Lines of fewer or more than 16 fields")},
    {LineIssue::BirthDate, QT_TRANSLATE_NOOP("BookReportText", "Birth dates that could not be read")},
    {LineIssue::WideField,
     QT_TRANSLATE_NOOP("BookReportText", "Values longer than their field is laid out for (kept whole)")},
    {LineIssue::UnclosedQuote, QT_TRANSLATE_NOOP("BookReportText", "Quotes never closed")},
    {LineIssue::NulBytes, QT_TRANSLATE_NOOP("BookReportText", "Lines with NUL bytes")},
}};

// A byte-order mark decides first, then UTF-16 recognised without one, and only then the 8-bit
// encoding.
QString encodingName(const BookSummary& book)
{
    switch (book.byteOrderMark) {
    case ByteOrderMark::Utf8:
        return BookReportText::tr("UTF-8 with byte-order mark");
    case ByteOrderMark::Utf16Le:
        return BookReportText::tr("UTF-16LE");
    case ByteOrderMark::Utf16Be:
        return BookReportText::tr("UTF-16BE");
    case ByteOrderMark::None:
        break;
    }
    if (book.utf16)
        return *book.utf16 == ByteOrder::LittleEndian
                   ? BookReportText::tr("UTF-16LE without byte-order mark")
                   : BookReportText::tr("UTF-16BE without byte-order mark");
    return book.encoding == TextEncoding::Windows1252 ? BookReportText::tr("Windows-1252")
                                                      : BookReportText::tr("UTF-8");
}

// Bit n of `fields` stands for field n, so 0x18, with bits 3 and 4 set, gives "last name, first
// name". Bit 0 is passed over, as the entry at 0 is only a filler that lets the numbers start at
// 1.
QString wideFieldNames(std::uint32_t fields)
{
    QStringList names;
    for (std::size_t field = 1; field < kFieldNames.size(); ++field) {
        if (fields & (1u << field))
            names.append(BookReportText::tr(kFieldNames[field]));
    }
    return names.join(QStringLiteral(", "));
}

QString lineDetail(LineIssue issue, const CheckedLine& line)
{
    switch (issue) {
    case LineIssue::FieldCount:
        return line.detail == 1 ? BookReportText::tr(" (1 field)")
                                : BookReportText::tr(" (%1 fields)").arg(line.detail);
    case LineIssue::WideField:
        return QStringLiteral(" (") + wideFieldNames(line.detail) + QLatin1Char(')');
    case LineIssue::BirthDate:
    case LineIssue::UnclosedQuote:
    case LineIssue::NulBytes:
        break;
    }
    return {};
}

void appendIssue(QStringList& lines, const IssueHeading& kind, const BookSummary& book, const QLocale& locale)
{
    const IssueLines& found = book.checks.lines(kind.issue);
    if (found.total == 0) {
        lines.append(BookReportText::tr("%1: none").arg(BookReportText::tr(kind.heading)));
        return;
    }
    // `total` counts all the lines found, `listed` holds those kept for showing. With 250 found
    // and 100 kept the heading ends "250, the first 100 listed".
    if (found.total > found.listed.size())
        lines.append(BookReportText::tr("%1: %2, the first %3 listed")
                         .arg(BookReportText::tr(kind.heading), locale.toString(found.total),
                              locale.toString(found.listed.size())));
    else
        lines.append(
            BookReportText::tr("%1: %2").arg(BookReportText::tr(kind.heading), locale.toString(found.total)));
    for (const CheckedLine& line : found.listed) {
        QString text = fromRecordText(line.text, book.checks.encoding());
        // The ellipsis tells the reader that the line goes on in the book beyond what is shown.
        if (line.textCut)
            text += QChar(0x2026);
        // All three values go in with one arg() call, so a "%2" in the book's own line is not
        // taken for a place to fill.
        lines.append(BookReportText::tr("  Line %1%2: %3")
                         .arg(locale.toString(line.number), lineDetail(kind.issue, line), text));
    }
}

void appendBook(QStringList& lines, const BookSummary& book, const QLocale& locale)
{
    lines.append(BookReportText::tr("Book %1: %2")
                     .arg(QChar::fromLatin1(book.number), shownPath(fromFileName(book.path))));
    // A book that failed has only its heading and the reason; the figures and issue sections are
    // left out.
    if (book.failure) {
        lines.append(BookReportText::tr("Not read. %1").arg(bookFailureReason(*book.failure, locale)));
        return;
    }
    lines.append(BookReportText::tr("Encoding: %1").arg(encodingName(book)));
    lines.append(
        BookReportText::tr("Size: %1 bytes").arg(locale.toString(static_cast<qulonglong>(book.size))));
    lines.append(
        BookReportText::tr("Lines: %1").arg(locale.toString(static_cast<qulonglong>(book.lineCount))));
    lines.append(
        BookReportText::tr("Records: %1").arg(locale.toString(static_cast<qulonglong>(book.recordCount))));
    // Lines beyond the records are the blank ones at the end: 1,000 lines with 998 records give 2.
    // The test also keeps the subtraction from going below zero.
    if (book.lineCount > book.recordCount)
        lines.append(BookReportText::tr("Blank lines at the end, not read: %1")
                         .arg(locale.toString(static_cast<qulonglong>(book.lineCount - book.recordCount))));
    // A first year of 0 means that no birth year was found. Years bypass the locale, which would
    // group 1898 as "1,898".
    lines.append(book.firstYear == 0
                     ? BookReportText::tr("Birth years: none")
                     : BookReportText::tr("Birth years: %1 to %2")
                           .arg(QString::number(book.firstYear), QString::number(book.lastYear)));
    lines.append(QString());
    for (const IssueHeading& kind : kIssueHeadings)
        appendIssue(lines, kind, book, locale);
}

QString fileNameOf(const BookSummary& book)
{
    return QFileInfo(fromFileName(book.path)).fileName();
}

// The whole named here is the count of records, so blank lines at the end of the book are not part
// of it.
QString notRecordsWarning(const BookSummary& book, const QLocale& locale)
{
    const QString of = locale.toString(static_cast<qulonglong>(book.recordCount));
    return book.linesNotRecords() == 1
               ? BookReportText::tr("%1: 1 of its %2 lines is not a record.").arg(fileNameOf(book), of)
               : BookReportText::tr("%1: %2 of its %3 lines are not records.")
                     .arg(fileNameOf(book), locale.toString(book.linesNotRecords()), of);
}

QString cutShortWarning(const BookSummary& book, const QLocale& locale)
{
    return BookReportText::tr("%1 was cut short while it was read: %2 of its %3 bytes were read.")
        .arg(fileNameOf(book), locale.toString(static_cast<qulonglong>(book.size)),
             locale.toString(static_cast<qulonglong>(book.sizeWhenOpened)));
}

} // namespace

// A failed book gives no warning here, since its own block in the report says why it was not read.
// Another book may give two, the cut-short one first.
QStringList bookWarnings(const BookReport& report, const QLocale& locale)
{
    QStringList warnings;
    for (const BookSummary& book : report.books) {
        if (book.failure)
            continue;
        if (book.cutShort())
            warnings.append(cutShortWarning(book, locale));
        if (book.linesNotRecords() > 0)
            warnings.append(notRecordsWarning(book, locale));
    }
    return warnings;
}

QString bookReportText(const BookReport& report, const QLocale& locale)
{
    QStringList lines{BookReportText::tr("Books read from %1").arg(shownPath(fromFileName(report.folder))),
                      QString()};
    // The blank line after the warnings is added only along with them, so a report without
    // warnings has no double gap.
    if (const QStringList warnings = bookWarnings(report, locale); !warnings.isEmpty())
        lines << warnings << QString();
    bool book2Found = false;
    for (const BookSummary& book : report.books) {
        appendBook(lines, book, locale);
        lines.append(QString());
        // Set for a book 2 that could not be read as well, so the closing line appears only when
        // the report has no entry for it.
        book2Found |= book.number == '2';
    }
    if (!book2Found)
        lines.append(BookReportText::tr("Book 2: there is no file velmora2.vlm in the folder."));
    // Each book leaves an empty line behind it; trimming removes the last one, and the text then
    // ends in exactly one line break.
    return lines.join(QLatin1Char('\n')).trimmed() + QLatin1Char('\n');
}

QString bookReportChecksText(const LinesToCheck* checks, const QLocale& locale)
{
    // Null stands for counts that are not ready yet, and gives a single line in place of the
    // section.
    if (!checks)
        return BookReportText::tr("Lines to check: being counted\u2026") + QLatin1Char('\n');
    QStringList lines{BookReportText::tr("Lines to check")};
    lines << linesToCheckSection(*checks, locale, kListedLines);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace birth
