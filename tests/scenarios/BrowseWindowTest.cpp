// The navigation and search handlers seen through the main window: keys, buttons,
// the jump-count dialog, the letter strip, the field searches and the date search,
// and input that comes while a sort or a search works.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "core/records/Records.h"

namespace birth::testing {
namespace {

// The fixture's eight records in name order: [Adams, Brown, de Witt, Olsen, Smith and
// smith (in either order), Young, Zeller.
constexpr int kLastIndex = 7;

// The index counts from 0 and the shown number from 1, both padded to six places: index 4 gives
// "Record #      5 of      8".
QString counter(int index)
{
    return QStringLiteral("Record # %1 of %2").arg(index + 1, 6).arg(kLastIndex + 1, 6);
}

// Reads the name from the session's records in their current order and not from a label, so that a
// test can compare the two.
QString lastNameAt(const MainWindow& window, int index)
{
    return QString::fromLatin1(window.session().records().at(static_cast<std::uint32_t>(index)).lastName());
}

// Picks the entry showing `text` when there is one, else types it over the box.
void choose(QComboBox* box, const QString& text)
{
    // The match heeds case, so "MARCH" is not taken for the entry "March" and is typed instead.
    // Typing leaves the selected entry as it was, and tests use this to make the text and the
    // selection disagree.
    const int entry = box->findText(text, Qt::MatchExactly);
    if (entry >= 0)
        box->setCurrentIndex(entry);
    else
        box->setEditText(text);
}

// Each box goes through choose(), so one call may pick some parts from the lists and type the
// others.
void chooseDate(MainWindow& window, const QString& month, const QString& day, const QString& year)
{
    const WindowControls& ui = controlsOf(window);
    choose(ui.monthBox, month);
    choose(ui.dayBox, day);
    choose(ui.yearBox, year);
}

// The three boxes, the button's caption and where the next search starts.
std::string dateSearchOf(const MainWindow& window)
{
    // Folds the whole state into one text such as "March|7|1896|Find next|2", so that a single
    // comparison shows whether anything about the date search changed.
    const WindowControls& ui = controlsOf(window);
    return QStringList{ui.monthBox->currentText(), ui.dayBox->currentText(), ui.yearBox->currentText(),
                       ui.findDateButton->text(), QString::number(window.session().dateSearch().start)}
        .join(QLatin1Char('|'))
        .toStdString();
}

// What the window shows after a reset: all boxes back on "Any", the caption back to "Find" and the
// next search starting at record 0.
const std::string kFreshDateSearch = "Any|Any|Any|Find|0";

// A search under way with non-"Any" boxes; the year is typed over the selected "Any",
// so that a reset has to replace the text, not only the selection.
std::string continueDateSearch(MainWindow& window)
{
    const WindowControls& ui = controlsOf(window);
    // With "Any" in all boxes, the two clicks find records 0 and 1, which leaves the start at 2.
    // This holds only if the search stood at record 0 before the call, so a loop may call this
    // again only after the search was reset.
    chooseDate(window, QStringLiteral("Any"), QStringLiteral("Any"), QStringLiteral("Any"));
    ui.findDateButton->click();
    ui.findDateButton->click();
    // Changing the boxes after the clicks must not restart the search: the caption stays "Find
    // next" and the start stays 2.
    choose(ui.monthBox, QStringLiteral("March"));
    choose(ui.dayBox, QStringLiteral("7"));
    ui.yearBox->setCurrentIndex(0);
    ui.yearBox->setEditText(QStringLiteral("1896"));
    const std::string underWay = "March|7|1896|Find next|2";
    // Checks the setup itself, because a later test for a reset or for an unchanged search would
    // prove nothing if no search were under way.
    EXPECT_EQ(dateSearchOf(window), underWay);
    return underWay;
}

// Gives the boxes in the order they appeared, one to a line, and an empty text when none did.
// Comparing the whole text also catches a box too many or in the wrong order.
std::string boxesShown(const ScriptedDialogs& dialogs)
{
    QStringList lines;
    for (const ScriptedDialogs::Shown& box : dialogs.shown)
        lines.append(box.kind + QStringLiteral(": ") + box.text);
    return lines.join(QLatin1Char('\n')).toStdString();
}

TEST(BrowseWindow, NavigationKeysMoveRecordsWhileAComboBoxHasTheFocus)
{
    struct KeyCase {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected; // from index 4, with a jump count of 3
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // The jump rows start at 4 with a count of 3, so they end at 4 + 3 = 7, the last index, and 4
    // - 3 = 1.
    const KeyCase cases[] = {
        {"Right is Next", Qt::Key_Right, none, 5},
        {"Down is Next", Qt::Key_Down, none, 5},
        {"Left is Previous", Qt::Key_Left, none, 3},
        {"Up is Previous", Qt::Key_Up, none, 3},
        {"Home is First", Qt::Key_Home, none, 0},
        {"End is Last", Qt::Key_End, none, kLastIndex},
        {"Ctrl+Right jumps forward, clamped", Qt::Key_Right, ctrl, kLastIndex},
        {"Ctrl+Down jumps forward, clamped", Qt::Key_Down, ctrl, kLastIndex},
        {"Ctrl+Left jumps back", Qt::Key_Left, ctrl, 1},
        {"Ctrl+Up jumps back", Qt::Key_Up, ctrl, 1},
        {"Ctrl+Home is Home", Qt::Key_Home, ctrl, 0},
        {"Ctrl+End is End", Qt::Key_End, ctrl, kLastIndex},
        {"Shift is not looked at", Qt::Key_Right, Qt::ShiftModifier, 5},
        {"Ctrl+Shift+Left jumps back", Qt::Key_Left, ctrl | Qt::ShiftModifier, 1},
        {"Alt is not looked at", Qt::Key_Up, Qt::AltModifier, 3},
    };

    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    // The father box can take the focus only while its tab page is visible. The rows compare
    // positions and not names, so the order this tab gives the records does not matter here.
    ui.sortTabs->setCurrentWidget(ui.fatherTab);
    // Set directly, since the dialog would refuse a count below 10; a small count lets a jump back
    // from 4 end at 1 and not at the first record.
    ui.navigationBar->setJumpCount(3);
    window.activateWindow();
    // A widget has the keyboard focus only in the active window, so the window is made active
    // before the box asks for the focus.
    QApplication::setActiveWindow(&window);
    ui.fatherBox->setFocus();
    // Without the focus in the box the keys would go elsewhere, and the rows could pass without
    // showing that the window takes them ahead of the box.
    ASSERT_TRUE(ui.fatherBox->hasFocus());
    QLineEdit* edit = ui.fatherBox->lineEdit();
    const QString father = ui.fatherBox->currentText();

    for (const KeyCase& row : cases) {
        window.showRecordAt(4);
        // The cursor is a probe: Left, Right, Home or End reaching the edit would move it away
        // from 2, while Up or Down reaching the box could change its text.
        edit->setCursorPosition(2);
        QTest::keyClick(QApplication::focusWidget(), row.key, row.modifiers);
        EXPECT_EQ(window.session().position(), row.expected) << row.name;
        EXPECT_EQ(ui.recordCounter->text(), counter(row.expected)) << row.name;
        EXPECT_EQ(ui.fatherBox->currentText(), father) << row.name;
        EXPECT_EQ(edit->cursorPosition(), 2) << row.name << ": the box never saw the key";
        // Shift+Right would select a character if the edit received it, so this check belongs to
        // the Shift rows above all.
        EXPECT_FALSE(edit->hasSelectedText()) << row.name;
    }

    window.showRecordAt(4);
    // The counterpart of the rows: a letter is no navigation key, so it must go into the box and
    // leave the record at 4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    EXPECT_NE(ui.fatherBox->currentText(), father) << "other keys still reach the box";
    EXPECT_EQ(window.session().position(), 4);
}

TEST(BrowseWindow, EveryMoveClampsReshowsTheRecordAndRestartsTheDateSearch)
{
    struct MoveCase {
        const char* name;
        // A pointer to a member lets the table name a button before the window exists; each row
        // applies it to the controls later with ui.*row.button.
        QToolButton* WindowControls::*button;
        int jumpCount;
        int start;
        int expected;
    };
    // The clamped jumps would leave the list otherwise: 4 - 10 stops at 0 and 5 + 10 stops at 7.
    // The moves that stay put are listed too, because they must still show the record again and
    // restart the date search.
    const MoveCase cases[] = {
        {"First", &WindowControls::firstButton, 10, 4, 0},
        {"First on the first record", &WindowControls::firstButton, 10, 0, 0},
        {"Previous", &WindowControls::previousButton, 10, 4, 3},
        {"Previous on the first record stays", &WindowControls::previousButton, 10, 0, 0},
        {"Next", &WindowControls::nextButton, 10, 4, 5},
        {"Next on the last record stays", &WindowControls::nextButton, 10, kLastIndex, kLastIndex},
        {"Last", &WindowControls::lastButton, 10, 2, kLastIndex},
        {"Last on the last record stays", &WindowControls::lastButton, 10, kLastIndex, kLastIndex},
        {"Jump back by the count", &WindowControls::jumpBackButton, 3, 6, 3},
        {"Jump back clamps at the first", &WindowControls::jumpBackButton, 10, 4, 0},
        {"Jump forward by the count", &WindowControls::jumpForwardButton, 3, 1, 4},
        {"Jump forward clamps at the last", &WindowControls::jumpForwardButton, 10, kLastIndex - 2,
         kLastIndex},
    };

    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    for (const MoveCase& row : cases) {
        ui.navigationBar->setJumpCount(row.jumpCount);
        // Has to come before showRecordAt(), because its two finds move the shown record. The move
        // of the row before has reset the search, so each pass starts from record 0 again.
        continueDateSearch(window);
        window.showRecordAt(row.start);
        // Clears the shown fields, so that the name check below passes only if the click fills
        // them again. This matters most in rows such as First on the first record, where the
        // position alone would not tell whether anything happened.
        ui.clearShownRecord();
        QTest::mouseClick(ui.*row.button, Qt::LeftButton);
        EXPECT_EQ(window.session().position(), row.expected) << row.name;
        // Compares addresses, so the shown record must be the very one the list holds at that
        // position and not another with equal fields.
        EXPECT_EQ(&window.session().shownRecord(),
                  window.session().records().ref(static_cast<std::uint32_t>(row.expected)))
            << row.name;
        EXPECT_EQ(ui.recordCounter->text(), counter(row.expected)) << row.name;
        EXPECT_EQ(ui.lastNameValue->text(), lastNameAt(window, row.expected)) << row.name;
        // showRecordAt() leaves a date search alone, as the page search test relies on, so the
        // reset seen here comes from the button.
        EXPECT_EQ(dateSearchOf(window), kFreshDateSearch) << row.name;
    }
    // The list of shown boxes is not cleared between rows, so this one check covers all the clicks
    // above.
    EXPECT_EQ(boxesShown(fixture.dialogs), "") << "a left click on a jump button opens no dialog";
}

TEST(BrowseWindow, RightClickOnAJumpButtonAsksForTheCountWithoutJumping)
{
    // An input box is recorded as its text parts and the offered value, joined by bars. The 10 at
    // the end is the count the box starts with.
    const std::string askTen = "input: Current Jump Count is 10 | Must be a number between 10 && 200 | 10";
    const std::string reenter = "confirm: Must be a number between 10 && 200, please reenter";
    const QString cancel; // a null text leaves the input box by Cancel
    struct DialogCase {
        const char* name;
        QToolButton* WindowControls::*button;
        // Answers to the input boxes in the order they are asked; a row with two entries expects
        // the box to come up twice.
        std::vector<QString> inputs;
        std::vector<bool> confirms;
        std::string boxes;
        int jumpCount;
    };
    // The rejected values lie just outside the range, 9 below 10 and 201 above 200, while 200
    // itself is accepted. "2x5" becomes 25 because the letter is dropped before the number is
    // read.
    const DialogCase cases[] = {
        {"25 accepted", &WindowControls::jumpForwardButton, {QStringLiteral("25")}, {}, askTen, 25},
        {"stray characters dropped, on the back button",
         &WindowControls::jumpBackButton,
         {QStringLiteral("2x5")},
         {},
         askTen,
         25},
        {"Cancel keeps the count", &WindowControls::jumpForwardButton, {cancel}, {}, askTen, 10},
        {"9 rejected, OK asks again with the old count, then Cancel",
         &WindowControls::jumpForwardButton,
         {QStringLiteral("9"), cancel},
         {true},
         askTen + "\n" + reenter + "\n" + askTen,
         10},
        {"9 rejected, Cancel on the error box stops",
         &WindowControls::jumpBackButton,
         {QStringLiteral("9")},
         {false},
         askTen + "\n" + reenter,
         10},
        {"201 rejected, then 200 accepted",
         &WindowControls::jumpForwardButton,
         {QStringLiteral("201"), QStringLiteral("200")},
         {true},
         askTen + "\n" + reenter + "\n" + askTen,
         200},
    };

    for (const DialogCase& row : cases) {
        // Each row needs a window of its own: an accepted count stays set, and all rows expect the
        // first box to offer 10.
        WindowFixture fixture;
        MainWindow& window = fixture.window();
        const WindowControls& ui = controlsOf(window);
        // The answers must be in place before the click, because the boxes are asked and answered
        // while the click is being handled.
        fixture.dialogs.inputAnswers.assign(row.inputs.begin(), row.inputs.end());
        fixture.dialogs.confirmAnswers.assign(row.confirms.begin(), row.confirms.end());
        window.showRecordAt(3);
        QTest::mouseClick(ui.*row.button, Qt::RightButton);
        EXPECT_EQ(boxesShown(fixture.dialogs), row.boxes) << row.name;
        EXPECT_EQ(ui.navigationBar->jumpCount(), row.jumpCount) << row.name;
        EXPECT_EQ(window.session().position(), 3) << row.name << ": a right click does not jump";
        // Leftover answers would mean that a box the row expects was never asked.
        EXPECT_TRUE(fixture.dialogs.inputAnswers.empty()) << row.name;
        EXPECT_TRUE(fixture.dialogs.confirmAnswers.empty()) << row.name;
    }

    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    fixture.dialogs.inputAnswers = {QStringLiteral("25")};
    // Both jump buttons share one count, so a change made on the forward button must also appear
    // in the tooltip of the back button.
    QTest::mouseClick(ui.jumpForwardButton, Qt::RightButton);
    EXPECT_EQ(ui.jumpForwardButton->toolTip(),
              QStringLiteral("Jump forward 25 birth records.  Right click button to change."));
    EXPECT_EQ(ui.jumpBackButton->toolTip(),
              QStringLiteral("Jump back 25 birth records.  Right click button to change."));
    QTest::mouseClick(ui.jumpForwardButton, Qt::LeftButton);
    EXPECT_EQ(window.session().position(), kLastIndex) << "the new count is used at once";
}

TEST(BrowseWindow, LetterStripLeadsToTheFirstNameUnderEachLetter)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    // The bracket of [Adams is passed over, which puts the name under A. D is not in the list
    // although de Witt is among the records, so its button is expected to be disabled.
    const QString used = QStringLiteral("ABOSYZ");
    for (int i = 0; i < 26; ++i) {
        const QToolButton* button = ui.letterButtons[static_cast<std::size_t>(i)];
        const QString letter(QLatin1Char(static_cast<char>('A' + i)));
        // Ends the test on a missing button, since the lines below use the pointer.
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->parentWidget(), ui.letterStrip) << i;
        EXPECT_EQ(button->text(), letter);
        EXPECT_EQ(button->isEnabled(), used.contains(letter)) << letter.toStdString();
        // The two hints end in a different number of blanks, one for a used letter and two for an
        // unused one, and the comparison is exact.
        const QString hint =
            used.contains(letter)
                ? QStringLiteral("Jumps to first name beginning with the letter \"%1\" ").arg(letter)
                : QStringLiteral("No names begin with the letter \"%1\"  ").arg(letter);
        EXPECT_EQ(button->toolTip(), hint) << letter.toStdString();
    }

