// The books are only ever read: a whole session on the sample books leaves their
// bytes, their times and their folder exactly as they were.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <sys/stat.h>

#include "WindowFixture.h"

namespace birth::testing {
namespace {

namespace fs = std::filesystem;

// Joins whole seconds and the nanosecond rest into one integer, so two times compare exactly: 2 s
// and 5 ns give 2000000005.
std::int64_t nanoseconds(const timespec& time)
{
    // Widening tv_sec first keeps the multiplication in 64 bits even where time_t is narrower.
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

// Everything a write, a truncation, a rename or a change of mode would show.
struct EntryState {
    // Stays empty for the folder itself, since only regular files are read.
    std::string bytes;
    fs::file_time_type lastWrite;
    std::int64_t modified = 0; // st_mtim
    std::int64_t changed = 0;  // st_ctim: any write or change of mode, also one undone later
    // Shows a file replaced by another of the same name, even if bytes and times were copied over.
    ino_t inode = 0;
};

// Reading the file here may move its access time, which is deliberately not among the recorded
// fields.
EntryState stateOf(const fs::path& path)
{
    EntryState state;
    if (fs::is_regular_file(path)) {
        std::ifstream file(path, std::ios::binary);
        state.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    state.lastWrite = fs::last_write_time(path);
    struct stat status {};
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
    // return one. If stat fails, the zeroed status is recorded and the test is already marked as
    // failed.
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    state.modified = nanoseconds(status.st_mtim);
    state.changed = nanoseconds(status.st_ctim);
    state.inode = status.st_ino;
    return state;
}

// The folder itself (its times change whenever a file comes or goes) and every entry in it.
std::map<std::string, EntryState> folderState(const fs::path& folder)
{
    // The "." key cannot clash with an entry, as directory_iterator skips dot and dot-dot. The
    // iterator does not descend, so a subfolder would be recorded by its own times and inode only.
    std::map<std::string, EntryState> states{{".", stateOf(folder)}};
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        states.emplace(entry.path().filename().string(), stateOf(entry.path()));
    return states;
}

void expectUnchanged(const std::map<std::string, EntryState>& before,
                     const std::map<std::string, EntryState>& after)
{
    // Both maps are sorted by name, so the lists compare equal whatever order the file system
    // returned the entries in.
    std::vector<std::string> namesBefore, namesAfter;
    for (const auto& entry : before)
        namesBefore.push_back(entry.first);
    for (const auto& entry : after)
        namesAfter.push_back(entry.first);
    // Must come before the loop: it leaves the function on a mismatch, and at() below would throw
    // for a name that has gone.
    ASSERT_EQ(namesAfter, namesBefore) << "no file comes or goes";
    for (const auto& [name, was] : before) {
        const EntryState& is = after.at(name);
        // Compared inside EXPECT_TRUE so that a failure prints the entry's name and not the whole
        // contents of a book.
        EXPECT_TRUE(is.bytes == was.bytes) << name << ": bytes";
        EXPECT_TRUE(is.lastWrite == was.lastWrite) << name << ": last_write_time";
        EXPECT_EQ(is.modified, was.modified) << name << ": st_mtim";
        EXPECT_EQ(is.changed, was.changed) << name << ": st_ctim";
        EXPECT_EQ(is.inode, was.inode) << name << ": inode";
    }
}

// Every move, by button and by key, a jump-count change and a few letters.
void browse(MainWindow& window, ScriptedDialogs& dialogs)
{
    const WindowControls& ui = controlsOf(window);
    for (QToolButton* button : {ui.lastButton, ui.previousButton, ui.jumpBackButton, ui.firstButton,
                                ui.nextButton, ui.jumpForwardButton})
        QTest::mouseClick(button, Qt::LeftButton);
    for (const Qt::Key key :
         {Qt::Key_End, Qt::Key_Left, Qt::Key_Up, Qt::Key_Home, Qt::Key_Right, Qt::Key_Down}) {
        QTest::keyClick(&window, key);
        QTest::keyClick(&window, key, Qt::ControlModifier);
    }
    // The answer has to be in place before the right click, because the click is handled at once
    // and the jump count is checked straight after it.
    dialogs.inputAnswers = {QStringLiteral("25")};
    QTest::mouseClick(ui.jumpForwardButton, Qt::RightButton);
    EXPECT_EQ(ui.navigationBar->jumpCount(), 25);
    for (const char letter : {'A', 'M', 'Z'}) {
        // Buttons are indexed from 'A', so 'M' is at 12 and 'Z' at 25.
        QToolButton* button = ui.letterButtons[static_cast<std::size_t>(letter - 'A')];
        if (button->isEnabled())
            QTest::mouseClick(button, Qt::LeftButton);
    }
}

// Every search, including one page out of range and one date that is not valid.
void search(MainWindow& window)
{
    const WindowControls& ui = controlsOf(window);
    ui.bookBox->setCurrentIndex(1);
    ui.pageBox->setCurrentIndex(ui.pageBox->count() - 1);
    ui.goButton->click();
    // Page 0 gives the first of the two errors the test expects.
    ui.pageBox->setEditText(QStringLiteral("0"));
    ui.goButton->click();
    for (const auto& [box, button] :
         {std::pair{ui.fatherBox, ui.findFatherButton}, std::pair{ui.motherBox, ui.findMotherButton},
          std::pair{ui.birthPlaceBox, ui.findBirthPlaceButton},
          std::pair{ui.residenceBox, ui.findResidenceButton}}) {
        // The middle entry is a valid index in any box that is not empty: 5 entries give index 2,
        // and 1 entry gives 0.
        box->setCurrentIndex(box->count() / 2);
        button->click();
    }
    ui.findDateButton->click();
    ui.findDateButton->click();
    // Index 3 is March, as the expected error text shows, so index 0 is not a month.
    ui.monthBox->setCurrentIndex(3);
    ui.yearBox->setCurrentIndex(1);
    ui.findDateButton->click();
    // Day 32 makes the date invalid and gives the second expected error. It has to follow the page
    // error, since the test compares the messages in order.
    ui.dayBox->setEditText(QStringLiteral("32"));
    ui.findDateButton->click();
    ui.newSearchButton->click();
}

TEST(NothingWritten, AWholeSessionLeavesTheBooksAndTheirFolderAsTheyWere)
{
    const BookFolder folder = BookFolder::withSampleBooks();
    const fs::path books = folder.path().toStdString();
    // Times well in the past, so that a write now could not leave them as they were.
    const fs::file_time_type past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 3);
    for (const char* name : {"velmoras.vlm", "velmora2.vlm"}) {
        ASSERT_TRUE(fs::is_regular_file(books / name)) << name;
        // Setting the time also updates st_ctim, so this must be done before the first snapshot is
        // taken.
        fs::last_write_time(books / name, past);
    }
    const std::map<std::string, EntryState> before = folderState(books);

    // The PDFs go to a folder of their own, because a new file among the books would fail the
    // comparison of names.
    QTemporaryDir printed;
    const QString recordPdf = printed.filePath(QStringLiteral("record.pdf"));
    const QString listPdf = printed.filePath(QStringLiteral("list.pdf"));
    {
        // Declared before the window, so it is destroyed after the window that was built on it.
        ScriptedDialogs dialogs;
        MainWindow window(dialogs);
        ASSERT_TRUE(window.openFolder(folder.path()));
        window.show();
        QApplication::processEvents();

        browse(window, dialogs);
        // Tab 0 comes last because QTabWidget signals only a real change of tab, and this also
        // leaves the first tab showing for the searches.
        for (const int tab : {1, 2, 3, 4, 5, 6, 0})
            controlsOf(window).sortTabs->setCurrentIndex(tab);
        search(window);

        // One path for each of the two prints, in the order they happen: the record, then the
        // list.
        dialogs.printAnswers = {recordPdf, listPdf};
        controlsOf(window).printButton->click();
        controlsOf(window).addToListButton->click();
        controlsOf(window).nextButton->click();
        controlsOf(window).addToListButton->click();
        controlsOf(window).printListButton->click();
        controlsOf(window).copyAction->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), window.clipboardText());
        controlsOf(window).aboutAction->trigger();

        // Comparing the whole list also proves that no other step of the session reported an
        // error. The year is read from index 1, the entry chosen in the search.
        EXPECT_EQ(dialogs.texts(QStringLiteral("error")),
                  (QStringList{QStringLiteral("Number out of page range"),
                               QStringLiteral("Date \"March 32, %1\" is not valid.  Please check it.")
                                   .arg(controlsOf(window).yearBox->itemText(1))}));
        EXPECT_EQ(dialogs.texts(QStringLiteral("print")).size(), 2);
        EXPECT_EQ(dialogs.texts(QStringLiteral("modal")).size(), 1);
        window.close();
    }

    for (const QString& pdf : {recordPdf, listPdf})
        EXPECT_GT(QFileInfo(pdf).size(), 0) << pdf.toStdString();
    // entryList sorts by name, so list.pdf comes first although it is printed second. Hidden files
    // are included so that a leftover one would show.
    EXPECT_EQ(QDir(printed.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("list.pdf"), QStringLiteral("record.pdf")}));
    // Taken after the block above has destroyed the window, so a write made while closing would be
    // caught too.
    expectUnchanged(before, folderState(books));
}

} // namespace
} // namespace birth::testing
