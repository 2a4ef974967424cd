// The register overview driven through the main window: View > Register Overview
// counts the folder open off the window's thread; a click on a bar, a row or a page
// lists its records in the find panel, a gap or a line to check shows its record; a
// kind of line hidden leaves the list; the lines save as CSV; the charts save and
// print, the overview prints; a second folder opened is counted anew.

#include "ui/overview/OverviewPanel.h"

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "shared/text/RecordText.h"
#include "ui/find/FindPanel.h"
#include "ui/overview/BarChartView.h"
#include "ui/overview/OverviewTable.h"

namespace birth::testing {
namespace {

// Births of 1871 (two of one child, a day apart), 1872 (one on February 30), none
// of 1873 and 1874, one of 1875 on page 003 after a skipped page 002, and one without
// a year.
QByteArray registerBook()
{
    // The numbers expected in the tests below are counted from these six rows: five births with a
    // year and one without, four rows of Velmora and two of Ashford, page 002 missing, and two
    // lines to check (the pair of Anna Hale and February 30). A row added or changed here shifts
    // them.
    return QByteArrayLiteral(
        "001,1,Hale,Anna,F,W,\"Tom Hale\",\"Ruth "
        "Hale\",Ashford,Farmer,March,7,1871,Ashford,3/20/1871,\"\"\r\n"
        "001,2,Hale,Anna,F,W,\"Tom Hale\",\"Ruth "
        "Hale\",Ashford,Farmer,March,8,1871,Ashford,3/21/1871,\"\"\r\n"
        "001,3,Marsh,Carl,M,W,\"Ed Marsh\",\"Ida Marsh\",Velmora,Miller,May,2,1872,Velmora,5/9/1872,\"\"\r\n"
        "001,4,Marsh,Fay,F,W,\"Ed Marsh\",\"Ida "
        "Marsh\",Velmora,Miller,February,30,1872,Velmora,3/9/1872,\"\"\r\n"
        "003,1,Young,Dora,F,W,\"Al Young\",\"Bea Young\",Velmora,Clerk,June,1,1875,Velmora,6/8/1875,\"\"\r\n"
        "003,2,Stone,Eli,M,W,\"Bo Stone\",\"Cy Stone\",Velmora,Farmer,Unknown,Unknown,Unknown,Velmora,\"\","
        "\"\"\r\n");
}

// "1/003/1": where a record stands in its book.
QString placeOf(const BirthRecord& record)
{
    // The parts are the record's own text and not numbers, so the page keeps its leading zeros.
    return fromRecordText(record.book(), record.encoding()) + QLatin1Char('/') +
           fromRecordText(record.page(), record.encoding()) + QLatin1Char('/') +
           fromRecordText(record.line(), record.encoding());
}

QStringList placesOf(const std::vector<const BirthRecord*>& records)
{
    QStringList places;
    for (const BirthRecord* record : records)
        places << placeOf(*record);
    return places;
}

// Gathers the controls by their object names. The pointers are borrowed from the window, so an
// OverviewControls must not outlive the fixture it was made from; the tests declare the fixture
// first for that reason.
struct OverviewControls {
    explicit OverviewControls(const MainWindow& window)
        : action(controlNamed<QAction>(window, "overviewAction")),
          panel(controlNamed<OverviewPanel>(window, "overviewPanel")),
          findPanel(controlNamed<FindPanel>(window, "findPanel")),
          findHeading(controlNamed<QLabel>(window, "findHeading")),
          tabs(controlNamed<QTabWidget>(window, "overviewTabs")),
          bookBox(controlNamed<QComboBox>(window, "overviewBookBox")),
          yearChart(controlNamed<BarChartView>(window, "yearChart")),
          placesChart(controlNamed<BarChartView>(window, "placesChart")),
          decadeTable(controlNamed<OverviewTable>(window, "decadeTable")),
          pageTable(controlNamed<OverviewTable>(window, "pageTable")),
          checkTable(controlNamed<OverviewTable>(window, "checkTable")),
          checkKinds(controlNamed<QListWidget>(window, "checkKindList")),
          saveChecksButton(controlNamed<QPushButton>(window, "saveChecksButton")),
          saveChartButton(controlNamed<QPushButton>(window, "saveChartButton")),
          printChartButton(controlNamed<QPushButton>(window, "printChartButton")),
          printOverviewButton(controlNamed<QPushButton>(window, "printOverviewButton"))
    {
    }

