// The navigation and search handlers seen through the main window: keys, buttons,
// the jump-count dialog, the letter strip, the field searches and the date search.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormFixture.h"
#include "records/Records.h"

namespace birth::testing {
namespace {

// The fixture's eight records in name order: [Adams, Brown, de Witt, Olsen, Smith and
// smith (in either order), Young, Zeller.
constexpr int kLastIndex = 7;

// Builds the expected counter text from an index that starts at 0; both numbers are padded to six
// characters. counter(3) gives "Record #      4 of      8".
QString counter(int index)
{
    return QStringLiteral("Record # %1 of %2").arg(index + 1, 6).arg(kLastIndex + 1, 6);
}

// Reads the name from the records in their current order, not from the label, so a test can tell a
// wrong index from a label that was not redrawn. The index must not be negative, since it is cast
// to an unsigned type.
QString lastNameAt(const TForm1& form, int index)
{
    return QString::fromLatin1(form.Records->at(static_cast<std::uint32_t>(index)).LastName.view());
}

// Picks the entry showing `text` when there is one, else types it over the box.
void choose(QComboBox* box, const QString& text)
{
    // The match respects case, so "MARCH" is not found and gets typed. Typing leaves the selected
    // index as it was, which lets text and selection disagree on purpose.
    const int entry = box->findText(text, Qt::MatchExactly);
    if (entry >= 0)
        box->setCurrentIndex(entry);
    else
        box->setEditText(text);
}

void chooseDate(TForm1& form, const QString& month, const QString& day, const QString& year)
{
    choose(form.cbMonth, month);
    choose(form.cbDay, day);
    choose(form.cbYear, year);
}

// The three boxes, the button's caption and where the next search starts.
std::string dateSearchOf(const TForm1& form)
{
    // Joining everything into one string lets a single comparison cover the whole state and makes
    // a failure readable, as in "March|7|1896|Find next|2".
    return QStringList{form.cbMonth->currentText(), form.cbDay->currentText(), form.cbYear->currentText(),
                       form.btnBirthDate->text(), QString::number(form.DateSearch.start)}
        .join(QLatin1Char('|'))
        .toStdString();
}

// The state before any search and after a reset: no choice made, the first caption, and a start at
// record 0.
const std::string kFreshDateSearch = "Any|Any|Any|Find|0";

// A search under way with non-"Any" boxes; the year is typed over the selected "Any",
// so that a reset has to replace the text, not only the selection.
std::string continueDateSearch(TForm1& form)
{
    // The search must stand at record 0 when this is called, because changing the boxes does not
    // rewind it. With "Any" in all three, the two clicks find records 0 and 1 and leave the start
    // at 2. A caller that loops relies on its previous round having reset the search.
    chooseDate(form, QStringLiteral("Any"), QStringLiteral("Any"), QStringLiteral("Any"));
    form.btnBirthDateClick();
    form.btnBirthDateClick();
    // The boxes are changed only after the clicks, so they differ from "Any" while the caption and
    // the start still belong to the running search.
    choose(form.cbMonth, QStringLiteral("March"));
    choose(form.cbDay, QStringLiteral("7"));
    form.cbYear->setCurrentIndex(0);
    // 1896 is an entry of the year box, so choose() would select it; setting the text directly is
    // what keeps "Any" selected underneath.
    form.cbYear->setEditText(QStringLiteral("1896"));
    const std::string underWay = "March|7|1896|Find next|2";
    // Checks the starting point here, so that a test which later expects a reset or an unchanged
    // search can't pass by accident.
    EXPECT_EQ(dateSearchOf(form), underWay);
    return underWay;
}

std::string boxesShown(const ScriptedDialogs& dialogs)
{
    // One line per dialog, in the order shown. An empty result means that no dialog appeared,
    // which many tests compare against.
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
    // From index 4 a jump of 3 gives 7, the last index, or 1 going back. Ctrl turns the arrow keys
    // into jumps but changes nothing for Home and End, and Shift and Alt make no difference.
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

    FormFixture fixture;
    TForm1& form = fixture.form();
    // The father box can take the focus only while its own tab is showing.
    form.PageControl1->setCurrentWidget(form.tabFather);
    // Set directly, because the dialog accepts nothing below 10 and with eight records such a jump
    // would always end at an edge.
    form.JumpCount = 3;
    form.activateWindow();
    // A widget has keyboard focus only in the active window, so the activation must come before
    // setFocus and the check after it.
    QApplication::setActiveWindow(&form);
    form.cbFather->setFocus();
    ASSERT_TRUE(form.cbFather->hasFocus());
    QLineEdit* edit = form.cbFather->lineEdit();
    const QString father = form.cbFather->currentText();

    for (const KeyCase& row : cases) {
        // Each row starts from the same record, whatever the previous key did.
        form.showRecord(4);
        // A place inside the text, so that Left, Right, Home or End reaching the edit would move
        // the cursor and be noticed. Up or Down reaching the box would change its text instead.
        edit->setCursorPosition(2);
        // The key goes to the focused widget, as real typing does, so the form has to catch it
        // before the box acts on it.
        QTest::keyClick(QApplication::focusWidget(), row.key, row.modifiers);
        EXPECT_EQ(form.CurrentIndex, row.expected) << row.name;
        EXPECT_EQ(form.Label15->text(), counter(row.expected)) << row.name;
        EXPECT_EQ(form.cbFather->currentText(), father) << row.name;
        EXPECT_EQ(edit->cursorPosition(), 2) << row.name << ": the box never saw the key";
        // Shift with an arrow would select text if the edit received it.
        EXPECT_FALSE(edit->hasSelectedText()) << row.name;
    }

    form.showRecord(4);
    // The opposite check: a form that swallowed every key would pass all rows above, so a plain
    // letter must still change the text without moving the record.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    EXPECT_NE(form.cbFather->currentText(), father) << "other keys still reach the box";
    EXPECT_EQ(form.CurrentIndex, 4);
}

TEST(BrowseWindow, EveryMoveClampsReshowsTheRecordAndRestartsTheDateSearch)
{
    struct MoveCase {
        const char* name;
        // A pointer to member lets the table name a button before a form exists; it is applied to
        // the form in the loop.
        QToolButton* TForm1::*button;
        int jumpCount;
        int start;
        int expected;
    };
    // Moves stop at the ends and do not wrap. With a count of 3, index 6 goes back to 3 and index
    // 1 forward to 4. With a count of 10, index 4 goes back to 0, and index 5 goes forward to 7
    // instead of 15.
    const MoveCase cases[] = {
        {"First", &TForm1::btnFirst, 10, 4, 0},
        {"First on the first record", &TForm1::btnFirst, 10, 0, 0},
        {"Previous", &TForm1::btnPrev, 10, 4, 3},
        {"Previous on the first record stays", &TForm1::btnPrev, 10, 0, 0},
        {"Next", &TForm1::btnNext, 10, 4, 5},
        {"Next on the last record stays", &TForm1::btnNext, 10, kLastIndex, kLastIndex},
        {"Last", &TForm1::btnLast, 10, 2, kLastIndex},
        {"Last on the last record stays", &TForm1::btnLast, 10, kLastIndex, kLastIndex},
        {"Jump back by the count", &TForm1::btnJumpLeft, 3, 6, 3},
        {"Jump back clamps at the first", &TForm1::btnJumpLeft, 10, 4, 0},
        {"Jump forward by the count", &TForm1::btnJumpRight, 3, 1, 4},
        {"Jump forward clamps at the last", &TForm1::btnJumpRight, 10, kLastIndex - 2, kLastIndex},
    };

    FormFixture fixture;
    TForm1& form = fixture.form();
    for (const MoveCase& row : cases) {
        form.JumpCount = row.jumpCount;
        // Comes before showRecord, because its two clicks move the shown record themselves.
        continueDateSearch(form);
        form.showRecord(row.start);
        // Blank labels prove that the move shows the record again even where the index stays the
        // same, as with Previous on the first record.
        form.ClearLabels();
        QTest::mouseClick(form.*row.button, Qt::LeftButton);
        EXPECT_EQ(form.CurrentIndex, row.expected) << row.name;
        // CurrentRecord has to follow CurrentIndex: it must be the reference that the current
        // order holds at that place.
        EXPECT_EQ(form.CurrentRecord, form.Records->ref(static_cast<std::uint32_t>(row.expected)))
            << row.name;
        EXPECT_EQ(form.Label15->text(), counter(row.expected)) << row.name;
        EXPECT_EQ(form.lblLName->text(), lastNameAt(form, row.expected)) << row.name;
        // Besides being the check, this fresh state is what continueDateSearch needs at the start
        // of the next row.
        EXPECT_EQ(dateSearchOf(form), kFreshDateSearch) << row.name;
    }
    EXPECT_EQ(boxesShown(fixture.dialogs), "") << "a left click on a jump button opens no dialog";
}

TEST(BrowseWindow, RightClickOnAJumpButtonAsksForTheCountWithoutJumping)
{
    const std::string askTen = "input: Current Jump Count is 10 | Must be a number between 10 && 200 | 10";
    const std::string reenter = "confirm: Must be a number between 10 && 200, please reenter";
    const QString cancel; // a null text leaves the input box by Cancel
    struct DialogCase {
        const char* name;
        QToolButton* TForm1::*button;
        // Answers are handed out in order, one per input box.
        std::vector<QString> inputs;
        // One answer per error box: true is OK and asks again, false gives up.
        std::vector<bool> confirms;
        std::string boxes;
        int jumpCount;
    };
    // The accepted range includes its limits, so 9 and 201 lie just outside and 200 is taken.
    // Characters other than digits are dropped before the check, which makes "2x5" into 25. After
    // a rejection the box offers the old count again, not the rejected number.
    const DialogCase cases[] = {
        {"25 accepted", &TForm1::btnJumpRight, {QStringLiteral("25")}, {}, askTen, 25},
        {"stray characters dropped, on the back button",
         &TForm1::btnJumpLeft,
         {QStringLiteral("2x5")},
         {},
         askTen,
         25},
        {"Cancel keeps the count", &TForm1::btnJumpRight, {cancel}, {}, askTen, 10},
        {"9 rejected, OK asks again with the old count, then Cancel",
         &TForm1::btnJumpRight,
         {QStringLiteral("9"), cancel},
         {true},
         askTen + "\n" + reenter + "\n" + askTen,
         10},
        {"9 rejected, Cancel on the error box stops",
         &TForm1::btnJumpLeft,
         {QStringLiteral("9")},
         {false},
         askTen + "\n" + reenter,
         10},
        {"201 rejected, then 200 accepted",
         &TForm1::btnJumpRight,
         {QStringLiteral("201"), QStringLiteral("200")},
         {true},
         askTen + "\n" + reenter + "\n" + askTen,
         200},
    };

    for (const DialogCase& row : cases) {
        // A new form for each row, since an accepted count would otherwise carry over and change
        // the text the next row expects.
        FormFixture fixture;
        TForm1& form = fixture.form();
        fixture.dialogs.inputAnswers.assign(row.inputs.begin(), row.inputs.end());
        fixture.dialogs.confirmAnswers.assign(row.confirms.begin(), row.confirms.end());
        form.showRecord(3);
        QTest::mouseClick(form.*row.button, Qt::RightButton);
        EXPECT_EQ(boxesShown(fixture.dialogs), row.boxes) << row.name;
        EXPECT_EQ(form.JumpCount, row.jumpCount) << row.name;
        EXPECT_EQ(form.CurrentIndex, 3) << row.name << ": a right click does not jump";
        // Left-over answers would mean that fewer boxes opened than the row describes.
        EXPECT_TRUE(fixture.dialogs.inputAnswers.empty()) << row.name;
        EXPECT_TRUE(fixture.dialogs.confirmAnswers.empty()) << row.name;
    }

    FormFixture fixture;
    TForm1& form = fixture.form();
    fixture.dialogs.inputAnswers = {QStringLiteral("25")};
    QTest::mouseClick(form.btnJumpRight, Qt::RightButton);
    // Both hints are checked after a click on one button, because the two buttons share a single
    // count.
    EXPECT_EQ(form.btnJumpRight->toolTip(),
              QStringLiteral("Jump forward 25 birth records.  Right click button to change."));
    EXPECT_EQ(form.btnJumpLeft->toolTip(),
              QStringLiteral("Jump back 25 birth records.  Right click button to change."));
    QTest::mouseClick(form.btnJumpRight, Qt::LeftButton);
    EXPECT_EQ(form.CurrentIndex, kLastIndex) << "the new count is used at once";
}

TEST(BrowseWindow, LetterStripLeadsToTheFirstNameUnderEachLetter)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    // The eight names use only these six letters. "[Adams" counts under A and "smith" under S,
    // while "de Witt" lights up neither D nor W.
    const QString used = QStringLiteral("ABOSYZ");
    for (int i = 0; i < 26; ++i) {
        // Buttons are stored in alphabetical order, so index 0 is A and 25 is Z.
        const QToolButton* button = form.LetterButtons[static_cast<std::size_t>(i)];
        const QString letter(QLatin1Char(static_cast<char>('A' + i)));
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->parentWidget(), form.Panel2) << i;
        EXPECT_EQ(button->text(), letter);
        EXPECT_EQ(button->isEnabled(), used.contains(letter)) << letter.toStdString();
        // The blanks at the end belong to the expected text: one after a used letter, two after an
        // unused one.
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
    // Smith and smith may stand in either order, so the S row asks the form which of them comes
    // first. That is why this table is built after the form.
    const LetterCase cases[] = {
        {"[Adams falls under A", 'A', 5, QStringLiteral("[Adams")},
        {"the letter of the shown record leads to itself", 'A', 0, QStringLiteral("[Adams")},
        {"B", 'B', 0, QStringLiteral("Brown")},
        {"S leads to the first of Smith and smith", 'S', 0, lastNameAt(form, 4)},
        {"Z leads to the last record", 'Z', 2, QStringLiteral("Zeller")},
    };
    for (const LetterCase& row : cases) {
        continueDateSearch(form);
        form.showRecord(row.start);
        // Needed for the row where A is clicked while [Adams is already shown: only a redraw can
        // fill the label again.
        form.ClearLabels();
        // The letter's distance from A is its index: S gives 18.
        QTest::mouseClick(form.LetterButtons[static_cast<std::size_t>(row.letter - 'A')], Qt::LeftButton);
        EXPECT_EQ(form.lblLName->text(), row.lastName) << row.name;
        EXPECT_EQ(lastNameAt(form, form.CurrentIndex), row.lastName) << row.name;
        EXPECT_EQ(form.Label15->text(), counter(form.CurrentIndex)) << row.name;
        EXPECT_EQ(dateSearchOf(form), kFreshDateSearch) << row.name;
    }
}

TEST(BrowseWindow, LetterStripIsCentredOnTheNameTab)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    const int width = form.LetterButtons[0]->width();
    // Whole-number division over the tab width less 20. A tab 566 wide gives 546 / 26 = 21 for
    // each button.
    EXPECT_EQ(width, (form.tabName->width() - 20) / 26);
    for (int i = 0; i < 26; ++i) {
        const QToolButton* button = form.LetterButtons[static_cast<std::size_t>(i)];
        // The buttons touch each other and start 3 from the panel's left edge.
        EXPECT_EQ(button->geometry(), QRect(3 + i * width, 3, width, form.LetterButtons[0]->height())) << i;
    }
    // The added 6 is the margin of 3 on both sides. At a button width of 21 the panel is 552 wide,
    // and on a tab of 566 it starts at 7.
    EXPECT_EQ(form.Panel2->width(), 26 * width + 6);
    EXPECT_EQ(form.Panel2->x(), (form.tabName->width() - form.Panel2->width()) / 2);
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
    // The page is compared as a number, so "3" finds 003, but the book as text, so " 1" matches
    // nothing. A page within the range that the chosen book lacks is passed over silently; only a
    // page that is no number, is 0 or lies above 10 brings the error. "1011" is cut to 011, which
    // is 11 and too high.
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