    struct LetterCase {
        const char* name;
        char letter;
        int start;
        QString lastName;
    };
    // Smith and smith may stand in either order, so the S row takes its name from index 4, the
    // first of the two places. The table is therefore built after the window is there.
    const LetterCase cases[] = {
        {"[Adams falls under A", 'A', 5, QStringLiteral("[Adams")},
        {"the letter of the shown record leads to itself", 'A', 0, QStringLiteral("[Adams")},
        {"B", 'B', 0, QStringLiteral("Brown")},
        {"S leads to the first of Smith and smith", 'S', 0, lastNameAt(window, 4)},
        {"Z leads to the last record", 'Z', 2, QStringLiteral("Zeller")},
    };
    for (const LetterCase& row : cases) {
        continueDateSearch(window);
        window.showRecordAt(row.start);
        ui.clearShownRecord();
        // The buttons stand in alphabetical order, so the distance from 'A' is the index: 'S'
        // gives 18.
        QTest::mouseClick(ui.letterButtons[static_cast<std::size_t>(row.letter - 'A')], Qt::LeftButton);
        EXPECT_EQ(ui.lastNameValue->text(), row.lastName) << row.name;
        // Checks the session beside the label, because a label alone could show the right name
        // while the position points to another record.
        EXPECT_EQ(lastNameAt(window, window.session().position()), row.lastName) << row.name;
        EXPECT_EQ(ui.recordCounter->text(), counter(window.session().position())) << row.name;
        EXPECT_EQ(dateSearchOf(window), kFreshDateSearch) << row.name;
    }
}

TEST(BrowseWindow, LetterStripIsCentredOnTheNameTab)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    const int width = ui.letterButtons[0]->width();
    // The division drops the remainder: a tab 800 wide gives (800 - 20) / 26 = 30 for each button.
    EXPECT_EQ(width, (ui.nameTab->width() - 20) / 26);
    for (int i = 0; i < 26; ++i) {
        const QToolButton* button = ui.letterButtons[static_cast<std::size_t>(i)];
        // The buttons touch each other and start 3 pixels in from the left and top. With a width
        // of 30, the last one starts at 753 and ends where 3 pixels of the strip are left.
        EXPECT_EQ(button->geometry(), QRect(3 + i * width, 3, width, ui.letterButtons[0]->height())) << i;
    }
    EXPECT_EQ(ui.letterStrip->width(), 26 * width + 6);
    // For a tab 800 wide the strip takes 26 * 30 + 6 = 786 pixels and stands at (800 - 786) / 2 =
    // 7.
    EXPECT_EQ(ui.letterStrip->x(), (ui.nameTab->width() - ui.letterStrip->width()) / 2);
}