    // Opens the panel and waits for the count of the folder open.
    void openAndWait() const
    {
        // The spy is in place before the trigger. isReady() covers a count that is already
        // complete, for which no further signal would come, and otherwise wait() runs the event
        // loop until the signal arrives. An ASSERT leaves only this function, so the callers wrap
        // it in ASSERT_NO_FATAL_FAILURE to stop as well.
        QSignalSpy ready(panel, &OverviewPanel::ready);
        action->trigger();
        ASSERT_TRUE(panel->isVisible());
        ASSERT_TRUE(panel->isReady() || ready.wait());
    }

    QAction* action;
    OverviewPanel* panel;
    FindPanel* findPanel;
    QLabel* findHeading;
    QTabWidget* tabs;
    QComboBox* bookBox;
    BarChartView* yearChart;
    BarChartView* placesChart;
    OverviewTable* decadeTable;
    OverviewTable* pageTable;
    OverviewTable* checkTable;
    QListWidget* checkKinds;
    QPushButton* saveChecksButton;
    QPushButton* saveChartButton;
    QPushButton* printChartButton;
    QPushButton* printOverviewButton;
};

// A click on the `position`th bar of the chart's `set`th bar set, as Qt Charts tells it.
void clickBar(const BarChartView& chart, int set, int position)
{
    // Rests on the chart's first series being a bar series, since the cast is not checked at run
    // time.
    const auto* series = static_cast<const QAbstractBarSeries*>(chart.chart()->series().front());
    // Sends the signal itself instead of moving a mouse, so the result does not depend on where
    // the bar is drawn. `position` counts along the categories, including those where this set has
    // no bar to see.
    emit series->barSets()[set]->clicked(position);
}

// Uses a real mouse click in the middle of the row's first cell. The rectangle is in the
// coordinates of the viewport, which is also the widget that receives an item view's mouse events.
// The table should be on the tab in front, so the cases that use another tab switch to it first.
void clickRow(OverviewTable& table, int row)
{
    const QRect cell = table.visualRect(table.model()->index(row, 0));
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, cell.center());
}

// The order of the bar sets in the year chart, used as the index into barSets(). It has to change
// together with the chart.
enum TimelineSet { CountSet, GapSet, UnplacedSet };

// One click and what it must lead to. The heading also chooses the kind of check: with a heading
// the find panel must list `expected`, without one the panel must stay closed and the window show
// the first of `expected`.
struct ClickCase {
    const char* name;
    std::function<void(const OverviewControls&)> click;
    QString heading;      // of the find panel's list; empty: no list, a record shown
    QStringList expected; // the records listed, or the one shown
};

TEST(OverviewPanel, ABarARowOrAGapShowsItsRecords)
{
    // nullopt leaves out book 2, so every place expected below starts with "1/".
    WindowFixture fixture(registerBook(), std::nullopt);
    ASSERT_TRUE(fixture.started());
    const OverviewControls overview(fixture.window());
    ASSERT_NO_FATAL_FAILURE(overview.openAndWait());
    // The year chart has a position for each year from 1871 on, empty ones included: 0 is 1871, 3
    // is 1874, 4 is 1875, and 5 holds the entries without a year. The gap clicked at 3 therefore
    // leads to the birth of 1875. The decade counts 5 of the 6 rows, as the one without a year
    // belongs to none. Place bars run from the bottom up, so Velmora with 4 entries, the top one
    // of two, is at position 1 and Ashford at 0.
    const std::vector<ClickCase> cases = {
        {"a year's bar lists its births",
         [](const OverviewControls& c) { clickBar(*c.yearChart, CountSet, 0); },
         QStringLiteral("Births of 1871: 2"),
         {QStringLiteral("1/001/1"), QStringLiteral("1/001/2")}},
        {"the bar without a readable year lists those entries",
         [](const OverviewControls& c) { clickBar(*c.yearChart, UnplacedSet, 5); },
         QStringLiteral("Entries without a readable year: 1"),
         {QStringLiteral("1/003/2")}},
        {"a gap's band shows the first record after it",
         [](const OverviewControls& c) { clickBar(*c.yearChart, GapSet, 3); },
         QString(),
         {QStringLiteral("1/003/1")}},
        {"a decade's row lists its births",
         [](const OverviewControls& c) { clickRow(*c.decadeTable, 0); },
         QStringLiteral("Births of the 1870s: 5"),
         {QStringLiteral("1/001/1"), QStringLiteral("1/001/2"), QStringLiteral("1/001/3"),
          QStringLiteral("1/001/4"), QStringLiteral("1/003/1")}},
        {"a place's bar lists its records, the first bar on top",
         [](const OverviewControls& c) { clickBar(*c.placesChart, 0, 1); },
         QStringLiteral("Velmora: 4 entries"),
         {QStringLiteral("1/001/3"), QStringLiteral("1/001/4"), QStringLiteral("1/003/1"),
          QStringLiteral("1/003/2")}},
        {"skipped pages show the first record after them",
         [](const OverviewControls& c) {
             c.tabs->setCurrentIndex(1);
             clickRow(*c.pageTable, 0);
         },
         QString(),
         {QStringLiteral("1/003/1")}},
        {"a line to check shows its record",
         [](const OverviewControls& c) {
             c.tabs->setCurrentIndex(4);
             clickRow(*c.checkTable, 1);
         },
         QString(),
         {QStringLiteral("1/001/4")}},
    };
    for (const ClickCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Closes the list of the case before, so that a panel seen open afterwards was opened by
        // this click.
        overview.findPanel->close();
        // Goes back to the first record, 1/001/1. No case that shows a record expects that one, so
        // a click that does nothing is noticed.
        fixture.window().showRecordAt(0);
        row.click(overview);
        if (row.heading.isEmpty()) {
            EXPECT_FALSE(overview.findPanel->isVisible());
            EXPECT_EQ(placeOf(fixture.window().session().shownRecord()), row.expected.front());
            continue;
        }
        ASSERT_TRUE(overview.findPanel->isVisible());
        EXPECT_EQ(overview.findHeading->text(), row.heading);
        EXPECT_EQ(placesOf(overview.findPanel->listedRecords()), row.expected);
        // What the find panel lists is what File > Export offers as the records found.
        EXPECT_EQ(placesOf(fixture.window().session().foundList()), row.expected);
    }
}

TEST(OverviewPanel, AHiddenKindLeavesTheListAndTheListSavesAsCsv)
{
    WindowFixture fixture(registerBook(), std::nullopt);
    ASSERT_TRUE(fixture.started());
    const OverviewControls overview(fixture.window());
    ASSERT_NO_FATAL_FAILURE(overview.openAndWait());
    overview.tabs->setCurrentIndex(4);
    // The two entries of Anna Hale make one line together and February 30 makes the other.
    ASSERT_EQ(overview.checkTable->model()->rowCount(), 2);
    EXPECT_EQ(overview.checkKinds->item(0)->text(), QStringLiteral("Likely duplicates: 1"));

    // Unticking a kind takes its lines out of the table.
    overview.checkKinds->item(0)->setCheckState(Qt::Unchecked);
    ASSERT_EQ(overview.checkTable->model()->rowCount(), 1);
    EXPECT_EQ(overview.checkTable->model()->index(0, 3).data().toString(),
              QStringLiteral("Birth dates that cannot be"));
    // The number beside the kind tells how many there are, not how many are shown, so it stays at
    // 1 with the line hidden.
    EXPECT_EQ(overview.checkKinds->item(0)->text(), QStringLiteral("Likely duplicates: 1"));

    const QString csv = QDir::current().filePath(QStringLiteral("checks.csv"));
    // One answer for each of the two saves below, in that order. The folder of the second does not
    // exist, which makes that save fail.
    fixture.dialogs.saveFileAnswers = {csv,
                                       QDir::current().filePath(QStringLiteral("no-such-folder/checks.csv"))};
    overview.saveChecksButton->click();
    // Only the kind still ticked may be in the file. The text of the record contains commas and so
    // stands in quotes, while the other fields go without.
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The kinds shown, as the command line's report writes them, behind a byte-order mark.
    EXPECT_EQ(
        written.readAll(),
        QByteArrayLiteral("\xEF\xBB\xBFKind,Book,Page,Line,Text,Why\r\n"
                          "Birth dates that cannot be,1,001,4,\"Marsh, Fay; F; February 30 1872; Marsh, Ed; "
                          "Marsh, Ida; 3/9/1872\",The month has no such day\r\n"));
    // Takes the second answer; the failure has to reach the user as an error box.
    overview.saveChecksButton->click();
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("The lines to check could not be saved.")});
}