    FormFixture fixture;
    TForm1& form = fixture.form();
    // Started once, before the loop, and compared after it, so a single row that disturbed the
    // search would show.
    const std::string dateSearch = continueDateSearch(form);
    for (const GoCase& row : cases) {
        // The form is shared by all rows, so the dialogs of the previous row have to go first.
        fixture.dialogs.shown.clear();
        form.showRecord(3); // Olsen, book 2 page 010
        choose(form.cbBook, row.book);
        // Typed even where an entry exists, to show that the text of the box is what counts.
        form.cbPage->setEditText(row.page);
        QTest::mouseClick(form.btnGo, Qt::LeftButton);
        // Rows that find nothing must leave Olsen on show, both in the label and as the current
        // index.
        const QString expectedName = row.lastName.isEmpty() ? QStringLiteral("Olsen") : row.lastName;
        EXPECT_EQ(form.lblLName->text(), expectedName) << row.name;
        EXPECT_EQ(lastNameAt(form, form.CurrentIndex), expectedName) << row.name;
        EXPECT_EQ(boxesShown(fixture.dialogs), row.outOfRange ? "error: Number out of page range" : "")
            << row.name;
        if (row.outOfRange) {
            // A rejected page is replaced in the box by 010, Olsen's page and also the last entry,
            // with text and selection agreeing again.
            EXPECT_EQ(form.cbPage->currentText(), QStringLiteral("010")) << row.name;
            EXPECT_EQ(form.cbPage->currentIndex(), 3) << row.name;
        }
        // No cursor override may stay behind, whether the search succeeded, found nothing or was
        // refused.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << row.name;
    }
    EXPECT_EQ(dateSearchOf(form), dateSearch) << "field searches leave the date search alone";
}