TEST(BrowseWindow, GoFindsTheFirstRecordOfABookPageOrReportsAPageOutOfRange)
{
    struct GoCase {
        const char* name;
        QString book;
        QString page;
        QString lastName; // empty: the shown record stays
        bool outOfRange;
    };
    // A page in range that the book lacks, or an unknown book, gives no message; only a page
    // number outside the range does. "1011" is read by its last three digits as 11, which is too
    // high, and " 1" does not match book 1 because the blank counts.
    const GoCase cases[] = {
        {"book 2, page 3", QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("smith"), false},
        {"book 1, page 002 typed", QStringLiteral("1"), QStringLiteral("002"), QStringLiteral("Brown"),
         false},
        {"a page the book does not have", QStringLiteral("1"), QStringLiteral("3"), {}, false},
        {"book ' 1' finds nothing", QStringLiteral(" 1"), QStringLiteral("1"), {}, false},
        {"book '3' finds nothing", QStringLiteral("3"), QStringLiteral("1"), {}, false},
        {"page 0", QStringLiteral("1"), QStringLiteral("0"), {}, true},
        {"page abc", QStringLiteral("1"), QStringLiteral("abc"), {}, true},
        {"empty page", QStringLiteral("1"), QString(), {}, true},
        {"page above the last entry", QStringLiteral("2"), QStringLiteral("11"), {}, true},
        {"only the last three digits count", QStringLiteral("2"), QStringLiteral("1011"), {}, true},
    };

    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    // Puts a date search under way and keeps its state, so that the end of the test can tell
    // whether any row disturbed it.
    const std::string dateSearch = continueDateSearch(window);
    for (const GoCase& row : cases) {
        fixture.dialogs.shown.clear();
        window.showRecordAt(3); // Olsen, book 2 page 010
        choose(ui.bookBox, row.book);
        // Typed even when the list has such a page, so the search has to go by the text and not by
        // the selected entry.
        ui.pageBox->setEditText(row.page);
        QTest::mouseClick(ui.goButton, Qt::LeftButton);
        const QString expectedName = row.lastName.isEmpty() ? QStringLiteral("Olsen") : row.lastName;
        EXPECT_EQ(ui.lastNameValue->text(), expectedName) << row.name;
        EXPECT_EQ(lastNameAt(window, window.session().position()), expectedName) << row.name;
        EXPECT_EQ(boxesShown(fixture.dialogs), row.outOfRange ? "error: Number out of page range" : "")
            << row.name;
        // After a rejected page the box must hold 010 again, the page of the record still shown,
        // and the matching list entry must be selected as well, not only the text replaced.
        if (row.outOfRange) {
            EXPECT_EQ(ui.pageBox->currentText(), QStringLiteral("010")) << row.name;
            EXPECT_EQ(ui.pageBox->currentIndex(), 3) << row.name;
        }
        // Qt keeps override cursors on a stack, so a null pointer means that each hourglass set
        // during the search was taken off again, also when nothing was found or the page was
        // refused.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << row.name;
    }
    EXPECT_EQ(dateSearchOf(window), dateSearch) << "field searches leave the date search alone";
}

