#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "ui/print/PrintListWindow.h"
#include "ui/widgets/DesignScale.h"

namespace birth::testing {
namespace {

QStringList entries(const QComboBox* box)
{
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result.append(box->itemText(i));
    return result;
}

// Of an odd pixel to spare, the window leaves the extra one below and to the right:
// its middle pixel is the screen's, as QRect::center() finds them.
TEST(MainWindow, OpensWithItsMiddlePixelOnTheScreensMiddlePixel)
{
    ScriptedDialogs dialogs;
    const MainWindow window(dialogs);
    EXPECT_EQ(QRect(window.pos(), window.size()).center(),
              QGuiApplication::primaryScreen()->geometry().center());
}

TEST(MainWindow, OpensOnTheFirstNameWithCounterTitleAndFilledBoxes)
{
    WindowFixture fixture;
    ASSERT_TRUE(fixture.started());
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    EXPECT_TRUE(fixture.dialogs.shown.empty());

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quorvel County Birth Records - Elvandria (1871 - 1899)"));
    EXPECT_EQ(ui.recordCounter->text(), QStringLiteral("Record #      1 of      8"));
    EXPECT_EQ(ui.lastNameValue->text(), QStringLiteral("[Adams"));
    EXPECT_EQ(ui.birthDateValue->text(), QStringLiteral("March 07 1871 *"));
    EXPECT_EQ(ui.residenceValue->text(), QStringLiteral("Oak Hill"));
    EXPECT_EQ(ui.birthPlaceValue->text(), QStringLiteral("Oak Hill"));

    EXPECT_EQ(entries(ui.bookBox), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(ui.bookBox->currentText(), QStringLiteral("1"));
    EXPECT_EQ(entries(ui.pageBox), (QStringList{QStringLiteral("001"), QStringLiteral("002"),
                                                QStringLiteral("003"), QStringLiteral("010")}));
    EXPECT_EQ(ui.pageBox->currentText(), QStringLiteral("001")) << "the page box follows the shown record";
    EXPECT_EQ(entries(ui.yearBox).join(QLatin1Char(' ')), QStringLiteral("Any 1871 1892 1896 1899 1983"));
    EXPECT_EQ(ui.yearBox->currentText(), QStringLiteral("Any"));
    EXPECT_EQ(ui.monthBox->count(), 13);
    EXPECT_EQ(ui.monthBox->itemText(3), QStringLiteral("March"));
    EXPECT_EQ(ui.dayBox->itemText(31), QStringLiteral("31"));
    EXPECT_EQ(entries(ui.birthPlaceBox).join(QLatin1Char('|')),
              QStringLiteral("Fjord|Mill Creek|Oak Hill|Riverside"));
    EXPECT_EQ(entries(ui.fatherBox).join(QLatin1Char('|')),
              QStringLiteral(
                  "de Witt, Henry, Jr.|Olsen, Lars|Smith, John Henry|Unknown|Van Dyke, Peter|Young, Tom"));
    // The list's first entry held "Unknown": it moves to the end and the next one is selected.
    EXPECT_EQ(entries(ui.motherBox).join(QLatin1Char('|')),
              QStringLiteral(
                  "Brown, Ann|de Witt, Rose|Olsen, Kari|Smith, Mary (Jones)|Unknown|Young, Sue|(Unknown)"));
    EXPECT_EQ(ui.motherBox->currentText(), QStringLiteral("Brown, Ann"));

    EXPECT_EQ(ui.sortTabs->count(), 7);
    EXPECT_EQ(ui.sortTabs->currentWidget(), ui.nameTab);

    // The birth-date search takes the years from the first to the last one read.
    const auto yearAccepted = [&fixture](const char* year) {
        fixture.controls().yearBox->setEditText(QLatin1String(year));
        fixture.dialogs.shown.clear();
        fixture.controls().findDateButton->click();
        return fixture.dialogs.texts(QStringLiteral("error")).isEmpty();
    };
    EXPECT_FALSE(yearAccepted("1870"));
    EXPECT_TRUE(yearAccepted("1871"));
    EXPECT_TRUE(yearAccepted("1983"));
    EXPECT_FALSE(yearAccepted("1984"));
}

TEST(MainWindow, ShowsRecordTextsAsTypedWithWindows1252Decoded)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    window.showRecordAt(1); // Brown
    EXPECT_EQ(ui.firstNameValue->text(), QStringLiteral("<b>x</b> & Co"));
    EXPECT_EQ(ui.firstNameValue->textFormat(), Qt::PlainText);
    EXPECT_EQ(ui.fatherValue->text(), QString()) << "a father written --- is unknown";
    EXPECT_EQ(ui.birthDateValue->text(), QStringLiteral("n/a"));
    EXPECT_EQ(ui.sexValue->text(), QStringLiteral("Female"));
    window.showRecordAt(2); // de Witt: neither F nor M
    EXPECT_EQ(ui.sexValue->text(), QStringLiteral("x"));
    EXPECT_EQ(ui.birthDateValue->text(), QStringLiteral("Unknown"));
    window.showRecordAt(3); // Olsen
    EXPECT_EQ(ui.firstNameValue->text(), QStringLiteral("Bj\u00F6rn"));
    EXPECT_EQ(ui.recordCounter->text(), QStringLiteral("Record #      4 of      8"));
}

QRect placeIn(const QWidget& window, const QWidget* control)
{
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

// Whether any two of `controls` share a pixel; names the first two that do.
std::string overlapsAmong(const QWidget& window, const QWidgetList& controls)
{
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (placeIn(window, controls[i]).intersects(placeIn(window, controls[j])))
                return QString(controls[i]->objectName() + QStringLiteral(" covers ") +
                               controls[j]->objectName())
                    .toStdString();
    return {};
}

// The designed size is the smallest; grown (by hand, on a small screen or maximised),
// the record takes the room, the controls below stay whole and apart, and no value
// runs past the record's edge. Run at 1x and, as its own test, at 2x.
TEST(MainWindow, GrowsFromItsDesignedSizeWithNothingCovered)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = fixture.controls();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const QSize designed = window.minimumSize();
    EXPECT_EQ(window.size(), designed) << "opens at the designed size";
    const int designedValueWidth = ui.notesValue->width();
    const int bottomGap =
        placeIn(window, window.centralWidget()).bottom() - placeIn(window, ui.lowerPanel).bottom();
    const struct {
        const char* name;
        QSize size;
    } sizes[] = {
        {"designed", designed},
        {"1024 x 700", {1024, 700}},
        {"maximised on a large screen", {1920, 1160}},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        window.resize(size.size);
        ASSERT_EQ(window.size(), size.size);
        const QRect surface = placeIn(window, window.centralWidget());
        EXPECT_EQ(overlapsAmong(window, {ui.recordPanel, ui.lowerPanel}), "");
        const QWidgetList lower{ui.printListPanel, ui.navigationBar, ui.printButton, ui.closeButton,
                                ui.sortTabs};
        EXPECT_EQ(overlapsAmong(window, lower), "");
        for (const QWidget* control : lower)
            EXPECT_TRUE(placeIn(window, ui.lowerPanel).contains(placeIn(window, control)))
                << control->objectName().toStdString();
        EXPECT_TRUE(surface.contains(placeIn(window, ui.lowerPanel)));
        EXPECT_EQ(surface.bottom() - placeIn(window, ui.lowerPanel).bottom(), bottomGap)
            << "the controls stay at the bottom";
        EXPECT_EQ(ui.notesValue->width(), designedValueWidth + size.size.width() - designed.width())
            << "the values take the width";
        EXPECT_TRUE(ui.recordPanel->rect().contains(ui.notesValue->geometry()));
    }
}

// An English caption shows whole in its designed button: only a longer translation
// widens Print and Close.
TEST(MainWindow, PrintAndCloseKeepTheirDesignedWidthInEnglish)
{
    WindowFixture fixture;
    const WindowControls& ui = fixture.controls();
    for (const QPushButton* button : {ui.printButton, ui.closeButton})
        EXPECT_EQ(button->width(), scaled(75)) << button->objectName().toStdString();
}

// The size the user gave the window comes back in the next run; the default stays
// the designed size.
TEST(MainWindow, RemembersItsSizeFromOneRunToTheNext)
{
    const QSize grown(900, 640);
    {
        WindowFixture fixture;
        fixture.window().resize(grown);
        fixture.window().close();
    }
    WindowFixture fixture;
    EXPECT_EQ(fixture.window().size(), grown);
    fixture.window().resize(fixture.window().minimumSize());
    fixture.window().close();
}

struct LoadCase {
    const char* name;
    std::optional<QByteArray> book1;
    std::optional<QByteArray> book2;
    QStringList errors;
    bool starts;
    std::uint32_t records;
};

TEST(MainWindow, ReportsBooksThatCannotBeLoaded)
{
    const QString error1 = QStringLiteral("Unable to load Book 1, \"Velmoras.vlm\"");
    const QString error2 = QStringLiteral("Unable to load Book 2, \"Velmora2.vlm\"");
    const LoadCase cases[] = {
        {"no books at all", std::nullopt, std::nullopt, {error1}, false, 0},
        {"book 1 alone, no message", smallBook1(), std::nullopt, {}, true, 4},
        {"empty book 1, book 2 read", QByteArray(), smallBook2(), {error1}, true, 4},
        {"blank-only book 2", smallBook1(), QByteArray("\r\n \r\n\r\n"), {error2}, true, 4},
        {"both empty: two boxes, then the end", QByteArray(), QByteArray(), {error1, error2}, false, 0},
    };
    for (const LoadCase& row : cases) {
        WindowFixture fixture(row.book1, row.book2);
        EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("error")), row.errors) << row.name;
        EXPECT_EQ(fixture.started(), row.starts) << row.name;
        if (row.starts) {
            EXPECT_EQ(fixture.window().session().records().count(), row.records) << row.name;
            EXPECT_EQ(fixture.controls().bookBox->count(), 2) << row.name;
        }
    }
}

