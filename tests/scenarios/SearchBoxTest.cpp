// The editable boxes of the search tabs as a user types into them: the typed text
// stays as typed, suggestions come in a list under the box, Enter runs the tab's
// search once that list is closed, and a click outside the list does what it does
// with the list closed.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "WindowFixture.h"

namespace birth::testing {
namespace {

// Three records. In every tab's order Carter comes last, and Baker, whom most of the
// searches below find, comes before him. The fathers' list holds "Coo, Tom" (Baker's)
// and "Cooper, Amos".
QByteArray bookOne()
{
    // Fathers and mothers are written given name first, and the boxes offer them turned round:
    // "Tom Coo" is found as "Coo, Tom". Baker's residence, Birch Hill, differs from his birth
    // place, Ash Grove, so a search in the wrong one of these two fields would not find him.
    return QByteArrayLiteral(
        "001,1,Able,Ann,F,W,\"Amos Cooper\",\"Eve Cooper\",\"Elm Bend\",Farmer,March,7,1896,"
        "\"Elm Bend\",\"\",\"\"\r\n"
        "002,1,Baker,Bob,M,W,\"Tom Coo\",\"Ida Coo\",\"Birch Hill\",Miller,January,2,1890,"
        "\"Ash Grove\",\"\",\"\"\r\n");
}

QByteArray bookTwo()
{
    // Carter's values keep him last under each tab: Dunn follows Coo and Cooper, Fir Lane follows
    // the other places, 1899 the other years, and book two follows book one.
    return QByteArrayLiteral("001,1,Carter,Cy,M,W,\"Lee Dunn\",\"May Dunn\",\"Fir Lane\",Clerk,May,5,1899,"
                             "\"Fir Lane\",\"\",\"\"\r\n");
}

// A window on the three records, sorted by `tab`, with the last one (Carter) shown.
class SearchBoxWindow {
  public:
    // The fixture is given both books. By the time the body runs, the window stands and ui refers
    // to its controls.
    explicit SearchBoxWindow(QWidget* WindowControls::*tab) : fixture(bookOne(), bookTwo())
    {
        MainWindow& window = fixture.window();
        // Choosing a tab sorts again and goes back to the first record, so the tab must be set
        // before the last record is shown.
        ui.sortTabs->setCurrentWidget(ui.*tab);
        // Three records make this index 2. Starting on the last one lets a search that finds Baker
        // or Able show as a change.
        window.showRecordAt(static_cast<std::int32_t>(window.session().records().count()) - 1);
        // Keys reach the focused control of the active window only, so the window is made active
        // before any typing.
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }

    // Keys go in the way the window system delivers them: to the suggestion list while
    // it is open, else to the focused control.
    void press(Qt::Key key) { QTest::keyClick(fixture.window().windowHandle(), key); }

    // Empties `box` as a user would and types `text` into it key by key.
    void typeInto(QComboBox* box, const QString& text)
    {
        // press() names no control, so the box must hold the focus before the first key.
        box->setFocus();
        // The selection makes one Backspace remove the whole old text. With an empty `text` the
        // box is left empty, which the case of the emptied page relies on.
        box->lineEdit()->selectAll();
        press(Qt::Key_Backspace);
        // One key at a time, so that the suggestions follow each letter as they do for a user. The
        // texts typed have to be Latin-1.
        for (const QChar c : text)
            QTest::keyClick(fixture.window().windowHandle(), c.toLatin1());
    }

    // A click as the window system delivers it: to the window under the pointer, which
    // hands it to the open suggestion list first, if there is one.
    void click(QWidget* control, QPoint at)
    {
        // The point goes from the control's coordinates to the screen's and on to the window's.
        // Sending the click to the control itself would pass by the open list, and the tests could
        // not tell what the list does with it.
        QWindow* handle = fixture.window().windowHandle();
        QTest::mouseClick(handle, Qt::LeftButton, {}, handle->mapFromGlobal(control->mapToGlobal(at)));
    }

    // The three last names differ, so the name alone tells which record is shown.
    QString shownLastName() const { return ui.lastNameValue->text(); }