TEST(BrowseWindow, FieldSearchesFindTheFirstExactMatchInTheCurrentOrder)
{
    struct FindCase {
        const char* name;
        QComboBox* WindowControls::*box;
        QPushButton* WindowControls::*button;
        QString text;
        int expected; // -1: nothing found, the shown record stays
    };
    // The expected indexes hold in name order, which stays in force because no row changes the
    // tab. The last three rows show that case and leading blanks count and that a text found
    // nowhere moves nothing.
    const FindCase cases[] = {
        {"father", &WindowControls::fatherBox, &WindowControls::findFatherButton,
         QStringLiteral("Van Dyke, Peter"), 0},
        {"mother", &WindowControls::motherBox, &WindowControls::findMotherButton,
         QStringLiteral("Brown, Ann"), 1},
        {"place of birth", &WindowControls::birthPlaceBox, &WindowControls::findBirthPlaceButton,
         QStringLiteral("Fjord"), 3},
        {"residence held by two, the first wins", &WindowControls::residenceBox,
         &WindowControls::findResidenceButton, QStringLiteral("Riverside"), 2},
        {"residence held by three", &WindowControls::residenceBox, &WindowControls::findResidenceButton,
         QStringLiteral("Mill Creek"), 4},
        {"father in another case", &WindowControls::fatherBox, &WindowControls::findFatherButton,
         QStringLiteral("van dyke, peter"), -1},
        {"place with a leading blank", &WindowControls::birthPlaceBox, &WindowControls::findBirthPlaceButton,
         QStringLiteral(" Fjord"), -1},
        {"residence nobody has", &WindowControls::residenceBox, &WindowControls::findResidenceButton,
         QStringLiteral("Atlantis"), -1},
    };

    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    const std::string dateSearch = continueDateSearch(window);
    for (const FindCase& row : cases) {
        // Starting on the last record shows that a search begins at record 0: the matches all lie
        // before it, so one that only went forward from here would miss them.
        const int start = kLastIndex;
        const int expected = row.expected < 0 ? start : row.expected;
        window.showRecordAt(start);
        (ui.*row.box)->setEditText(row.text);
        // The second press must end on the same record. Unlike the date search, a field search
        // does not go on to the next match: for Mill Creek, held by three, it stays at 4.
        for (int press = 1; press <= 2; ++press) {
            QTest::mouseClick(ui.*row.button, Qt::LeftButton);
            EXPECT_EQ(window.session().position(), expected) << row.name << ", press " << press;
            EXPECT_EQ(ui.recordCounter->text(), counter(expected)) << row.name << ", press " << press;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << row.name;
        }
    }
    EXPECT_EQ(boxesShown(fixture.dialogs), "") << "no search reports anything";
    EXPECT_EQ(dateSearchOf(window), dateSearch) << "field searches leave the date search alone";
}