TEST(BrowseWindow, FieldSearchesFindTheFirstExactMatchInTheCurrentOrder)
{
    struct FindCase {
        const char* name;
        QComboBox* TForm1::*box;
        QPushButton* TForm1::*button;
        QString text;
        int expected; // -1: nothing found, the shown record stays
    };
    // The comparison is exact: another case or a leading blank finds nothing. The numbers are
    // places in name order, so of two records in Riverside the one at 2 is found.
    const FindCase cases[] = {
        {"father", &TForm1::cbFather, &TForm1::btnFather, QStringLiteral("Van Dyke, Peter"), 0},
        {"mother", &TForm1::cbMother, &TForm1::btnMother, QStringLiteral("Brown, Ann"), 1},
        {"place of birth", &TForm1::cbPOB, &TForm1::btnFindPOB, QStringLiteral("Fjord"), 3},
        {"residence held by two, the first wins", &TForm1::cbRes, &TForm1::btnFindRes,
         QStringLiteral("Riverside"), 2},
        {"residence held by three", &TForm1::cbRes, &TForm1::btnFindRes, QStringLiteral("Mill Creek"), 4},
        {"father in another case", &TForm1::cbFather, &TForm1::btnFather, QStringLiteral("van dyke, peter"),
         -1},
        {"place with a leading blank", &TForm1::cbPOB, &TForm1::btnFindPOB, QStringLiteral(" Fjord"), -1},
        {"residence nobody has", &TForm1::cbRes, &TForm1::btnFindRes, QStringLiteral("Atlantis"), -1},
    };

    FormFixture fixture;
    TForm1& form = fixture.form();
    const std::string dateSearch = continueDateSearch(form);
    for (const FindCase& row : cases) {
        // Starting on the last record shows that the search begins at record 0 and not after the
        // one on show.
        const int start = kLastIndex;
        const int expected = row.expected < 0 ? start : row.expected;
        form.showRecord(start);
        (form.*row.box)->setEditText(row.text);
        // The second press must land on the same record: these searches have no "find next".
        for (int press = 1; press <= 2; ++press) {
            QTest::mouseClick(form.*row.button, Qt::LeftButton);
            EXPECT_EQ(form.CurrentIndex, expected) << row.name << ", press " << press;
            EXPECT_EQ(form.Label15->text(), counter(expected)) << row.name << ", press " << press;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << row.name;
        }
    }
    EXPECT_EQ(boxesShown(fixture.dialogs), "") << "no search reports anything";
    EXPECT_EQ(dateSearchOf(form), dateSearch) << "field searches leave the date search alone";
}

