// Opening the books of a folder through the main window: the File menu, the state a
// folder leaves the window in, book names in any letter case, what the error boxes
// tell, the recent folders and Quit.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "FileSizeLimit.h"
#include "ScratchSettings.h"
#include "WindowFixture.h"
#include "core/records/LoadLimits.h"
#include "core/records/Records.h"
#include "shared/files/FileNames.h"
#include "shared/files/RecentFolders.h"
#include "ui/report/BookReportWindow.h"

namespace birth::testing {
namespace {

// A book of three records that share nothing with the fixture's books.
QByteArray otherBook()
{
    // The last names run Q, I, E, the reverse of the alphabet, so file order and name order cannot
    // be mistaken for each other. The third record has no father and an empty occupation.
    return QByteArrayLiteral(
        "004,1,Quincy,Ruth,F,W,\"Amos Quincy\",\"Ida Kerr\",Harbor,Sailor,June,3,1905,Harbor,\"\",\"\"\r\n"
        "004,2,Ibsen,Olaf,M,W,\"Nils Ibsen\",\"Kari Ibsen\",Harbor,Sailor,July,4,1907,Harbor,\"\",\"\"\r\n"
        "005,1,Eriksen,Siv,F,W,---,\"Liv Eriksen\",Fjord,\"\",Aug,5,1910,Fjord,\"\",\"\"\r\n");
}

// Entries come in box order, so shownState also notices a box that is filled in another order.
QStringList entriesOf(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    return entries;
}

// Everything a user sees of the window's state, one line each: the title, the record
// and its counter, every choice box with its entries, the tab, the print list, the
// date search's button, the letters that lead somewhere and every letter's hint.
QStringList shownState(const MainWindow& window)
{
    const WindowControls& ui = controlsOf(window);
    QStringList state{window.windowTitle(), ui.recordCounter->text(),
                      QString::number(ui.sortTabs->currentIndex()), ui.printListCount->text(),
                      ui.findDateButton->text()};
    // By name: raising a tab's page reorders the window's children.
    QStringList controls;
    // Labels are picked by the ending of their object name, so a new field label is compared
    // without a change here as long as its name ends in "Value".
    for (const QLabel* value : window.findChildren<QLabel*>()) {
        if (value->objectName().endsWith(QLatin1String("Value")))
            controls.append(value->objectName() + QLatin1Char('=') + value->text());
    }
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        controls.append(box->objectName() + QLatin1Char('=') + box->currentText() + QStringLiteral(" of ") +
                        entriesOf(box).join(QLatin1Char('|')));
    // Labels and boxes are sorted together as "name=text" lines; two windows with the same content
    // then give the same list whatever order their children are in.
    controls.sort();
    state += controls;
    QString letters;
    for (const QToolButton* letter : ui.letterButtons) {
        // A disabled letter leaves a dash, so the string keeps one place for each button and a
        // difference shows which letter it concerns.
        letters += letter->isEnabled() ? letter->text() : QStringLiteral("-");
        state.append(letter->toolTip());
    }
    state.append(letters);
    // The folder is not among these lines by itself, which is why tests that care about it compare
    // window.folder() as well.
    return state;
}

// Finds a menu action by its object name; renaming the object in the window means changing the
// name in the tests too.
QAction* action(const MainWindow& window, const char* name)
{
    return controlNamed<QAction>(window, name);
}

// Chooses `folder` in the folder dialog of File, Open Folder.
void openThroughMenu(MainWindow& window, ScriptedDialogs& dialogs, const QString& folder)
{
    // The answer has to be in place before the trigger, because the dialog is answered while
    // trigger() runs. When it returns, the callers look at the outcome at once.
    dialogs.folderAnswers = {folder};
    action(window, "openFolderAction")->trigger();
}

// The window is filled with traces of the first folder and moved to a second one, then compared
// line by line with a new window opened there directly. Whatever the change of folder forgets to
// reset shows as a difference.
TEST(FolderWindow, ASecondFolderGivesTheStateAFreshStartThereGives)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    // Kept now, because window.folder() names the second folder once that is open.
    const QString firstFolder = window.folder();
    // Leave a trace of the first books everywhere a trace could stay.
    ui.addToListButton->click();
    ui.nextButton->click();
    ui.addToListButton->click();
    ui.sortTabs->setCurrentWidget(ui.fatherTab);
    ui.fatherBox->setEditText(QStringLiteral("typed"));
    ui.findDateButton->click();
    // Makes sure that the date search has really left its start state; otherwise the later
    // comparison of the button text would prove nothing.
    ASSERT_EQ(ui.findDateButton->text(), QStringLiteral("Find next"));
    // The report stays open while the folder changes, so that its text can be checked against the
    // new folder below.
    action(window, "bookReportAction")->trigger();