TEST(BrowseWindow, FieldSearchFollowsTheOrderOfItsOwnTab)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    // Choosing the tab sorts the records by residence, so the first Mill Creek is now at index 1,
    // where name order has it at 4.
    ui.sortTabs->setCurrentWidget(ui.residenceTab);
    window.showRecordAt(kLastIndex);
    ui.residenceBox->setEditText(QStringLiteral("Mill Creek"));
    QTest::mouseClick(ui.findResidenceButton, Qt::LeftButton);
    // Three records share this residence, so the test checks the field itself and not whose record
    // came first among them.
    EXPECT_EQ(ui.residenceValue->text(), QStringLiteral("Mill Creek"));
    EXPECT_EQ(window.session().position(), 1) << "only Fjord sorts before Mill Creek";
}

TEST(BrowseWindow, AnyDateFindsEveryRecordInTurnAndStartsOver)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    // The first click must still find record 0, so the search goes by its own start and not by the
    // record on display.
    window.showRecordAt(5);
    for (int index = 0; index <= kLastIndex; ++index) {
        QTest::mouseClick(ui.findDateButton, Qt::LeftButton);
        EXPECT_EQ(window.session().position(), index);
        EXPECT_EQ(ui.recordCounter->text(), counter(index));
        const bool last = index == kLastIndex;
        // Finding the last record leaves nothing to go on to, so the caption and the start are
        // reset at once and not at the next click. Finding index 3 sets the start to 4, and
        // finding index 7 sets it to 0.
        EXPECT_EQ(ui.findDateButton->text(), last ? QStringLiteral("Find") : QStringLiteral("Find next"))
            << index;
        EXPECT_EQ(window.session().dateSearch().start, last ? 0 : index + 1);
    }
    QTest::mouseClick(ui.findDateButton, Qt::LeftButton);
    EXPECT_EQ(window.session().position(), 0) << "after the last record the search starts over";
    EXPECT_EQ(boxesShown(fixture.dialogs), "");
}

