// The editable boxes of the search tabs as a user types into them: the typed text
// stays as typed, suggestions come in a list under the box, and Enter runs the tab's
// search once that list is closed.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "WindowFixture.h"

namespace birth::testing {
namespace {

// Three records. In every tab's order Carter comes last, and Baker, whom most of the
// searches below find, comes before him. The fathers' list holds "Coo, Tom" (Baker's)
// and "Cooper, Amos".
QByteArray bookOne()
{
    return QByteArrayLiteral(
        "001,1,Able,Ann,F,W,\"Amos Cooper\",\"Eve Cooper\",\"Elm Bend\",Farmer,March,7,1896,"
        "\"Elm Bend\",\"\",\"\"\r\n"
        "002,1,Baker,Bob,M,W,\"Tom Coo\",\"Ida Coo\",\"Birch Hill\",Miller,January,2,1890,"
        "\"Ash Grove\",\"\",\"\"\r\n");
}

QByteArray bookTwo()
{
    return QByteArrayLiteral("001,1,Carter,Cy,M,W,\"Lee Dunn\",\"May Dunn\",\"Fir Lane\",Clerk,May,5,1899,"
                             "\"Fir Lane\",\"\",\"\"\r\n");
}

// A window on the three records, sorted by `tab`, with the last one (Carter) shown.
class SearchBoxWindow {
  public:
    explicit SearchBoxWindow(QWidget* WindowControls::*tab) : fixture(bookOne(), bookTwo())
    {
        MainWindow& window = fixture.window();
        ui.sortTabs->setCurrentWidget(ui.*tab);
        window.showRecordAt(static_cast<std::int32_t>(window.records().count()) - 1);
        window.activateWindow();
        QApplication::setActiveWindow(&window);
    }

    // Keys go in the way the window system delivers them: to the suggestion list while
    // it is open, else to the focused control.
    void press(Qt::Key key) { QTest::keyClick(fixture.window().windowHandle(), key); }

    // Empties `box` as a user would and types `text` into it key by key.
    void typeInto(QComboBox* box, const QString& text)
    {
        box->setFocus();
        box->lineEdit()->selectAll();
        press(Qt::Key_Backspace);
        for (const QChar c : text)
            QTest::keyClick(fixture.window().windowHandle(), c.toLatin1());
    }

    QString shownLastName() const { return ui.lastNameValue->text(); }

    WindowFixture fixture;
    const WindowControls& ui = controlsOf(fixture.window());
};

// The open suggestion list, or null.
QAbstractItemView* suggestionList()
{
    return qobject_cast<QAbstractItemView*>(QApplication::activePopupWidget());
}

QStringList suggestions()
{
    QStringList texts;
    if (QAbstractItemView* list = suggestionList())
        for (int row = 0; row < list->model()->rowCount(); ++row)
            texts.append(list->model()->index(row, 0).data().toString());
    return texts;
}

QString highlighted()
{
    QAbstractItemView* list = suggestionList();
    return list ? list->currentIndex().data().toString() : QString();
}

TEST(SearchBox, EnterWithTheSuggestionsClosedRunsTheTabsSearch)
{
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
        SearchBoxWindow window(row.tab);
        QComboBox* box = window.ui.*row.box;
        window.typeInto(box, row.typed);
        if (suggestionList())
            window.press(Qt::Key_Escape);
        ASSERT_EQ(suggestionList(), nullptr) << row.name;
        ASSERT_EQ(window.shownLastName(), QStringLiteral("Carter")) << row.name;
        ASSERT_EQ(box->currentText(), row.typed) << row.name;

        window.press(Qt::Key_Return);
        EXPECT_EQ(window.shownLastName(), row.found) << row.name;
        EXPECT_TRUE(window.fixture.dialogs.shown.empty()) << row.name;
    }
}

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
        for (const bool byEnter : {false, true}) {
            const std::string name = std::string(row.name) + (byEnter ? ", by Enter" : ", by the button");
            SearchBoxWindow window(row.tab);
            QComboBox* box = window.ui.*row.box;
            window.typeInto(box, row.typed);
            EXPECT_EQ(box->currentText(), row.typed) << name << ": nothing completed inline";
            if (suggestionList())
                window.press(Qt::Key_Escape);

            if (byEnter)
                window.press(Qt::Key_Return);
            else
                QTest::mouseClick(window.ui.*row.button, Qt::LeftButton);
            EXPECT_EQ(window.shownLastName(), row.found) << name;
            EXPECT_EQ(window.fixture.dialogs.texts(QStringLiteral("error")),
                      row.error.isEmpty() ? QStringList() : QStringList{row.error})
                << name;
            if (row.error.isEmpty()) {
                EXPECT_EQ(box->currentText(), row.typed) << name << ": the box still reads what was typed";
            }
        }
    }
}

TEST(SearchBox, TheSuggestionsListTheEntriesBeginningWithTheTextInAnyCase)
{
    SearchBoxWindow window(&WindowControls::fatherTab);
    window.typeInto(window.ui.fatherBox, QStringLiteral("coo"));
    EXPECT_EQ(suggestions(), (QStringList{QStringLiteral("Coo, Tom"), QStringLiteral("Cooper, Amos")}));
    window.typeInto(window.ui.fatherBox, QStringLiteral("COO, T"));
    EXPECT_EQ(suggestions(), QStringList{QStringLiteral("Coo, Tom")});
    window.typeInto(window.ui.fatherBox, QStringLiteral("Cox"));
    EXPECT_EQ(suggestionList(), nullptr) << "nothing begins so: no list";
    EXPECT_EQ(window.ui.fatherBox->currentText(), QStringLiteral("Cox"));
}

TEST(SearchBox, APickFromTheSuggestionsFillsTheBoxAndOnlyThat)
{
    struct PickCase {
        const char* name;
        bool byClick; // else Down and Enter
    };
    const PickCase cases[] = {{"picked with Down and Enter", false}, {"picked with a click", true}};
    for (const PickCase& row : cases) {
        SearchBoxWindow window(&WindowControls::fatherTab);
        window.typeInto(window.ui.fatherBox, QStringLiteral("Coo, T"));
        QAbstractItemView* list = suggestionList();
        ASSERT_NE(list, nullptr) << row.name;
        if (row.byClick) {
            const QModelIndex first = list->model()->index(0, 0);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(first).center());
        } else {
            window.press(Qt::Key_Down);
            window.press(Qt::Key_Return);
        }
        EXPECT_EQ(suggestionList(), nullptr) << row.name;
        EXPECT_EQ(window.ui.fatherBox->currentText(), QStringLiteral("Coo, Tom")) << row.name;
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
        QString highlighted; // in the open list; empty: the list is closed
        QString shown;       // the last name shown
    };
    const QString baker = QStringLiteral("Baker"); // first in the fathers' order, then Able
    const QString coo = QStringLiteral("Coo, Tom");
    const QString cooper = QStringLiteral("Cooper, Amos");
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
    window.fixture.window().showRecordAt(0);
    window.typeInto(window.ui.fatherBox, QStringLiteral("Coo"));
    ASSERT_NE(suggestionList(), nullptr);
    for (const KeyStep& step : steps) {
        window.press(step.key);
        EXPECT_EQ(suggestionList() != nullptr, !step.highlighted.isEmpty()) << step.name;
        EXPECT_EQ(highlighted(), step.highlighted) << step.name;
        EXPECT_EQ(window.shownLastName(), step.shown) << step.name;
        EXPECT_EQ(window.ui.fatherBox->currentText(), QStringLiteral("Coo")) << step.name;
    }
}

} // namespace
} // namespace birth::testing