TEST(MainWindow, TitleHasNoRangeWithoutBirthYears)
{
    WindowFixture fixture(QByteArray("001,1,Smith,John,M,W,---,---,Here,Farmer,March,7,\"\"\n"),
                          std::nullopt);
    ASSERT_TRUE(fixture.started());
    EXPECT_EQ(fixture.window().windowTitle(), QStringLiteral("Quorvel County Birth Records - Elvandria"));
    EXPECT_EQ(fixture.controls().yearBox->count(), 1);
    EXPECT_EQ(fixture.controls().birthDateValue->text(), QStringLiteral("n/a"));
}

TEST(MainWindow, YearsWrittenInPartStayOutOfTheRangeAndTheSearch)
{
    const auto entry = [](int line, const char* year) -> QByteArray {
        return QByteArray("001,") + QByteArray::number(line) +
               ",Smith,John,M,W,---,---,Here,Farmer,March,7," + year + ",Here,\"\",\"\"\r\n";
    };
    WindowFixture fixture(entry(1, "1871") + entry(2, "18--") + entry(3, "96") + entry(4, "187") +
                              entry(5, "18961") + entry(6, "1899"),
                          std::nullopt);
    ASSERT_TRUE(fixture.started());
    const WindowControls& ui = fixture.controls();
    EXPECT_EQ(fixture.window().windowTitle(),
              QStringLiteral("Quorvel County Birth Records - Elvandria (1871 - 1899)"));
    EXPECT_EQ(entries(ui.yearBox).join(QLatin1Char(' ')), QStringLiteral("Any 1871 1899"));
    ui.yearBox->setEditText(QStringLiteral("1899"));
    ui.findDateButton->click();
    EXPECT_TRUE(fixture.dialogs.texts(QStringLiteral("error")).isEmpty()) << "a real year is a valid search";
    EXPECT_EQ(ui.birthDateValue->text(), QStringLiteral("March 07 1899"));
    EXPECT_EQ(fixture.window().session().records().count(), 6u) << "every record is kept";
}