TEST(BrowseWindow, DateNotFoundRestartsTheSearch)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    chooseDate(window, QStringLiteral("January"), QStringLiteral("1"), QStringLiteral("1983"));
    QTest::mouseClick(ui.findDateButton, Qt::LeftButton);
    EXPECT_EQ(ui.lastNameValue->text(), QStringLiteral("Young"));
    const int young = window.session().position();
    // The next search starts one past the record found, so that the same record is not found
    // again.
    const std::string found = "January|1|1983|Find next|" + std::to_string(young + 1);
    EXPECT_EQ(dateSearchOf(window), found);

    // No month has a 32nd day, so the choice is refused before any record is searched and the
    // start stays where it was.
    ui.dayBox->setEditText(QStringLiteral("32"));
    QTest::mouseClick(ui.findDateButton, Qt::LeftButton);
    EXPECT_EQ(boxesShown(fixture.dialogs),
              "error: Date \"January 32, 1983\" is not valid.  Please check it.");
    EXPECT_EQ(dateSearchOf(window), "January|32|1983|Find next|" + std::to_string(young + 1))
        << "a rejected choice keeps the search where it was";
    fixture.dialogs.shown.clear();
    ui.dayBox->setEditText(QStringLiteral("1"));

    // The same date again: the search goes on behind Young, finds no second match and reports it.
    // The caption and start are reset, but the texts in the boxes remain.
    QTest::mouseClick(ui.findDateButton, Qt::LeftButton);
    EXPECT_EQ(boxesShown(fixture.dialogs), "information: Date not found");
    EXPECT_EQ(dateSearchOf(window), "January|1|1983|Find|0");
    EXPECT_EQ(window.session().position(), young) << "the shown record stays";

    // Moves to the last record first, so that finding Young again is a real move and shows that
    // the search began at the top.
    window.showRecordAt(kLastIndex);
    QTest::mouseClick(ui.findDateButton, Qt::LeftButton);
    EXPECT_EQ(window.session().position(), young) << "the next click starts again at record 0";
}