    const BookFolder second(otherBook());
    openThroughMenu(window, fixture.dialogs, second.path());

    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("folder")),
              QStringList{QStringLiteral("Open Folder | ") + firstFolder})
        << "the dialog opens where the books open are";
    EXPECT_EQ(window.folder(), second.path());
    ASSERT_EQ(window.session().records().count(), 3u);
    // Looks for each name among the three without asking for an order, since at(i) is the order
    // the records are stored in and not that of a tab.
    for (std::uint32_t i = 0; i < window.session().records().count(); ++i)
        EXPECT_TRUE(
            QStringList({QStringLiteral("Eriksen"), QStringLiteral("Ibsen"), QStringLiteral("Quincy")})
                .contains(QLatin1String(window.session().records().at(i).lastName())));
    EXPECT_TRUE(window.session().printList().empty());
    // The start of the date search is not a text in the window, so shownState could not tell if it
    // were left over.
    EXPECT_EQ(window.session().dateSearch().start, 0);
    EXPECT_TRUE(window.findChild<BookReportWindow*>()->report().contains(second.path()))
        << "an open report shows the books now open";

    // The dialogs are declared before the window, so they are destroyed after it and outlive the
    // window that was given them.
    ScriptedDialogs freshDialogs;
    MainWindow fresh(freshDialogs);
    ASSERT_TRUE(fresh.openFolder(second.path()));
    EXPECT_EQ(shownState(window), shownState(fresh));
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("error")), QStringList());
}

TEST(FolderWindow, WhenNeitherBookOfAFolderCanBeReadTheBooksOpenStay)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    // Puts one record on the print list, so that a failed opening that cleared the list would be
    // noticed.
    controlsOf(window).addToListButton->click();
    const QStringList before = shownState(window);
    const QString firstFolder = window.folder();

    // A folder made with std::nullopt holds no book 1, and no second book is given either.
    const BookFolder empty(std::nullopt);
    openThroughMenu(window, fixture.dialogs, empty.path());

    // Two entries are the folder dialog and one error box, so the missing book 2 gets no box of
    // its own. Stops here on any other count, since back() needs an entry.
    ASSERT_EQ(fixture.dialogs.shown.size(), 2u);
    const ScriptedDialogs::Shown& error = fixture.dialogs.shown.back();
    EXPECT_EQ(error.kind, QStringLiteral("error"));
    EXPECT_EQ(error.text, QStringLiteral("Unable to load Book 1, \"Velmoras.vlm\""));
    EXPECT_EQ(error.informativeText, empty.path() + QStringLiteral("/velmoras.vlm\nThere is no such file."));
    EXPECT_EQ(shownState(window), before);
    EXPECT_EQ(window.session().printList().size(), 1u);
    EXPECT_EQ(window.folder(), firstFolder);
    // A folder that could not be opened must not be offered again under Open Recent.
    EXPECT_FALSE(RecentFolders().folders().contains(empty.path()));
}