// Tells the format of a file by its first bytes. A missing file, or one shorter than `start`,
// gives false.
bool startsWith(const QString& path, const QByteArray& start)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(start.size()) == start;
}

// Counts the page objects of a PDF by searching its bytes. The [^s] leaves out "/Type /Pages", the
// node that groups the pages, which would otherwise add to the count. Latin-1 turns each byte into
// one character, so binary parts do no harm. It works as long as the page objects are not inside
// compressed streams. A file that cannot be opened counts as 0 pages.
int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(
        QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

TEST(OverviewPanel, ChartsSaveAsPicturesAndPrintAsTheOverviewDoes)
{
    WindowFixture fixture(registerBook(), std::nullopt);
    ASSERT_TRUE(fixture.started());
    const OverviewControls overview(fixture.window());
    ASSERT_NO_FATAL_FAILURE(overview.openAndWait());
    const QDir here = QDir::current();
    // `answer` is the name typed in the save dialog, `written` the file that must appear, and
    // `start` the first bytes of its format. The suffix chooses the format whatever its case, and
    // the name is kept as typed; "years" without a suffix becomes "years.png".
    const struct {
        QString answer;
        QString written;
        QByteArray start;
    } pictures[] = {
        {QStringLiteral("years.png"), QStringLiteral("years.png"), QByteArrayLiteral("\x89PNG")},
        {QStringLiteral("years.SVG"), QStringLiteral("years.SVG"), QByteArrayLiteral("<?xml")},
        {QStringLiteral("years.pdf"), QStringLiteral("years.pdf"), QByteArrayLiteral("%PDF")},
        {QStringLiteral("years"), QStringLiteral("years.png"), QByteArrayLiteral("\x89PNG")},
    };
    for (const auto& picture : pictures) {
        SCOPED_TRACE(picture.answer.toStdString());
        // The first and the last row both write years.png. Without the removal, the file of the
        // first would let the last pass even if nothing was written.
        QFile::remove(here.filePath(picture.written));
        fixture.dialogs.saveFileAnswers = {here.filePath(picture.answer)};
        overview.saveChartButton->click();
        EXPECT_TRUE(startsWith(here.filePath(picture.written), picture.start));
    }
    // A folder that does not exist makes the save fail. The list compared below has a single
    // error, so the four saves before must have shown none.
    fixture.dialogs.saveFileAnswers = {here.filePath(QStringLiteral("no-such-folder/years.svg"))};
    overview.saveChartButton->click();
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("The chart could not be saved.")});

    const QString chartPdf = here.filePath(QStringLiteral("chart.pdf"));
    const QString overviewPdf = here.filePath(QStringLiteral("overview.pdf"));
    // Used in order, so the chart has to be printed before the overview, as the two clicks below
    // do.
    fixture.dialogs.printAnswers = {chartPdf, overviewPdf};
    overview.printChartButton->click();
    overview.printOverviewButton->click();
    const QString title = fixture.window().windowTitle();
    // Each print is named after the window title and what is printed; the overview adds the choice
    // of books.
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("print")),
              (QStringList{title + QStringLiteral(" - Births per year"),
                           title + QStringLiteral(" - Register Overview: All books")}));
    EXPECT_EQ(pdfPages(chartPdf), 1);
    // Four pages is what this small register fills; other rows in registerBook() or another page
    // layout may change it.
    EXPECT_EQ(pdfPages(overviewPdf), 4);
}