TEST(BrowseWindow, FieldSearchFollowsTheOrderOfItsOwnTab)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    // Changing the tab sorts the records again. In name order the first record from Mill Creek is
    // at 4, in residence order at 1.
    form.PageControl1->setCurrentWidget(form.tabRes);
    form.showRecord(kLastIndex);
    form.cbRes->setEditText(QStringLiteral("Mill Creek"));
    QTest::mouseClick(form.btnFindRes, Qt::LeftButton);
    EXPECT_EQ(form.lblRes->text(), QStringLiteral("Mill Creek"));
    EXPECT_EQ(form.CurrentIndex, 1) << "only Fjord sorts before Mill Creek";
}

TEST(BrowseWindow, AnyDateFindsEveryRecordInTurnAndStartsOver)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    // The date search keeps its own position, so the first click has to find record 0 and not
    // record 6.
    form.showRecord(5);
    for (int index = 0; index <= kLastIndex; ++index) {
        QTest::mouseClick(form.btnBirthDate, Qt::LeftButton);
        EXPECT_EQ(form.CurrentIndex, index);
        EXPECT_EQ(form.Label15->text(), counter(index));
        // Finding the last record ends the search in the same click: the caption returns to "Find"
        // and the start to 0, with no message. Otherwise the start is one past the record found.
        const bool last = index == kLastIndex;
        EXPECT_EQ(form.btnBirthDate->text(), last ? QStringLiteral("Find") : QStringLiteral("Find next"))
            << index;
        EXPECT_EQ(form.DateSearch.start, last ? 0 : index + 1);
    }
    QTest::mouseClick(form.btnBirthDate, Qt::LeftButton);
    EXPECT_EQ(form.CurrentIndex, 0) << "after the last record the search starts over";
    EXPECT_EQ(boxesShown(fixture.dialogs), "");
}