    // After a click: the last name shown, the error boxes, the print list's count, the
    // tab and the menu open.
    std::string outcome() const
    {
        // This may be the suggestion list as well as a menu. A list left open by the click
        // therefore shows up as something other than "no menu".
        const QWidget* menu = QApplication::activePopupWidget();
        const QStringList errors = fixture.dialogs.texts(QStringLiteral("error"));
        // One line such as "Baker | no error | list 0 | fatherTab | no menu", so that a single
        // comparison covers the five results and a failure prints them together.
        return QStringList{
            shownLastName(), errors.isEmpty() ? QStringLiteral("no error") : errors.join(QLatin1Char(',')),
            QStringLiteral("list ") + ui.printListCount->text(), ui.sortTabs->currentWidget()->objectName(),
            menu ? menu->objectName() : QStringLiteral("no menu")}
            .join(QStringLiteral(" | "))
            .toStdString();
    }

    // Must stay above ui: members are initialised in the order they are declared, and ui is taken
    // from this fixture's window.
    WindowFixture fixture;
    const WindowControls& ui = controlsOf(fixture.window());
};

// The open suggestion list, or null.
QAbstractItemView* suggestionList()
{
    // The cast also gives null when the open popup is a menu.
    return qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
}

// Reads the rows of the popup's own model, which holds the entries that match, not the whole list
// of the box. A closed list gives no texts.
QStringList suggestions()
{
    QStringList texts;
    if (QAbstractItemView* list = suggestionList())
        for (int row = 0; row < list->model()->rowCount(); ++row)
            texts.append(list->model()->index(row, 0).data().toString());
    return texts;
}

// Empty both when the list is closed and when it is open with no entry highlighted.
QString highlighted()
{
    QAbstractItemView* list = suggestionList();
    return list ? list->currentIndex().data().toString() : QString();
}

TEST(SearchBox, EnterWithTheSuggestionsClosedRunsTheTabsSearch)
{
    // Pointers to members let the table name a tab and a box before any window exists. Each row
    // gets a window of its own below.
    struct EnterCase {
        const char* name;
        QWidget* WindowControls::*tab;
        QComboBox* WindowControls::*box;
        QString typed;
        QString found; // the last name shown afterwards
    };
    const EnterCase cases[] = {
        {"page box: Go", &WindowControls::bookPageTab, &WindowControls::pageBox, QStringLiteral("2"),
         QStringLiteral("Baker")},
        {"book box: Go, with the shown page", &WindowControls::bookPageTab, &WindowControls::bookBox,
         QStringLiteral("1"), QStringLiteral("Able")},
        {"father box: Find", &WindowControls::fatherTab, &WindowControls::fatherBox,
         QStringLiteral("Coo, Tom"), QStringLiteral("Baker")},
        {"mother box: Find", &WindowControls::motherTab, &WindowControls::motherBox,
         QStringLiteral("Coo, Ida"), QStringLiteral("Baker")},
        {"birth place box: Find", &WindowControls::birthPlaceTab, &WindowControls::birthPlaceBox,
         QStringLiteral("Ash Grove"), QStringLiteral("Baker")},
        {"residence box: Find", &WindowControls::residenceTab, &WindowControls::residenceBox,
         QStringLiteral("Birch Hill"), QStringLiteral("Baker")},
        {"month box: Find", &WindowControls::birthDateTab, &WindowControls::monthBox,
         QStringLiteral("January"), QStringLiteral("Baker")},
        {"day box: Find", &WindowControls::birthDateTab, &WindowControls::dayBox, QStringLiteral("2"),
         QStringLiteral("Baker")},
        {"year box: Find", &WindowControls::birthDateTab, &WindowControls::yearBox, QStringLiteral("1890"),
         QStringLiteral("Baker")},
    };
    for (const EnterCase& row : cases) {
        // A new window for each row, so no row sees the record, the text or the dialogs left by
        // the one before.
        SearchBoxWindow window(row.tab);
        QComboBox* box = window.ui.*row.box;
        window.typeInto(box, row.typed);
        // An open list would take the Enter for itself. Escape is sent only if there is a list, as
        // the typed text may already have left it closed.
        if (suggestionList())
            window.press(Qt::Key_Escape);
        ASSERT_EQ(suggestionList(), nullptr) << row.name;
        // Typing and closing the list must not have searched yet. Without this check the record
        // found below could not be credited to Enter.
        ASSERT_EQ(window.shownLastName(), QStringLiteral("Carter")) << row.name;
        ASSERT_EQ(box->currentText(), row.typed) << row.name;

        window.press(Qt::Key_Return);
        EXPECT_EQ(window.shownLastName(), row.found) << row.name;
        // The search has to succeed quietly, with no dialog of any kind recorded.
        EXPECT_TRUE(window.fixture.dialogs.shown.empty()) << row.name;
    }
}

// Sets the loose matching of the suggestions against the exact matching of the search: letter case
// and a leading blank count when searching. A father who is not found leaves Carter shown without
// an error, while a bad page number brings up an error box.
TEST(SearchBox, WhatIsSearchedIsWhatWasTyped)
{
    struct TypedCase {
        const char* name;
        QWidget* WindowControls::*tab;
        QComboBox* WindowControls::*box;
        QPushButton* WindowControls::*button;
        QString typed;
        QString found; // the last name shown afterwards
        QString error; // the error box, if any
    };
    const QString outOfRange = QStringLiteral("Number out of page range");
    const QString carter = QStringLiteral("Carter"); // the record shown before
    // "COO, TOM" differs from the listed father only in letter case. Had the box swapped it for
    // the listed spelling, Baker would be found and the row would fail.
    const TypedCase cases[] = {
        {"the father as listed",
         &WindowControls::fatherTab,
         &WindowControls::fatherBox,
         &WindowControls::findFatherButton,
         QStringLiteral("Coo, Tom"),
         QStringLiteral("Baker"),
         {}},
        {"the father in other letter case finds nothing",
         &WindowControls::fatherTab,
         &WindowControls::fatherBox,
         &WindowControls::findFatherButton,
         QStringLiteral("COO, TOM"),
         carter,
         {}},
        {"the father after a blank finds nothing",
         &WindowControls::fatherTab,
         &WindowControls::fatherBox,
         &WindowControls::findFatherButton,
         QStringLiteral(" Coo, Tom"),
         carter,
         {}},
        {"page 0 is out of range", &WindowControls::bookPageTab, &WindowControls::pageBox,
         &WindowControls::goButton, QStringLiteral("0"), carter, outOfRange},
        {"page abc is out of range", &WindowControls::bookPageTab, &WindowControls::pageBox,
         &WindowControls::goButton, QStringLiteral("abc"), carter, outOfRange},
        {"an emptied page is out of range", &WindowControls::bookPageTab, &WindowControls::pageBox,
         &WindowControls::goButton, QString(), carter, outOfRange},
    };
    for (const TypedCase& row : cases) {
        // Both ways of starting the search run against the same expectations, so Enter and the
        // button cannot drift apart unnoticed.
        for (const bool byEnter : {false, true}) {
            const std::string name = std::string(row.name) + (byEnter ? ", by Enter" : ", by the button");
            SearchBoxWindow window(row.tab);
            QComboBox* box = window.ui.*row.box;
            window.typeInto(box, row.typed);
            EXPECT_EQ(box->currentText(), row.typed) << name << ": nothing completed inline";
            // Closes the list so that the Enter or the click below starts the search and is not
            // spent on the list.
            if (suggestionList())
                window.press(Qt::Key_Escape);

            if (byEnter)
                window.press(Qt::Key_Return);
            else
                QTest::mouseClick(window.ui.*row.button, Qt::LeftButton);
            EXPECT_EQ(window.shownLastName(), row.found) << name;
            // The whole list is compared, so a second error box fails as well as a missing one.
            EXPECT_EQ(window.fixture.dialogs.texts(QStringLiteral("error")),
                      row.error.isEmpty() ? QStringList() : QStringList{row.error})
                << name;
            // What the box reads after an error is left open here. Only the rows without an error
            // fix it.
            if (row.error.isEmpty()) {
                EXPECT_EQ(box->currentText(), row.typed) << name << ": the box still reads what was typed";
            }
        }
    }
}

TEST(SearchBox, TheSuggestionsListTheEntriesBeginningWithTheTextInAnyCase)
{
    SearchBoxWindow window(&WindowControls::fatherTab);
    // Both fathers begin with "coo" once case is ignored. Carter's, "Dunn, Lee", does not and must
    // be absent.
    window.typeInto(window.ui.fatherBox, QStringLiteral("coo"));
    EXPECT_EQ(suggestions(), (QStringList{QStringLiteral("Coo, Tom"), QStringLiteral("Cooper, Amos")}));
    // typeInto() empties the box first, so this is a fresh text. The comma rules out "Cooper,
    // Amos", whose fourth letter is "p".
    window.typeInto(window.ui.fatherBox, QStringLiteral("COO, T"));
    EXPECT_EQ(suggestions(), QStringList{QStringLiteral("Coo, Tom")});
    window.typeInto(window.ui.fatherBox, QStringLiteral("Cox"));
    EXPECT_EQ(suggestionList(), nullptr) << "nothing begins so: no list";
    EXPECT_EQ(window.ui.fatherBox->currentText(), QStringLiteral("Cox"));
}

// A pick and a search are two steps: the first Enter or the click takes the entry into the box,
// and only a further Enter searches for it.
TEST(SearchBox, APickFromTheSuggestionsFillsTheBoxAndOnlyThat)
{
    struct PickCase {
        const char* name;
        bool byClick; // else Down and Enter
    };
    const PickCase cases[] = {{"picked with Down and Enter", false}, {"picked with a click", true}};
    for (const PickCase& row : cases) {
        SearchBoxWindow window(&WindowControls::fatherTab);
        // Stops short of the full name, so that the box can read "Coo, Tom" only through the pick.
        // The text also leaves that entry as the only one in the list.
        window.typeInto(window.ui.fatherBox, QStringLiteral("Coo, T"));
        QAbstractItemView* list = suggestionList();
        ASSERT_NE(list, nullptr) << row.name;
        if (row.byClick) {
            const QModelIndex first = list->model()->index(0, 0);
            // Item views take the mouse on their viewport, and visualRect() is in the viewport's
            // coordinates.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        } else {
            // Down puts the highlight on the first entry, and Enter then takes the highlighted
            // one.
            window.press(Qt::Key_Down);
            window.press(Qt::Key_Return);
        }
        EXPECT_EQ(suggestionList(), nullptr) << row.name;
        EXPECT_EQ(window.ui.fatherBox->currentText(), QStringLiteral("Coo, Tom")) << row.name;
        // Carter still shown means that the Enter which took the entry did not go on to the box
        // and search there.
        EXPECT_EQ(window.shownLastName(), QStringLiteral("Carter"))
            << row.name << ": the pick searches nothing";

        window.press(Qt::Key_Return);
        EXPECT_EQ(window.shownLastName(), QStringLiteral("Baker")) << row.name;
    }
}

TEST(SearchBox, NavigationKeysMoveInAnOpenListAndThroughTheRecordsOtherwise)
{
    struct KeyStep {
        const char* name;
        Qt::Key key;
        // Serves two checks: the text expected in the highlight, and through its being empty or
        // not, whether the list should be open.
        QString highlighted; // in the open list; empty: the list is closed
        QString shown;       // the last name shown
    };
    const QString baker = QStringLiteral("Baker"); // first in the fathers' order, then Able
    const QString coo = QStringLiteral("Coo, Tom");
    const QString cooper = QStringLiteral("Cooper, Amos");
    // The steps run in one window and each starts where the last one ended, so their order
    // matters. With two entries, Page Down lands on the second and Page Up on the first.
    const KeyStep steps[] = {
        {"Down highlights the first entry", Qt::Key_Down, coo, baker},
        {"Down moves down the list", Qt::Key_Down, cooper, baker},
        {"Up moves up the list", Qt::Key_Up, coo, baker},
        {"Page Down goes to the list's end", Qt::Key_PageDown, cooper, baker},
        {"Page Up goes to the list's start", Qt::Key_PageUp, coo, baker},
        {"Escape closes the list", Qt::Key_Escape, QString(), baker},
        {"Down with the list closed is Next", Qt::Key_Down, QString(), QStringLiteral("Able")},
        {"Up with the list closed is Previous", Qt::Key_Up, QString(), baker},
    };
    SearchBoxWindow window(&WindowControls::fatherTab);
    // The window starts on Carter, the last record, where Down would have no next record to go to.
    // From the first one, Baker, Down leads to Able and Up back again.
    window.fixture.window().showRecordAt(0);
    window.typeInto(window.ui.fatherBox, QStringLiteral("Coo"));
    ASSERT_NE(suggestionList(), nullptr);
    for (const KeyStep& step : steps) {
        window.press(step.key);
        // After Escape the list has to stay closed, also while Down and Up move through the
        // records.
        EXPECT_EQ(suggestionList() != nullptr, !step.highlighted.isEmpty()) << step.name;
        EXPECT_EQ(highlighted(), step.highlighted) << step.name;
        EXPECT_EQ(window.shownLastName(), step.shown) << step.name;
        // Moving the highlight must not copy the entry into the box, so "Coo" stays through all
        // the steps.
        EXPECT_EQ(window.ui.fatherBox->currentText(), QStringLiteral("Coo")) << step.name;
    }
}

// Counts the presses that reach a control.
class PressCounter : public QObject {
  public:
    // Qt drops the filter by itself when this object is destroyed, so a counter can live for a
    // single row of a test.
    explicit PressCounter(QWidget* control) { control->installEventFilter(this); }
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Releases and moves are left out, so one full click counts as one.
        presses += event->type() == QEvent::MouseButtonPress ? 1 : 0;
        // Returning false passes the event on. The control still acts on the click while it is
        // being counted.
        return false;
    }
};

// The text a screen reader has of `object`: its value, or else its name.
QString accessibleText(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    // A text of its own, so that an object without an interface can be told from one whose text is
    // empty.
    if (!face)
        return QStringLiteral("<none>");
    const QString value = face->text(QAccessible::Value);
    return value.isEmpty() ? face->text(QAccessible::Name) : value;
}

TEST(SearchBox, AClickOutsideTheOpenSuggestionsDoesWhatItDoesWithThemClosed)
{
    // Where the click goes: a control, and a point in it.
    using Target = std::function<std::pair<QWidget*, QPoint>(const MainWindow&, const WindowControls&)>;
    // Takes a pointer to a member of whatever control type and puts off reading it until the row's
    // window exists. The pair is built from a QWidget*, which brings buttons of different types to
    // one Target.
    const auto centreOf = []<typename Control>(Control* WindowControls::*control) -> Target {
        return [control](const MainWindow&, const WindowControls& ui) {
            QWidget* widget = ui.*control;
            return std::pair{widget, widget->rect().center()};
        };
    };
    // Tabs are not widgets of their own, so the point is found in the tab bar. Index 0 is the tab
    // that sorts by name.
    const Target nameTab = [](const MainWindow&, const WindowControls& ui) {
        QTabBar* bar = ui.sortTabs->tabBar();
        return std::pair<QWidget*, QPoint>{bar, bar->tabRect(0).center()};
    };
    // A menu's title is likewise only an area of the menu bar, found through the action that opens
    // the menu.
    const Target editMenu = [](const MainWindow& window, const WindowControls& ui) {
        QMenuBar* bar = window.menuBar();
        return std::pair<QWidget*, QPoint>{bar, bar->actionGeometry(ui.editMenu->menuAction()).center()};
    };
    struct ClickCase {
        const char* name;
        QWidget* WindowControls::*tab;
        QComboBox* WindowControls::*box;
        QString typed;
        Target target;
        const char* outcome; // as SearchBoxWindow::outcome tells it
    };
    const auto father = &WindowControls::fatherTab;
    const auto fatherBox = &WindowControls::fatherBox;
    const QString coo = QStringLiteral("Coo");
    // Each expected outcome differs from the untouched "Carter | no error | list 0" with its tab
    // and no menu, so a click that merely closed the list would fail. The move button leads from
    // Carter to Able because the fathers' order is Baker, Able, Carter.
    const ClickCase cases[] = {
        {"Find finds the father", father, fatherBox, QStringLiteral("Coo, Tom"),
         centreOf(&WindowControls::findFatherButton), "Baker | no error | list 0 | fatherTab | no menu"},
        {"Go with page 0 says the page is out of range", &WindowControls::bookPageTab,
         &WindowControls::pageBox, QStringLiteral("0"), centreOf(&WindowControls::goButton),
         "Carter | Number out of page range | list 0 | bookPageTab | no menu"},
        {"Find on the birth date tab finds the month", &WindowControls::birthDateTab,
         &WindowControls::monthBox, QStringLiteral("January"), centreOf(&WindowControls::findDateButton),
         "Baker | no error | list 0 | birthDateTab | no menu"},
        {"a tab sorts by its field", father, fatherBox, coo, nameTab,
         "Able | no error | list 0 | nameTab | no menu"},
        {"a move button moves", father, fatherBox, coo, centreOf(&WindowControls::previousButton),
         "Able | no error | list 0 | fatherTab | no menu"},
        {"Add to List adds the record", father, fatherBox, coo, centreOf(&WindowControls::addToListButton),
         "Carter | no error | list 1 | fatherTab | no menu"},
        {"a menu opens", father, fatherBox, coo, editMenu,
         "Carter | no error | list 0 | fatherTab | editMenu"},
    };
    for (const ClickCase& row : cases) {
        SearchBoxWindow window(row.tab);
        window.typeInto(window.ui.*row.box, row.typed);
        // With no list open the click would prove nothing about this case.
        ASSERT_NE(suggestionList(), nullptr) << row.name;
        const auto [control, at] = row.target(window.fixture.window(), window.ui);
        // Set up after the typing and just before the click, so it counts this one click.
        const PressCounter counter(control);
        window.click(control, at);

        // No press would mean that the click was spent on closing the list, two that it was
        // delivered twice.
        EXPECT_EQ(counter.presses, 1) << row.name;
        EXPECT_EQ(window.outcome(), row.outcome) << row.name;
        // Closes the menu the last row opens, before its window is destroyed, so that no popup
        // stays active.
        if (QWidget* menu = QApplication::activePopupWidget())
            menu->close();
    }
}

TEST(SearchBox, WithTheSuggestionsOpenAScreenReaderHasWhatWasTyped)
{
    struct TypedCase {
        const char* name;
        QWidget* WindowControls::*tab;
        QComboBox* WindowControls::*box;
        QString typed;
    };
    // Each text must have an entry that begins with it, or no list opens and the check below stops
    // the test. "Ja" does so through January.
    const TypedCase cases[] = {
        {"page", &WindowControls::bookPageTab, &WindowControls::pageBox, QStringLiteral("0")},
        {"father", &WindowControls::fatherTab, &WindowControls::fatherBox, QStringLiteral("Coo")},
        {"month", &WindowControls::birthDateTab, &WindowControls::monthBox, QStringLiteral("Ja")},
    };
    for (const TypedCase& row : cases) {
        SearchBoxWindow window(row.tab);
        QComboBox* box = window.ui.*row.box;
        window.typeInto(box, row.typed);
        ASSERT_NE(suggestionList(), nullptr) << row.name;
        // The box, its text field and the object with the focus are asked separately, because a
        // screen reader may go by any of them. The open list must not take the place of the typed
        // text in one of them.
        EXPECT_EQ(accessibleText(box), row.typed) << row.name << ": the box";
        EXPECT_EQ(accessibleText(box->lineEdit()), row.typed) << row.name << ": its text field";
        EXPECT_EQ(accessibleText(QGuiApplication::focusObject()), row.typed)
            << row.name << ": what holds the focus";
    }
}

} // namespace
} // namespace birth::testing
