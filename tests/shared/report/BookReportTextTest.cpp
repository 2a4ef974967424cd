/*
 * Checks what is told about the books after reading them, on summaries made up here, so that no
 * book is opened. readBook fills one with troubles of several kinds, and the tests change its
 * fields or replace its checks to get the case they need. bookReportText turns a BookReport into
 * the full text, and bookWarnings gives just the sentences on lines that are no records and on a
 * book cut short. Both take a locale, fixed here to US English so that the grouping of numbers is
 * known.
 */
#include "shared/report/BookReportText.h"

#include <QLocale>
#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace birth {
namespace {

BookSummary readBook()
{
    BookSummary book;
    book.number = '1';
    book.path = "/home/ann/registers/Velmoras.vlm";
    book.encoding = TextEncoding::Utf8;
    book.byteOrderMark = ByteOrderMark::Utf8;
    book.size = 412345;
    // 1,927 lines against 1,925 records make the 2 blank lines at the end that the report names.
    book.lineCount = 1927;
    book.recordCount = 1925;
    book.firstYear = 1871;
    book.lastYear = 1886;
    book.checks = LineChecks(TextEncoding::Utf8);
    // The literal is split after \xB1 because a hex escape takes in all hex digits that follow,
    // and the e of "ez" is one. The 3 is the number of fields in the line.
    book.checks.note(LineIssue::FieldCount, 17,
                     "001,17,Nu\xC3\xB1"
                     "ez",
                     3);
    book.checks.note(LineIssue::FieldCount, 18, "001,18,Smith", 3);
    for (std::uint32_t line = 100; line < 100 + kListedLines + 5; ++line)
        book.checks.note(LineIssue::BirthDate, line, "001,1,a,b,c,d,e,f,g,h,Mrch,7,1896");
    // The last argument has a bit for each field that is too long, counted from 1: bit 3 is the
    // last name, bit 16 the notes.
    book.checks.note(LineIssue::WideField, 9, "001,9," + std::string(41, 'L'), 1u << 3 | 1u << 16);
    // The length is given because a string made from the literal alone would end at the NUL: 10
    // characters, the NUL and 3 more make 14.
    book.checks.note(LineIssue::NulBytes, 20, std::string("001,20,Cut\0off", 14));
    return book;
}

TEST(BookReportTextTest, ListsEachBookAndTheLinesToCheckByKind)
{
    BookReport report;
    report.folder = "/home/ann/registers";
    report.books.push_back(readBook());
    BookSummary missing;
    missing.number = '2';
    missing.path = "/home/ann/registers/velmora2.vlm";
    missing.failure = BookFault{BookFailure::PermissionDenied};
    report.books.push_back(missing);

    const QStringList lines =
        bookReportText(report, QLocale(QLocale::English, QLocale::UnitedStates)).split(QLatin1Char('\n'));
    const QStringList head = lines.mid(0, 19);
    EXPECT_EQ(head, (QStringList{
                        QStringLiteral("Books read from /home/ann/registers"),
                        QString(),
                        QStringLiteral("Velmoras.vlm: 2 of its 1,925 lines are not records."),
                        QString(),
                        QStringLiteral("Book 1: /home/ann/registers/Velmoras.vlm"),
                        QStringLiteral("Encoding: UTF-8 with byte-order mark"),
                        QStringLiteral("Size: 412,345 bytes"),
                        QStringLiteral("Lines: 1,927"),
                        QStringLiteral("Records: 1,925"),
                        QStringLiteral("Blank lines at the end, not read: 2"),
                        QStringLiteral("Birth years: 1871 to 1886"),
                        QString(),
                        QStringLiteral("Lines of fewer or more than 16 fields: 2"),
                        QStringLiteral("  Line 17 (3 fields): 001,17,Nu\u00F1ez"),
                        QStringLiteral("  Line 18 (3 fields): 001,18,Smith"),
                        QStringLiteral("Birth dates that could not be read: 105, the first 100 listed"),
                        QStringLiteral("  Line 100: 001,1,a,b,c,d,e,f,g,h,Mrch,7,1896"),
                        QStringLiteral("  Line 101: 001,1,a,b,c,d,e,f,g,h,Mrch,7,1896"),
                        QStringLiteral("  Line 102: 001,1,a,b,c,d,e,f,g,h,Mrch,7,1896"),
                    }));
    // Skips the 15 lines before the birth dates, their heading and the 100 listed, so the tail
    // begins at index 116. Its last, empty entry comes from the line break that ends the text.
    const QStringList tail = lines.mid(15 + 1 + static_cast<int>(kListedLines));
    EXPECT_EQ(tail, (QStringList{
                        QStringLiteral("Values longer than their field is laid out for (kept whole): 1"),
                        QStringLiteral("  Line 9 (last name, notes): 001,9,") + QString(41, QLatin1Char('L')),
                        QStringLiteral("Quotes never closed: none"),
                        QStringLiteral("Lines with NUL bytes: 1"),
                        QStringLiteral("  Line 20: 001,20,Cut\uFFFDoff"),
                        QString(),
                        QStringLiteral("Book 2: /home/ann/registers/velmora2.vlm"),
                        QStringLiteral("Not read. Permission to read it is denied."),
                        QString(),
                    }));
}

// A second book that is not in the report at all gets a sentence of its own, unlike one that is
// there with a failure.
TEST(BookReportTextTest, SaysWhenThereIsNoSecondBook)
{
    BookReport report;
    report.folder = "/data";
    BookSummary book = readBook();
    book.encoding = TextEncoding::Windows1252;
    book.byteOrderMark = ByteOrderMark::None;
    // A first year of 0 means that no year is known; the last year, still 1886, is then not shown.
    book.firstYear = 0;
    book.checks = LineChecks(TextEncoding::Windows1252);
    report.books.push_back(book);
    const QString text = bookReportText(report, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(text.contains(QStringLiteral("\nEncoding: Windows-1252\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nBirth years: none\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nBirth dates that could not be read: none\n")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("\n\nBook 2: there is no file velmora2.vlm in the folder.\n")));
}

TEST(BookReportTextTest, NamesTheEncodingTheBookWasWrittenIn)
{
    struct Row {
        const char* name;
        TextEncoding encoding;
        ByteOrderMark mark;
        QString shown;
        std::optional<ByteOrder> utf16 = std::nullopt;
    };
    // The UTF-16 rows have the encoding Utf8 too: the mark, or utf16 where there is no mark,
    // decides the name shown.
    const Row rows[] = {
        {"Windows-1252", TextEncoding::Windows1252, ByteOrderMark::None, QStringLiteral("Windows-1252")},
        {"UTF-8", TextEncoding::Utf8, ByteOrderMark::None, QStringLiteral("UTF-8")},
        {"UTF-8 with its mark", TextEncoding::Utf8, ByteOrderMark::Utf8,
         QStringLiteral("UTF-8 with byte-order mark")},
        {"UTF-16, little-endian", TextEncoding::Utf8, ByteOrderMark::Utf16Le, QStringLiteral("UTF-16LE")},
        {"UTF-16, big-endian", TextEncoding::Utf8, ByteOrderMark::Utf16Be, QStringLiteral("UTF-16BE")},
        {"UTF-16 without its mark", TextEncoding::Utf8, ByteOrderMark::None,
         QStringLiteral("UTF-16LE without byte-order mark"), ByteOrder::LittleEndian},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BookReport report;
        BookSummary book = readBook();
        book.encoding = row.encoding;
        book.byteOrderMark = row.mark;
        book.utf16 = row.utf16;
        report.books.push_back(book);
        const QString text = bookReportText(report, QLocale(QLocale::English, QLocale::UnitedStates));
        // The line breaks on both sides make the whole line match; without them "UTF-8" would also
        // be found in "UTF-8 with byte-order mark".
        EXPECT_TRUE(text.contains(QStringLiteral("\nEncoding: ") + row.shown + QLatin1Char('\n')))
            << text.toStdString();
    }
}

TEST(BookReportTextTest, WarnsOfLinesThatAreNotRecordsAndOfABookCutShort)
{
    BookSummary clean = readBook();
    // Drops the lines readBook noted, so that the copies below differ from a book without warnings
    // in one thing alone.
    clean.checks = LineChecks(TextEncoding::Utf8);
    BookSummary oneLine = clean;
    oneLine.checks.note(LineIssue::FieldCount, 3, "\tnot a record", 1);
    BookSummary cut = clean;
    // 412,345 and 1,000 make the 413,345 bytes of the warning.
    cut.sizeWhenOpened = cut.size + 1000;
    BookSummary unread;
    unread.failure = BookFault{BookFailure::NoSuchFile};
    struct Row {
        const char* name;
        BookSummary book;
        QStringList warnings;
    };
    // readBook also notes unreadable birth dates, a line with long values and a NUL byte; its
    // single warning shows that of these kinds only the wrong field counts are warned of.
    const Row rows[] = {
        {"every line a record", clean, {}},
        {"a book not read", unread, {}},
        {"one line not a record",
         oneLine,
         {QStringLiteral("Velmoras.vlm: 1 of its 1,925 lines is not a record.")}},
        {"several", readBook(), {QStringLiteral("Velmoras.vlm: 2 of its 1,925 lines are not records.")}},
        {"cut short while read",
         cut,
         {QStringLiteral(
             "Velmoras.vlm was cut short while it was read: 412,345 of its 413,345 bytes were read.")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BookReport report;
        report.books.push_back(row.book);
        EXPECT_EQ(bookWarnings(report, QLocale(QLocale::English, QLocale::UnitedStates)), row.warnings);
    }
}

} // namespace
} // namespace birth