TEST(OverviewPanel, FollowsTheFolderOpenAndComesBackWithIt)
{
    WindowFixture fixture(registerBook(), std::nullopt);
    ASSERT_TRUE(fixture.started());
    const OverviewControls overview(fixture.window());
    ASSERT_NO_FATAL_FAILURE(overview.openAndWait());
    const QString first = fixture.window().folder();
    // Gives one string per bar, label and value joined by "=", read from the chart anew at each
    // call. Comparing two such lists shows whether the chart was filled with other numbers.
    const auto counted = [&overview] {
        QStringList bars;
        for (const ChartBar& bar : overview.yearChart->data().bars)
            bars << bar.label + QLatin1Char('=') + QString::number(bar.value);
        return bars;
    };
    const QStringList firstBars = counted();
    // The five years 1871 to 1875, with 1873 and 1874 although they have no births, and one bar
    // for the entry without a year.
    ASSERT_EQ(firstBars.size(), 6);

    const BookFolder second(smallBook1(), smallBook2());
    // Made after the first count has ended, so it hears only the counts that follow a change of
    // folder.
    QSignalSpy ready(overview.panel, &OverviewPanel::ready);
    ASSERT_TRUE(fixture.window().openFolder(second.path()));
    // Waits for a signal still to come, so the test rests on openFolder() returning before the new
    // count is announced. The panel stays open and nobody asks for the count, which shows that it
    // follows the folder by itself.
    ASSERT_TRUE(ready.wait());
    EXPECT_NE(counted(), firstBars);
    EXPECT_EQ(overview.bookBox->count(), 3); // all books, book 1, book 2

    ASSERT_TRUE(fixture.window().openFolder(first));
    ASSERT_TRUE(ready.wait());
    // The same bars as at the start, so nothing of the second folder has stayed in the count.
    EXPECT_EQ(counted(), firstBars);
    // All books and book 1; the first folder was made without a book 2, so the entry for it has to
    // go again.
    EXPECT_EQ(overview.bookBox->count(), 2);
}

} // namespace
} // namespace birth::testing