TEST(MainWindow, ClosingReleasesTheRecordsAndEmptiesThePrintList)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    ui.addToListButton->click();
    EXPECT_EQ(ui.printListCount->text(), QStringLiteral("1"));
    window.close();
    EXPECT_EQ(window.session().records().count(), 0u);
    EXPECT_TRUE(window.session().printList().empty());
    EXPECT_EQ(ui.printListCount->text(), QStringLiteral("0"));
}

TEST(MainWindow, ThePrintListTakesARecordOnceAndListsItsEntriesToRemove)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    ui.addToListButton->click();
    ui.addToListButton->click();
    EXPECT_EQ(ui.printListCount->text(), QStringLiteral("1"));
    EXPECT_EQ(window.statusBar()->currentMessage(),
              QStringLiteral("This record is in the print list already; the list holds 1."));
    EXPECT_EQ(window.session().printList().size(), 1u);
    ui.nextButton->click();
    ui.addToListButton->click();
    EXPECT_EQ(ui.printListCount->text(), QStringLiteral("2"));

    window.findChild<QAction*>(QStringLiteral("printListWindowAction"))->trigger();
    auto* list = window.findChild<PrintListWindow*>();
    ASSERT_NE(list, nullptr);
    auto* entries = list->findChild<QListWidget*>(QStringLiteral("printListEntries"));
    auto* remove = list->findChild<QPushButton*>(QStringLiteral("removeEntryButton"));
    ASSERT_EQ(list->entries().size(), 2);
    const QString second = list->entries()[1];
    EXPECT_FALSE(remove->isEnabled()) << "nothing is selected yet";
    entries->setCurrentRow(0);
    remove->click();
    EXPECT_EQ(list->entries(), QStringList{second});
    EXPECT_EQ(ui.printListCount->text(), QStringLiteral("1"));
    ui.clearListButton->click();
    EXPECT_TRUE(list->entries().isEmpty()) << "the entries follow the list";
}