TEST(BrowseWindow, DateChoicesAreReadFromTheBoxTexts)
{
    struct DateCase {
        const char* name;
        QString pickedMonth; // selected before the month text is typed over it
        QString month;
        QString day;
        QString year;
        // With several names the clicks must find them in this order, the second click going on
        // from the first match.
        QStringList found; // last names, one per click; empty: rejected
    };
    const QString any = QStringLiteral("Any");
    const QStringList marchBirths{QStringLiteral("[Adams"), QStringLiteral("Smith")};
    // February 29 is accepted with any year, since some years have it, and with 1892, but not with
    // 1900, which is divisible by 100 and not by 400. In the rows with a picked month the
    // selection and the text disagree, and the text must win: "Smarch" is refused although March
    // is selected.
    const DateCase cases[] = {
        {"February 29 with any year",
         any,
         QStringLiteral("February"),
         QStringLiteral("29"),
         any,
         {QStringLiteral("Zeller")}},
        {"February 29 in a leap year",
         any,
         QStringLiteral("February"),
         QStringLiteral("29"),
         QStringLiteral("1892"),
         {QStringLiteral("Zeller")}},
        {"a year typed alone", any, any, any, QStringLiteral("1899"), {QStringLiteral("Olsen")}},
        {"a day typed alone", any, any, QStringLiteral("31"), any, {QStringLiteral("Olsen")}},
        {"an entry picked", any, QStringLiteral("March"), any, any, marchBirths},
        {"a month typed in lower case", any, QStringLiteral("mar"), any, any, marchBirths},
        {"a month typed over another entry", QStringLiteral("February"), QStringLiteral("mar"), any, any,
         marchBirths},
        {"an entry typed in capitals", any, QStringLiteral("MARCH"), any, any, marchBirths},
        {"any month typed in capitals",
         QStringLiteral("March"),
         QStringLiteral("ANY"),
         any,
         QStringLiteral("1899"),
         {QStringLiteral("Olsen")}},
        {"February 29, 1900",
         any,
         QStringLiteral("February"),
         QStringLiteral("29"),
         QStringLiteral("1900"),
         {}},
        {"April 31", any, QStringLiteral("April"), QStringLiteral("31"), any, {}},
        {"a year before the first", any, any, any, QStringLiteral("1870"), {}},
        {"a year after the last", any, any, any, QStringLiteral("1984"), {}},
        {"a month text that names no month", QStringLiteral("March"), QStringLiteral("Smarch"), any, any, {}},
    };

    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    for (const DateCase& row : cases) {
        fixture.dialogs.shown.clear();
        // Resets the search left by the row before, so that each row searches from record 0; a row
        // with a match would otherwise leave its start behind.
        ui.newSearchButton->click();
        window.showRecordAt(5);
        // Must come before chooseDate(), which then types over the picked entry when the month
        // text is not in the list. For "mar" over February, the selection stays on February while
        // the box reads "mar".
        choose(ui.monthBox, row.pickedMonth);
        chooseDate(window, row.month, row.day, row.year);
        if (row.found.isEmpty()) {
            const std::string before = dateSearchOf(window);
            QTest::mouseClick(ui.findDateButton, Qt::LeftButton);
            // The message repeats the texts just as the boxes hold them, "Any" included: the April
            // row gives "April 31, Any".
            const QString quoted = row.month + QLatin1Char(' ') + row.day + QStringLiteral(", ") + row.year;
            EXPECT_EQ(boxesShown(fixture.dialogs),
                      "error: Date \"" + quoted.toStdString() + "\" is not valid.  Please check it.")
                << row.name;
            // A refused date must change neither the boxes nor the caption nor the start, so the
            // whole state is compared with the one before the click.
            EXPECT_EQ(dateSearchOf(window), before) << row.name;
            EXPECT_EQ(window.session().position(), 5) << row.name;
            continue;
        }
        for (const QString& lastName : row.found) {
            QTest::mouseClick(ui.findDateButton, Qt::LeftButton);
            EXPECT_EQ(ui.lastNameValue->text(), lastName) << row.name;
        }
        // Checked after all clicks of the row, so neither a rejection nor a "not found" may have
        // come up between the matches.
        EXPECT_EQ(boxesShown(fixture.dialogs), "") << row.name;
    }
}

