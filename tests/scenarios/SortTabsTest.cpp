/*
 * Checks that choosing a sort tab puts the records in that tab's order, goes back to the first one
 * and turns the labels of its field blue. Each test builds its own window and reads the results
 * from the session and the labels, through one helper for the blue labels and one for the order of
 * the last names. Most expectations rest on the fixture's eight default records, which start out
 * sorted by name. The order of dates is tested on a small book of its own.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <vector>

#include "WindowFixture.h"

namespace birth::testing {
namespace {

// The labels that are blue, by object name.
QStringList blueLabels(const MainWindow& window)
{
    // Labels are judged by their palette, not by what is painted, so hidden ones count too. Only
    // the central widget is searched.
    QStringList blue;
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>())
        if (label->palette().color(QPalette::WindowText) == QColor(Qt::blue))
            blue.append(label->objectName());
    // findChildren() goes by the widget tree. Sorting makes the result fit the fixed lists in the
    // tests, whatever the layout.
    blue.sort();
    return blue;
}

QStringList lastNamesInOrder(const MainWindow& window)
{
    QStringList names;
    for (std::uint32_t i = 0; i < window.session().records().count(); ++i)
        names.append(QString::fromLatin1(window.session().records().at(i).lastName()));
    return names;
}

TEST(SortTabs, StartSortedByNameWithNameLabelsBlue)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    // Letter case is ignored: "de Witt" stands between Brown and Olsen. "[" comes before the small
    // letters in ASCII but after the capitals, so "[Adams" in front fits a comparison in small
    // letters.
    EXPECT_EQ(lastNamesInOrder(window).join(QLatin1Char(' ')),
              QStringLiteral("[Adams Brown de Witt Olsen Smith smith Young Zeller"));
    EXPECT_EQ(blueLabels(window),
              (QStringList{QStringLiteral("firstNameCaption"), QStringLiteral("firstNameValue"),
                           QStringLiteral("lastNameCaption"), QStringLiteral("lastNameValue")}));
}

struct TabCase {
    const char* name;
    QWidget* WindowControls::*tab;
    // Must be in sorted order, since it is compared with the sorted result of blueLabels() joined
    // by blanks.
    const char* blue; // object names, sorted, blank-separated
    const char* firstLastName;
};

TEST(SortTabs, ChoosingATabResortsShowsRecordOneAndHighlightsItsField)
{
    const TabCase cases[] = {
        {"birth date: empty first", &WindowControls::birthDateTab, "birthDateCaption birthDateValue",
         "Brown"},
        {"book and page", &WindowControls::bookPageTab, "lineCaption lineValue pageCaption pageValue",
         "Smith"},
        {"father: empty first", &WindowControls::fatherTab, "fatherCaption fatherValue", "Brown"},
        {"mother", &WindowControls::motherTab, "motherCaption motherValue", "[Adams"},
        {"birth place", &WindowControls::birthPlaceTab, "birthPlaceCaption birthPlaceValue", "Olsen"},
        {"residence", &WindowControls::residenceTab, "residenceCaption residenceValue", "Olsen"},
    };
    for (const TabCase& row : cases) {
        WindowFixture fixture;
        MainWindow& window = fixture.window();
        const WindowControls& ui = controlsOf(window);
        // Moves off the first record, so that position 0 below can only come from choosing the
        // tab.
        window.showRecordAt(5);
        ui.sortTabs->setCurrentWidget(ui.*row.tab);
        EXPECT_EQ(window.session().position(), 0) << row.name;
        EXPECT_EQ(ui.recordCounter->text(), QStringLiteral("Record #      1 of      8")) << row.name;
        EXPECT_EQ(ui.lastNameValue->text(), QString::fromLatin1(row.firstLastName)) << row.name;
        // The whole set is compared, so a name label that stayed blue from the starting tab fails
        // the row too.
        EXPECT_EQ(blueLabels(window).join(QLatin1Char(' ')), QLatin1String(row.blue)) << row.name;
        EXPECT_FALSE(ui.sortIndicator->isVisible()) << row.name;
        // The override cursor belongs to the whole application. Null means that each one set
        // during the sort has been taken back.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << row.name;
    }
}

TEST(SortTabs, BirthDateOrderPutsUnknownAfterTheDatesAndTheStarBehind)
{
    // In the file the records run A, B, C, D. The empty date D sorts first, then C with Mar 7
    // 1896, then B with the same date and a star, and A with Unknown last. The result is the
    // file's order reversed, so an unsorted list cannot pass.
    WindowFixture fixture(QByteArray("001,1,A,a,M,W,x,y,r,o,Unknown,Unknown,Unknown,p,\"\",\"\"\n"
                                     "001,2,B,b,M,W,x,y,r,o,Mar,7,1896*,p,\"\",\"\"\n"
                                     "001,3,C,c,M,W,x,y,r,o,Mar,7,1896,p,\"\",\"\"\n"
                                     "001,4,D,d,M,W,x,y,r,o,,,,p,\"\",\"\"\n"),
                          std::nullopt);
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    ui.sortTabs->setCurrentWidget(ui.birthDateTab);
    EXPECT_EQ(lastNamesInOrder(window).join(QString()), QStringLiteral("DCBA"));
}

TEST(SortTabs, TheActiveTabDoesNothingAndReturningSortsAgain)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    // Counts real changes of tab. QTabWidget sends no signal when the current tab is set again.
    QSignalSpy changes(ui.sortTabs, &QTabWidget::currentChanged);
    window.showRecordAt(3);
    ui.sortTabs->setCurrentWidget(ui.nameTab);
    EXPECT_EQ(window.session().position(), 3) << "the active tab was chosen again";
    // Leaving the name tab and coming back makes two changes, and the return sorts afresh and
    // shows the first record instead of the fourth one shown before.
    ui.sortTabs->setCurrentWidget(ui.residenceTab);
    ui.sortTabs->setCurrentWidget(ui.nameTab);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(window.session().position(), 0);
    EXPECT_EQ(ui.lastNameValue->text(), QStringLiteral("[Adams"));
}

TEST(SortTabs, SortingMovesReferencesOnly)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    ui.addToListButton->click();
    // Keeps the record's address, not a copy, so the checks below can tell whether the sort moved
    // records about in memory.
    const BirthRecord* queued = window.session().printList().front();
    ui.sortTabs->setCurrentWidget(ui.bookPageTab);
    EXPECT_EQ(window.session().printList().front(), queued);
    // The same address is not enough. Had the sort swapped the contents, this pointer could now
    // lead to another person, such as Smith, who is first by book and page.
    EXPECT_EQ(QString::fromLatin1(queued->lastName()), QStringLiteral("[Adams"));
}

} // namespace
} // namespace birth::testing