TEST(MainWindow, FileMenuPrintsTheRecordAndThePrintList)
{
    WindowFixture fixture;
    fixture.dialogs.printAnswers = {std::nullopt};
    fixture.window().findChild<QAction*>(QStringLiteral("printAction"))->trigger();
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("print")).size(), 1) << "the print dialog asks";
    fixture.window().findChild<QAction*>(QStringLiteral("printListAction"))->trigger();
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("information")),
              QStringList{QStringLiteral("The Print List is empty.")});
}

TEST(MainWindow, KeyboardOrderFollowsTheWorkAndPicturesHaveNames)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    const QList<QWidget*> expected{ui.sortTabs,
                                   ui.monthBox,
                                   ui.dayBox,
                                   ui.yearBox,
                                   ui.findDateButton,
                                   ui.newSearchButton,
                                   ui.bookBox,
                                   ui.pageBox,
                                   ui.goButton,
                                   ui.fatherBox,
                                   ui.findFatherButton,
                                   ui.motherBox,
                                   ui.findMotherButton,
                                   ui.birthPlaceBox,
                                   ui.findBirthPlaceButton,
                                   ui.residenceBox,
                                   ui.findResidenceButton,
                                   ui.clearListButton,
                                   ui.printListButton,
                                   ui.addToListButton,
                                   ui.printButton,
                                   ui.closeButton};
    QList<QWidget*> walked;
    QWidget* widget = ui.sortTabs;
    do {
        if (expected.contains(widget))
            walked.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != ui.sortTabs);
    EXPECT_EQ(walked, expected);

    EXPECT_EQ(ui.firstButton->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(ui.letterButtons[0]->focusPolicy(), Qt::NoFocus);
    for (const QToolButton* button : {ui.firstButton, ui.jumpBackButton, ui.previousButton, ui.nextButton,
                                      ui.jumpForwardButton, ui.lastButton})
        EXPECT_EQ(button->accessibleName(), button->toolTip()) << button->objectName().toStdString();
    EXPECT_EQ(ui.lastNameValue->accessibleName(), QStringLiteral("Last Name: [Adams"));
    EXPECT_EQ(ui.occupationValue->accessibleName(), QStringLiteral("Father's Occupation: Blacksmith"));
}

TEST(MainWindow, AboutOpensAFreshModalBoxEachTime)
{
    WindowFixture fixture;
    fixture.controls().aboutAction->trigger();
    fixture.controls().aboutAction->trigger();
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("modal")),
              QStringList(2, QStringLiteral("About Quorvel County Birth Records")));
}

} // namespace
} // namespace birth::testing