// Each row makes the books in a fresh folder and starts the window there.
TEST(FolderWindow, ErrorBoxesTellWhereTheyLookedAndWhy)
{
    // For a book, std::nullopt means that no file is made, while an empty QByteArray makes a file
    // of no bytes; the two must give different reasons in the box.
    struct Row {
        const char* name;
        std::optional<QByteArray> book1;
        std::optional<QByteArray> book2;
        std::function<void(const QString& folder)> makeMore;
        QStringList errors; // "text | informative text", the folder written as %1
    };
    const QString book1Error = QStringLiteral("Unable to load Book 1, \"Velmoras.vlm\" | %1/");
    const QString book2Error = QStringLiteral("Unable to load Book 2, \"Velmora2.vlm\" | %1/");
    // makeMore is called for every row, and calling an empty std::function throws, so rows with
    // nothing to add pass this instead.
    const auto none = [](const QString&) {};
    // One book in each row is good and the other is not. The good one is what lets the folder open
    // in spite of the error box.
    const Row rows[] = {
        {"book 1 missing",
         std::nullopt,
         smallBook2(),
         none,
         {book1Error + QStringLiteral("velmoras.vlm\nThere is no such file.")}},
        {"book 1 empty",
         QByteArray(),
         smallBook2(),
         none,
         {book1Error + QStringLiteral("velmoras.vlm\nIt holds no lines.")}},
        {"book 1 a folder",
         std::nullopt,
         smallBook2(),
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("velmoras.vlm")); },
         {book1Error + QStringLiteral("velmoras.vlm\nIt is a folder, not a file.")}},
        {"book 2 a pipe",
         smallBook1(),
         std::nullopt,
         [](const QString& folder) {
             // Opening a pipe for reading normally waits until someone writes to it, so if the
             // program opened this file before looking at its type, the test would hang rather
             // than fail. The row gives no book 2, which leaves the name free for the pipe.
             ASSERT_EQ(
                 ::mkfifo(QFile::encodeName(folder + QStringLiteral("/velmora2.vlm")).constData(), 0600), 0);
         },
         {book2Error + QStringLiteral("velmora2.vlm\nIt is not a regular file.")}},
        {"book 2 named in capitals and blank",
         smallBook1(),
         std::nullopt,
         [](const QString& folder) {
             // The box's first line writes the usual "Velmora2.vlm", while the path below it must
             // have the capitals the file has on disk.
             QFile file(folder + QStringLiteral("/VELMORA2.VLM"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             // The file has four bytes but only line breaks, and is reported in the same words as
             // an empty one.
             file.write("\r\n\r\n");
         },
         {book2Error + QStringLiteral("VELMORA2.VLM\nIt holds no lines.")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BookFolder folder(row.book1, row.book2);
        // Has to come before the window opens the folder, as some rows only get their odd file
        // here.
        row.makeMore(folder.path());
        ScriptedDialogs dialogs;
        MainWindow window(dialogs);
        // True even though one book failed: a single readable book is enough to open a folder.
        EXPECT_TRUE(window.openFolder(folder.path()));
        QStringList errors;
        for (const ScriptedDialogs::Shown& box : dialogs.shown)
            errors.append(box.kind + QStringLiteral(": ") + box.text + QStringLiteral(" | ") +
                          box.informativeText);
        QStringList expected;
        for (const QString& error : row.errors)
            expected.append(QStringLiteral("error: ") + error.arg(folder.path()));
        // The whole list is compared, kind included, so an extra box or one of another kind fails
        // as well as a wrong text.
        EXPECT_EQ(errors, expected);
    }
}

// Lines of bytes from a fixed sequence, none of them a line break: what a file of
// random bytes saved under a book's name holds: a blank or a comma every eighth byte
// or so makes some hundred fields a line. Each line starts with a letter, so that
// none is dropped as a blank line at the end.
QByteArray randomLines(int count)
{
    QByteArray bytes;
    // A fixed start value gives the same bytes in each run. It must not be zero, because the
    // shifts and exclusive-ors below would then give nothing but zeros.
    std::uint32_t state = 2463534242u;
    for (int line = 0; line < count; ++line) {
        bytes += 'x';
        for (int i = 0; i < 1000; ++i) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const char byte = static_cast<char>(state & 0xFF);
            // Bytes that would end a line become 'y', so the number of lines is exactly `count`:
            // each is 'x', 1000 bytes and a line feed, and 11 lines make 11022 bytes.
            bytes += byte == '\r' || byte == '\n' ? 'y' : byte;
        }
        bytes += '\n';
    }
    return bytes;
}

// An informative text may hold a line break of its own, as the one about the 100 GB book does, so
// one box can take up more than one line of the result.
QString boxesOf(const ScriptedDialogs& dialogs)
{
    QStringList boxes;
    for (const ScriptedDialogs::Shown& box : dialogs.shown)
        boxes.append(
            box.kind + QStringLiteral(": ") + box.text +
            (box.informativeText.isEmpty() ? QString() : QStringLiteral(" | ") + box.informativeText));
    return boxes.join(QLatin1Char('\n'));
}

// Books that are not what they seem, each opened from the File menu over the books
// open: either they open, or the books open before stay with their print list.
TEST(FolderWindow, BooksThatAreNotWhatTheySeemOpenOnlyAsTheBoxesSay)
{
    // 100 times 2^30 bytes, which the error box writes as "100 GB". The 64-bit type is needed
    // because the shift would overflow an int.
    constexpr qint64 kHundredGigabytes = qint64{100} << 30;
    // The NUL is added as a QByteArray of length one, since a plain C string would end at it.
    // Apart from that byte the line is a complete record, so the book is expected to have 3 + 1 =
    // 4.
    const QByteArray nulLine = "001,2,Cut" + QByteArray(1, '\0') +
                               "off,Ann,F,W,\"Amos Quincy\",\"Ida Kerr\",Harbor,"
                               "Sailor,June,3,1905,Harbor,\"\",\"\"\r\n";
    // A row with 0 records stands for a refused book, where the window must look as before. The
    // answers are used for the question boxes, and a row that should bring up no question leaves
    // them empty.
    struct Row {
        const char* name;
        std::function<void(const QString& folder)> makeBook1;
        std::deque<bool> answers;
        QString boxes;         // one a line, "kind: text | informative text", the folder as %1
        std::uint32_t records; // 0: the books open before stay
    };
    // Returns a function that keeps its own copy of the bytes, because it runs later, once the
    // row's folder exists. The QFile closes when that function ends, so the book is complete on
    // disk before the window reads it.
    const auto writeBook1 = [](QByteArray bytes) {
        return [bytes](const QString& folder) {
            QFile file(folder + QStringLiteral("/velmoras.vlm"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
    };
    const QString notARegister = QStringLiteral(
        "question: velmoras.vlm does not look like a birth register: 11 of its 11 lines are not records.");
    const Row rows[] = {
        {"a sparse book of 100 GB",
         [](const QString& folder) {
             // Sets the length without writing any data, so on a file system with sparse files the
             // book takes up hardly any space.
             QFile file(folder + QStringLiteral("/velmoras.vlm"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(kHundredGigabytes));
         },
         {},
         QStringLiteral("error: Unable to load Book 1, \"Velmoras.vlm\" | %1/velmoras.vlm\n"
                        "It is 100 GB, more than this program can read."),
         0},
        {"a NUL byte in a line", writeBook1(otherBook() + nulLine), {}, QString(), 4},
        {"random bytes, kept out",
         writeBook1(randomLines(11)),
         {false},
         notARegister + QStringLiteral(" | Open it anyway?"),
         0},
        {"random bytes, opened anyway",
         writeBook1(randomLines(11)),
         {true},
         notARegister + QStringLiteral(" | Open it anyway?"),
         11},
    };
    // The first row expects a refusal because of size, and the limit depends on the machine.
    // Stopping here keeps a machine with a higher limit from trying to read the whole file.
    ASSERT_LT(machineLoadLimits().largestFile, static_cast<std::uint64_t>(kHundredGigabytes))
        << "a machine of 300 GB reads the sparse book";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WindowFixture fixture;
        MainWindow& window = fixture.window();
        // One record on the print list lets the refused rows show that the list is kept too.
        controlsOf(window).addToListButton->click();
        const QStringList before = shownState(window);
        const QString firstFolder = window.folder();
        const BookFolder folder(std::nullopt);
        row.makeBook1(folder.path());

        fixture.dialogs.confirmAnswers = row.answers;
        fixture.dialogs.folderAnswers = {folder.path()};
        // Drops whatever was recorded while the fixture started, so that the first entry
        // afterwards is the folder dialog, which is then taken off.
        fixture.dialogs.shown.clear();
        action(window, "openFolderAction")->trigger();
        fixture.dialogs.shown.erase(fixture.dialogs.shown.begin()); // the folder dialog
        // Uses replace and not arg because some rows have no %1, which arg would warn about. It
        // changes the string in place, so it works on a copy of the row's text.
        EXPECT_EQ(boxesOf(fixture.dialogs), QString(row.boxes).replace(QStringLiteral("%1"), folder.path()));
        if (row.records == 0) {
            EXPECT_EQ(shownState(window), before);
            EXPECT_EQ(window.session().printList().size(), 1u);
            EXPECT_EQ(window.folder(), firstFolder);
            continue;
        }
        EXPECT_EQ(window.folder(), folder.path());
        EXPECT_EQ(window.session().records().count(), row.records);
    }
}

TEST(FolderWindow, ANulByteShowsAsTheReplacementCharacterAndTheBookReportListsItsLine)
{
    const BookFolder folder(
        otherBook() + "006,1,Cut" + QByteArray(1, '\0') +
        "off,Ann,F,W,\"Amos Quincy\",\"Ida Kerr\",Harbor,Sailor,June,3,1905,Harbor,\"\",\"\"\r\n" +
        otherBook());
    ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    ASSERT_TRUE(window.openFolder(folder.path()));
    EXPECT_EQ(window.session().records().count(), 7u) << "nothing after the NUL byte is lost";
    const WindowControls& ui = controlsOf(window);
    const QString shown = QStringLiteral("Cut\uFFFDoff");
    // The sort decides where the record stands, so the loop walks on until its name shows. It also
    // ends after the seventh record without a match, which is why the name is checked once more
    // below.
    for (std::int32_t i = 0; ui.lastNameValue->text() != shown && i < 7; ++i)
        window.showRecordAt(i);
    EXPECT_EQ(ui.lastNameValue->text(), shown);
    EXPECT_TRUE(window.clipboardText().contains(shown)) << "the copy shows what the window shows";
    action(window, "bookReportAction")->trigger();
    const QString report = window.findChild<BookReportWindow*>()->report();
    // The line breaks on both sides tie the count to a whole line, so "Lines: 70" would not pass.
    EXPECT_TRUE(report.contains(QStringLiteral("\nLines: 7\n"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\nLines with NUL bytes: 1\n  Line 4: 006,1,Cut\uFFFDoff,")))
        << report.toStdString();
}

// No line is lost without a word: a book with lines that are not records opens the
// report that counts and lists them, and none opens for a book without.
TEST(FolderWindow, ABookWithLinesThatAreNotRecordsOpensTheBookReport)
{
    struct Row {
        const char* name;
        QByteArray book;
        QString warning; // empty: no report opens
    };
    // In the second row the first two lines of the second copy start with a tab and its third does
    // not; all six are still records. In the third row the tab leads a line without fields, which
    // makes one bad line out of four.
    const Row rows[] = {
        {"every line a record, blank lines at the end", otherBook() + " \t\r\n\r\n", QString()},
        {"last lines led by tabs, records all the same",
         otherBook() + "\t" + otherBook().replace("\r\n004", "\r\n\t004"), QString()},
        {"a last line led by a tab that is no record", otherBook() + "\tsigned, the clerk\r\n",
         QStringLiteral("velmoras.vlm: 1 of its 4 lines is not a record.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BookFolder folder(row.book);
        ScriptedDialogs dialogs;
        MainWindow window(dialogs);
        ASSERT_TRUE(window.openFolder(folder.path()));
        EXPECT_TRUE(dialogs.shown.empty()) << "nothing to answer";
        const BookReportWindow* report = window.findChild<BookReportWindow*>();
        // Checks both directions: a warning needs a visible report, and a book without one must
        // leave the report closed or not made at all.
        EXPECT_EQ(report != nullptr && report->isVisible(), !row.warning.isEmpty());
        if (report) {
            EXPECT_TRUE(
                report->report().contains(QStringLiteral("\n\n") + row.warning + QStringLiteral("\n\n")))
                << report->report().toStdString();
        }
    }
}

// The same book, in UTF-8 and in UTF-16 either way round: the window shows, sorts,
// lists and copies the same, and the book report names the encoding.
TEST(FolderWindow, AUtf16BookBehavesAsTheSameBookInUtf8)
{
    // The literals are split after some escapes because a hex escape takes in every hex digit that
    // follows: in "\xB1ez" the e would become part of the number.
    const QByteArray utf8 =
        otherBook() + QByteArrayLiteral("006,1,N\xC3\xBA\xC3\xB1"
                                        "ez,Zo\xC3\xAB,F,W,\"Jos\xC3\xA9 N\xC3\xBA\xC3\xB1"
                                        "ez\",\"\xC3\x89"
                                        "lise Roux\","
                                        "Montr\xC3\xA9"
                                        "al,Tanneur,May,1,1906,Montr\xC3\xA9"
                                        "al,\"\",\"\"\r\n");
    // Builds the bytes by hand from each 16-bit unit, so the result does not depend on the byte
    // order of the machine: ú (U+00FA) becomes FA 00 in little-endian and 00 FA in big-endian
    // order.
    const auto utf16 = [&utf8](bool littleEndian, bool marked) {
        // The length is given, so the mark is exactly these two bytes; it is dropped again for the
        // unmarked books.
        QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE", 2) : QByteArray("\xFE\xFF", 2);
        if (!marked)
            bytes.clear();
        for (const QChar unit : QString::fromUtf8(utf8)) {
            const char high = static_cast<char>(unit.unicode() >> 8);
            const char low = static_cast<char>(unit.unicode() & 0xFF);
            // One of the two is wrapped in a QByteArray because adding two chars would add their
            // numbers instead of joining them.
            bytes += littleEndian ? QByteArray(1, low) + high : QByteArray(1, high) + low;
        }
        return bytes;
    };
    // Every tab's first record and its copy, with every choice box, in order.
    const auto everyTab = [](MainWindow& window) {
        // Choosing each tab makes the window sort by it, so equal lists mean that all the sort
        // orders agree between the two encodings, not just the one at start.
        const WindowControls& ui = controlsOf(window);
        QStringList seen;
        for (int tab = ui.sortTabs->count() - 1; tab >= 0; --tab) {
            ui.sortTabs->setCurrentIndex(tab);
            seen += shownState(window);
            seen.append(window.clipboardText());
        }
        return seen;
    };
    const BookFolder inUtf8(utf8);
    ScriptedDialogs utf8Dialogs;
    MainWindow utf8Window(utf8Dialogs);
    ASSERT_TRUE(utf8Window.openFolder(inUtf8.path()));
    const QStringList expected = everyTab(utf8Window);
    // Makes sure that the yardstick itself shows the accented name; otherwise two windows that
    // garbled it in the same way would count as equal.
    ASSERT_TRUE(expected.join(QString()).contains(QStringLiteral("N\u00FA\u00F1ez")));

    struct Row {
        const char* name;
        bool littleEndian;
        bool marked;
        QString encoding;
    };
    // The last two rows have no mark, so the byte order can only be told from the text itself, and
    // the report has to say that the mark is absent.
    const Row rows[] = {
        {"little-endian", true, true, QStringLiteral("UTF-16LE")},
        {"big-endian", false, true, QStringLiteral("UTF-16BE")},
        {"little-endian without a mark", true, false, QStringLiteral("UTF-16LE without byte-order mark")},
        {"big-endian without a mark", false, false, QStringLiteral("UTF-16BE without byte-order mark")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const BookFolder inUtf16(utf16(row.littleEndian, row.marked));
        ScriptedDialogs dialogs;
        MainWindow window(dialogs);
        ASSERT_TRUE(window.openFolder(inUtf16.path()));
        EXPECT_EQ(everyTab(window), expected);
        action(window, "bookReportAction")->trigger();
        // The line break at the end matters: without it "UTF-16LE" would also match "UTF-16LE
        // without byte-order mark".
        EXPECT_TRUE(window.findChild<BookReportWindow*>()->report().contains(
            QStringLiteral("\nEncoding: ") + row.encoding + QLatin1Char('\n')));
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

// The same random book that brings up a question when chosen from the File menu over open books.
// Here the window has no books yet and openFolder is called directly: a box only informs, no
// answer is prepared, and the book opens.
TEST(FolderWindow, AtStartUpABookUnlikeARegisterIsNamedAndOpens)
{
    const BookFolder folder(randomLines(11));
    ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    ASSERT_TRUE(window.openFolder(folder.path()));
    EXPECT_EQ(boxesOf(dialogs),
              QStringLiteral("information: velmoras.vlm does not look like a birth register: "
                             "11 of its 11 lines are not records."));
    EXPECT_EQ(window.session().records().count(), 11u);
}

TEST(FolderWindow, BookNamesAreFoundInAnyLetterCaseAndAllLowerCaseWins)
{
    const auto writeBook = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Made without books, so that the two names written below are the only ones in the folder.
    const BookFolder copied(std::nullopt);
    writeBook(copied.path() + QStringLiteral("/Velmoras.vlm"), smallBook1());
    writeBook(copied.path() + QStringLiteral("/VELMORA2.VLM"), smallBook2());
    ScriptedDialogs dialogs;
    MainWindow window(dialogs);
    ASSERT_TRUE(window.openFolder(copied.path()));
    // Both books were found by their odd spellings: 8 records are those of the two small books
    // together.
    EXPECT_EQ(window.session().records().count(), 8u);
    EXPECT_TRUE(dialogs.shown.empty());

    const BookFolder twoSpellings(smallBook1());
    // The two spellings hold books of different length, so the count tells which one was read: 4
    // for velmoras.vlm, 3 for this one. The file system must tell upper from lower case, or this
    // would write over the first file.
    writeBook(twoSpellings.path() + QStringLiteral("/VELMORAS.VLM"), otherBook());
    ASSERT_TRUE(window.openFolder(twoSpellings.path()));
    EXPECT_EQ(window.session().records().count(), 4u) << "velmoras.vlm, not VELMORAS.VLM";
}

TEST(FolderWindow, OpenRecentListsTheLastEightFoldersNewestFirst)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    // Owns the folders for the whole test, since a folder that went away early could no longer be
    // opened from the list. The pointers let the vector grow without moving a BookFolder.
    std::vector<std::unique_ptr<BookFolder>> folders;
    QStringList opened;
    // Nine folders are one more than the list holds, so the first of them, and the fixture's own
    // before it, must have dropped off the end.
    for (int i = 0; i < 9; ++i) {
        folders.push_back(std::make_unique<BookFolder>(
            QByteArray("001,1,Name" + QByteArray::number(i) +
                       ",Ann,F,W,---,---,Here,Farmer,May,1,1890,Here,\"\",\"\"\r\n")));
        ASSERT_TRUE(window.openFolder(folders.back()->path()));
        // Prepending keeps `opened` newest first, like the menu: opened[0] is the ninth folder and
        // opened[8] the first.
        opened.prepend(folders.back()->path());
    }
    const QStringList newestEight = opened.mid(0, RecentFolders::kMaximum);
    EXPECT_EQ(RecentFolders().folders(), newestEight);
    auto* recent = controlNamed<QMenu>(window, "recentMenu");
    QStringList listed;
    for (const QAction* entry : recent->actions())
        listed.append(entry->text());
    EXPECT_EQ(listed.size(), RecentFolders::kMaximum);
    // The ampersand makes the number the entry's access key, so the newest folder is reached with
    // 1 and the oldest with 8.
    EXPECT_EQ(listed.front(), QStringLiteral("&1 ") + opened[0]);
    EXPECT_EQ(listed.back(), QStringLiteral("&8 ") + opened[7]);

    // Choosing the fifth entry moves its folder to the front, so the places in the menu no longer
    // match those in `opened`. From here on, entries are looked up by path.
    recent->actions()[4]->trigger();
    EXPECT_EQ(window.folder(), opened[4]);
    EXPECT_EQ(RecentFolders().folders().front(), opened[4]);
    // The entry's data holds the bare path, while its text carries the number as well.
    EXPECT_EQ(recent->actions().front()->data().toString(), opened[4]);

    // A folder whose books have gone leaves the list when chosen, and the window as it was.
    const QString gone = opened[2];
    // Removes the folder itself, not just its book. It is not the one now open, so the window has
    // no reason to change.
    ASSERT_TRUE(QDir(gone).removeRecursively());
    const QStringList before = shownState(window);
    fixture.dialogs.shown.clear();
    for (QAction* entry : recent->actions()) {
        if (entry->data().toString() == gone) {
            entry->trigger();
            // Stops at once, because choosing the entry changes the menu, and the entries still to
            // come in this loop may be gone by then.
            break;
        }
    }
    EXPECT_EQ(
        fixture.dialogs.texts(QStringLiteral("information")),
        QStringList{QStringLiteral("\"%1\" no longer holds a book; it has been taken off the recent folders.")
                        .arg(gone)});
    EXPECT_FALSE(RecentFolders().folders().contains(gone));
    // The list shrinks to seven: the folders that had dropped off before do not come back to fill
    // the gap.
    EXPECT_EQ(recent->actions().size(), RecentFolders::kMaximum - 1);
    EXPECT_EQ(shownState(window), before);
    EXPECT_EQ(window.folder(), opened[4]);
    // Each folder made itself the current one in turn: they give it back newest first.
    while (!folders.empty())
        folders.pop_back();
}

TEST(FolderWindow, OpenRecentSaysOnceWhenItsSettingsCannotBeWritten)
{
    // Declared before the fixture, so that it is in force when the window starts and is taken down
    // only after the window has gone.
    const ScratchSettings settings;
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const QString firstFolder = window.folder();
    const BookFolder second(otherBook());
    fixture.dialogs.shown.clear();
    {
        // In force only within these braces. Both folders have their books on disk by now, so the
        // limit meets just what the window tries to write.
        const FileSizeLimit nothing(0);
        ASSERT_TRUE(window.openFolder(second.path()));
        // The second opening fails to write the settings as well but must stay silent, so exactly
        // one box is expected below.
        ASSERT_TRUE(window.openFolder(firstFolder));
    }
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("information")),
              QStringList{QStringLiteral("Open Recent cannot keep the folders you open: the settings file "
                                         "%1/quorvel-birth-records/birth-records.conf cannot be written; the "
                                         "settings of this run are not kept.")
                              .arg(settings.path())});
}

// A folder whose name was copied from an old disk: bytes that are no UTF-8.
TEST(FolderWindow, AFolderNamedInBytesThatAreNoUtf8OpensFromTheMenuAndTheRecentList)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const QString firstFolder = window.folder();
    const BookFolder parent(std::nullopt);
    // The byte E9 begins a three-byte sequence in UTF-8, and nothing follows it here, so the name
    // is not valid UTF-8. It is kept in a std::string and made with mkdir, so the byte reaches the
    // disk unchanged.
    const std::string oddBytes = toFileName(parent.path()) + "/caf\xE9";
    ASSERT_EQ(::mkdir(oddBytes.c_str(), 0700), 0);
    // The stream is a temporary that closes at the end of the statement, so the book is complete
    // before the window opens it.
    std::ofstream(oddBytes + "/velmoras.vlm", std::ios::binary) << otherBook().toStdString();
    // The path as the window handles it. It must lead back to the same bytes on disk, which the
    // opening below puts to the test.
    const QString odd = fromFileName(oddBytes);

    openThroughMenu(window, fixture.dialogs, odd);
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("error")), QStringList());
    EXPECT_EQ(window.folder(), odd);
    EXPECT_EQ(window.session().records().count(), 3u);

    auto* recent = controlNamed<QMenu>(window, "recentMenu");
    ASSERT_FALSE(recent->actions().isEmpty());
    // Only the menu text has the replacement character. Opening by that text would look for
    // another name, so the entry must keep the real path apart from what it shows.
    EXPECT_EQ(recent->actions().front()->text(),
              QStringLiteral("&1 ") + parent.path() + QStringLiteral("/caf\uFFFD"))
        << "shown with the replacement character";
    // Opening the first folder again puts it at the top of the list and the odd one second, which
    // is why entry 1 is chosen next.
    ASSERT_TRUE(window.openFolder(firstFolder));
    recent->actions()[1]->trigger();
    EXPECT_EQ(window.folder(), odd);
    EXPECT_EQ(window.session().records().count(), 3u);
    std::filesystem::remove_all(oddBytes); // the parent's QTemporaryDir cannot, by its name
}

TEST(FolderWindow, TheFileMenuComesFirstWithItsEntriesAndKeys)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const QList<QAction*> menus = window.menuBar()->actions();
    const auto* fileMenu = controlNamed<QMenu>(window, "fileMenu");
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_EQ(menus.front(), fileMenu->menuAction()) << "File comes before Edit";
    // indexOf gives -1 for a menu that is not in the bar. For Edit that fails this comparison;
    // File has already been checked as the front entry.
    EXPECT_LT(menus.indexOf(fileMenu->menuAction()),
              menus.indexOf(controlsOf(window).editMenu->menuAction()));
    EXPECT_EQ(fileMenu->title(), QStringLiteral("&File"));
    QStringList entries;
    for (const QAction* entry : fileMenu->actions()) {
        // An action without a shortcut adds an empty string after the blank, which is why several
        // of the expected entries end in a blank.
        if (!entry->isSeparator())
            entries.append(entry->text() + QLatin1Char(' ') + entry->shortcut().toString());
    }
    // The extra parentheses keep the macro from taking the commas between the braces as separators
    // of its own arguments.
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("&Open Folder\u2026 Ctrl+O"), QStringLiteral("Open &Recent "),
                           QStringLiteral("Register &Details\u2026 "), QStringLiteral("&Print\u2026 Ctrl+P"),
                           QStringLiteral("Print Lis&t\u2026 Ctrl+Shift+P"),
                           QStringLiteral("Print Pre&view\u2026 "),
                           QStringLiteral("Print &List Preview\u2026 "), QStringLiteral("&Export\u2026 "),
                           QStringLiteral("&Book Report\u2026 "), QStringLiteral("&Quit Ctrl+Q")}));
}

TEST(FolderWindow, OpenFolderCancelledChangesNothing)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const QStringList before = shownState(window);
    // An answer of std::nullopt stands for a dialog closed without a choice.
    fixture.dialogs.folderAnswers = {std::nullopt};
    // Goes through the keyboard and not the action, so the shortcut is tested along with the
    // cancelling.
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("folder")).size(), 1) << "Ctrl+O asks for a folder";
    EXPECT_EQ(shownState(window), before);
}

TEST(FolderWindow, QuitClosesTheWindowAndReleasesTheRecords)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    // Puts a record on the print list first, so that the empty list after quitting means
    // something.
    controlsOf(window).addToListButton->click();
    action(window, "quitAction")->trigger();
    EXPECT_FALSE(window.isVisible());
    // Quitting closes the window but does not destroy it: the fixture still has it, so its session
    // can be read here.
    EXPECT_EQ(window.session().records().count(), 0u);
    EXPECT_TRUE(window.session().printList().empty());
}

} // namespace
} // namespace birth::testing