TEST(BrowseWindow, DateNotFoundRestartsTheSearch)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    chooseDate(form, QStringLiteral("January"), QStringLiteral("1"), QStringLiteral("1983"));
    QTest::mouseClick(form.btnBirthDate, Qt::LeftButton);
    EXPECT_EQ(form.lblLName->text(), QStringLiteral("Young"));
    // Kept for later comparisons. In name order Young stands at 6, so the search would go on at 7.
    const int young = form.CurrentIndex;
    const std::string found = "January|1|1983|Find next|" + std::to_string(young + 1);
    EXPECT_EQ(dateSearchOf(form), found);

    // An impossible day is refused before anything is searched, so neither the caption nor the
    // start may change.
    form.cbDay->setEditText(QStringLiteral("32"));
    QTest::mouseClick(form.btnBirthDate, Qt::LeftButton);
    EXPECT_EQ(boxesShown(fixture.dialogs),
              "error: Date \"January 32, 1983\" is not valid.  Please check it.");
    EXPECT_EQ(dateSearchOf(form), "January|32|1983|Find next|" + std::to_string(young + 1))
        << "a rejected choice keeps the search where it was";
    fixture.dialogs.shown.clear();
    form.cbDay->setEditText(QStringLiteral("1"));

    // Only Zeller is left after Young and does not match. The miss is reported and the search
    // rewinds, but the boxes keep their choice.
    QTest::mouseClick(form.btnBirthDate, Qt::LeftButton);
    EXPECT_EQ(boxesShown(fixture.dialogs), "information: Date not found");
    EXPECT_EQ(dateSearchOf(form), "January|1|1983|Find|0");
    EXPECT_EQ(form.CurrentIndex, young) << "the shown record stays";

    // Moves away from Young first, so that finding it again is visible as a change of record.
    form.showRecord(kLastIndex);
    QTest::mouseClick(form.btnBirthDate, Qt::LeftButton);
    EXPECT_EQ(form.CurrentIndex, young) << "the next click starts again at record 0";
}