TEST(BrowseWindow, TabsFieldSearchesAndCopyingLeaveTheDateSearchAlone)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    const std::string dateSearch = continueDateSearch(window);
    // The tab change puts the records in another order, yet the search keeps its start of 2, which
    // is a position and not tied to a record.
    ui.sortTabs->setCurrentWidget(ui.birthPlaceTab);
    EXPECT_EQ(dateSearchOf(window), dateSearch) << "tab change";
    ui.birthPlaceBox->setEditText(QStringLiteral("Fjord"));
    ui.findBirthPlaceButton->click();
    EXPECT_EQ(ui.lastNameValue->text(), QStringLiteral("Olsen"));
    EXPECT_EQ(dateSearchOf(window), dateSearch) << "field search";
    ui.copyAction->trigger();
    EXPECT_EQ(dateSearchOf(window), dateSearch) << "clipboard copy";

    // Shows that the unchanged states above were not a search that can no longer be reset.
    QTest::mouseClick(ui.newSearchButton, Qt::LeftButton);
    EXPECT_EQ(dateSearchOf(window), kFreshDateSearch) << "New search";
}

// Input that is already waiting when a handler starts, as a click or a key the user
// gives while the hourglass shows: posted to the window, Next either way.
void postNext(MainWindow& window, bool byKey)
{
    // The events go to the native window and not to the button, so they take the path of real
    // input: the window finds the widget under the point or the one with the focus.
    QWindow* handle = window.windowHandle();
    if (byKey) {
        // postEvent() only queues the event and takes ownership of it, so it must be made with
        // new. It is delivered when the event loop next runs.
        QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier));
        return;
    }
    const QToolButton* next = controlsOf(window).nextButton;
    // The centre of the button is turned into screen coordinates and then into those of the native
    // window, because the event carries both.
    const QPoint global = next->mapToGlobal(next->rect().center());
    const QPointF local = handle->mapFromGlobal(global);
    QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonPress, local, local, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // A button reports its click on the release, so press and release are both needed. The release
    // names no held button, since the left one is up by then.
    QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonRelease, local, local, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

TEST(BrowseWindow, AClickOrKeyDuringASortOrSearchWaitsUntilItIsDone)
{
    struct WorkCase {
        const char* name;
        std::function<void(MainWindow&, const WindowControls&)> work;
        QString shown; // the last name the work shows
    };
    // The works cover the handlers that sort or search. None ends on the last record, where Next
    // would stay in place and the waiting input could not be seen to act.
    const WorkCase works[] = {
        {"a sort",
         [](MainWindow&, const WindowControls& ui) { ui.sortTabs->setCurrentWidget(ui.birthDateTab); },
         QStringLiteral("Brown")},
        {"a field search",
         [](MainWindow&, const WindowControls& ui) {
             ui.residenceBox->setEditText(QStringLiteral("Riverside"));
             ui.findResidenceButton->click();
         },
         QStringLiteral("de Witt")},
        {"a page search",
         [](MainWindow&, const WindowControls& ui) {
             choose(ui.bookBox, QStringLiteral("2"));
             ui.pageBox->setEditText(QStringLiteral("3"));
             ui.goButton->click();
         },
         QStringLiteral("smith")},
        {"a date search",
         [](MainWindow& window, const WindowControls& ui) {
             chooseDate(window, QStringLiteral("Any"), QStringLiteral("Any"), QStringLiteral("1899"));
             ui.findDateButton->click();
         },
         QStringLiteral("Olsen")},
    };
    for (const WorkCase& row : works) {
        for (const bool byKey : {false, true}) {
            const std::string name = std::string(row.name) + (byKey ? ", Right key" : ", Next clicked");
            // A new window for each pass, because the sort changes the order and the waiting input
            // moves the record.
            WindowFixture fixture;
            MainWindow& window = fixture.window();
            const WindowControls& ui = controlsOf(window);
            // Queued before the work starts, so a handler that let user input through while it was
            // busy would carry out Next in the middle of its work.
            postNext(window, byKey);
            row.work(window, ui);
            EXPECT_EQ(ui.lastNameValue->text(), row.shown) << name << ": the work is done undisturbed";
            // Kept after the work and before the event loop runs, as the place from which the
            // waiting input has to move.
            const int shown = window.session().position();

            // Here the queued click or key is delivered. Exactly one step further means that it
            // was neither lost nor carried out twice.
            QApplication::processEvents();
            EXPECT_EQ(window.session().position(), shown + 1)
                << name << ": the waiting input moves on from there";
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << name;
        }
    }
}

} // namespace
} // namespace birth::testing