TEST(BrowseWindow, DateChoicesAreReadFromTheBoxTexts)
{
    struct DateCase {
        const char* name;
        QString pickedMonth; // selected before the month text is typed over it
        QString month;
        QString day;
        QString year;
        QStringList found; // last names, one per click; empty: rejected
    };
    const QString any = QStringLiteral("Any");
    // In name order, which is also the order in which the clicks find them.
    const QStringList marchBirths{QStringLiteral("[Adams"), QStringLiteral("Smith")};
    // February 29 is accepted with any year or with 1892, but not with 1900, which is no leap
    // year. 1870 and 1984 lie one year outside the span of 1871 to 1983. A month may be shortened
    // or typed in another case, while "Smarch" is refused even though March is still selected
    // underneath.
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

    FormFixture fixture;
    TForm1& form = fixture.form();
    for (const DateCase& row : cases) {
        fixture.dialogs.shown.clear();
        // A successful row leaves the search part-way through, and showRecord does not rewind it,
        // so each row has to reset it first.
        form.btnNewSearchClick();
        form.showRecord(5);
        // Selecting one month and then typing another leaves the old index in place. With February
        // selected and "mar" typed, reading the index instead of the text would find Zeller and
        // not [Adams.
        choose(form.cbMonth, row.pickedMonth);
        chooseDate(form, row.month, row.day, row.year);
        if (row.found.isEmpty()) {
            // Taken after the boxes are filled, so the comparison shows that the refused click
            // changed neither the texts nor the search.
            const std::string before = dateSearchOf(form);
            QTest::mouseClick(form.btnBirthDate, Qt::LeftButton);
            // The message repeats the box texts as they stand, "Any" included: the year 1870 alone
            // is quoted as "Any Any, 1870".
            const QString quoted = row.month + QLatin1Char(' ') + row.day + QStringLiteral(", ") + row.year;
            EXPECT_EQ(boxesShown(fixture.dialogs),
                      "error: Date \"" + quoted.toStdString() + "\" is not valid.  Please check it.")
                << row.name;
            EXPECT_EQ(dateSearchOf(form), before) << row.name;
            EXPECT_EQ(form.CurrentIndex, 5) << row.name;
            continue;
        }
        // One click per expected name, so the two births in March also check that the second click
        // goes on from the first.
        for (const QString& lastName : row.found) {
            QTest::mouseClick(form.btnBirthDate, Qt::LeftButton);
            EXPECT_EQ(form.lblLName->text(), lastName) << row.name;
        }
        EXPECT_EQ(boxesShown(fixture.dialogs), "") << row.name;
    }
}

TEST(BrowseWindow, TabsFieldSearchesAndCopyingLeaveTheDateSearchAlone)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    const std::string dateSearch = continueDateSearch(form);
    // The tab change sorts the records in another order, yet the start of the date search stays at
    // 2.
    form.PageControl1->setCurrentWidget(form.tabPlace);
    EXPECT_EQ(dateSearchOf(form), dateSearch) << "tab change";
    form.cbPOB->setEditText(QStringLiteral("Fjord"));
    form.btnFindPOBClick();
    // Shows that the field search really moved to another record, so the unchanged date search
    // below means something.
    EXPECT_EQ(form.lblLName->text(), QStringLiteral("Olsen"));
    EXPECT_EQ(dateSearchOf(form), dateSearch) << "field search";
    form.mnuCopy2CBClick();
    EXPECT_EQ(dateSearchOf(form), dateSearch) << "clipboard copy";

    // The one action in this test that does reset the date search: boxes, caption and start all
    // return to their first state.
    QTest::mouseClick(form.btnNewSearch, Qt::LeftButton);
    EXPECT_EQ(dateSearchOf(form), kFreshDateSearch) << "New search";
}

} // namespace
} // namespace birth::testing
