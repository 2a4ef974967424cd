/*
 * Counts the open folder's register in a background task and spreads the result over five tabs,
 * for all books or for one. followFolder stores the records, countIfWanted starts the task once
 * the panel is visible, and the task's finished signal leads to showResult, which refills the book
 * box and calls showBook. m_result owns what the tabs display, and a null m_result stands for
 * nothing counted. The records must outlive their use here, so forgetRecords has to run before
 * they go. Saving and printing work from the charts and tables the tabs hold at that moment.
 */
#include "ui/overview/OverviewPanel.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "core/records/Records.h"
#include "ui/overview/BirthsTab.h"
#include "ui/overview/ChartScene.h"
#include "ui/overview/LinesToCheckTab.h"
#include "ui/overview/OverviewReport.h"
#include "ui/overview/PagesTab.h"
#include "ui/overview/RankingTab.h"
#include "ui/print/PrintJobs.h"
#include "ui/print/RecordPrinter.h"
#include "ui/widgets/ChartPictures.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/Dialogs.h"
#include "ui/widgets/Fonts.h"

namespace birth {

namespace {

// At design scale: the size the panel opens at, beside the window's record.
constexpr int kWantedWidth = 640;
constexpr int kWantedHeight = 900;

const QString kPngSuffix = QStringLiteral(".png");

// What the tabs show while nothing is counted: no rows.
const OverviewResult& nothingCounted()
{
    // Static, because showBook hands out references and pointers into it, and the lines tab keeps
    // one until its next showLines.
    static const OverviewResult nothing;
    return nothing;
}

// The pointers lead into overview.books, so they hold only while that overview lives and its list
// is unchanged.
std::vector<const BookOverview*> booksOf(const RegisterOverview& overview)
{
    std::vector<const BookOverview*> books;
    for (const BookOverview& book : overview.books)
        books.push_back(&book);
    return books;
}

} // namespace

OverviewPanel::OverviewPanel(Dialogs& dialogs, PrintJobs& printJobs, const MonthNames& monthNames,
                             QWidget* parent)
    : QDockWidget(parent), m_dialogs(dialogs), m_printJobs(printJobs), m_task(new OverviewTask(this)),
      m_room(*this)
{
    setObjectName(QStringLiteral("overviewPanel"));
    setWindowTitle(tr("Register Overview"));
    setFont(windowFont());
    setWidget(new QWidget(this));
    createControls(monthNames);
    arrangeControls();
    connect(m_task, &OverviewTask::finished, this, &OverviewPanel::showResult);
    // Gives the tabs their empty state, so the lines tab has a result to point to from the start.
    // It needs the controls, and m_records is still null, so no failure is reported.
    showResult(nullptr);
    m_status->clear();
}

void OverviewPanel::createControls(const MonthNames& monthNames)
{
    m_bookLabel = new QLabel(tr("Book:"), widget());
    m_bookBox = new QComboBox(widget());
    m_bookBox->setObjectName(QStringLiteral("overviewBookBox"));
    m_bookLabel->setBuddy(m_bookBox);
    m_bookBox->setAccessibleName(tr("Book"));
    m_status = new QLabel(widget());
    m_status->setObjectName(QStringLiteral("overviewStatus"));
    // Plain text keeps the label from reading any markup in what it shows.
    m_status->setTextFormat(Qt::PlainText);

    m_tabs = new QTabWidget(widget());
    m_tabs->setObjectName(QStringLiteral("overviewTabs"));
    m_birthsTab = new BirthsTab(m_tabs);
    m_pagesTab = new PagesTab(m_tabs);
    m_placesTab = new RankingTab(
        QStringLiteral("places"),
        {{tr("Places of birth"), tr("Place of birth")}, {tr("Residences"), tr("Residence")}}, m_tabs);
    m_surnamesTab = new RankingTab(QStringLiteral("surnames"), {{tr("Surnames"), tr("Surname")}}, m_tabs);
    m_checksTab = new LinesToCheckTab(m_dialogs, monthNames, m_tabs);
    m_tabs->addTab(m_birthsTab, tr("Births"));
    m_tabs->addTab(m_pagesTab, tr("Pages"));
    m_tabs->addTab(m_placesTab, tr("Places"));
    m_tabs->addTab(m_surnamesTab, tr("Surnames"));
    m_tabs->addTab(m_checksTab, tr("Lines to Check"));

    m_saveChartButton = new QPushButton(tr("Save Chart\u2026"), widget());
    m_saveChartButton->setObjectName(QStringLiteral("saveChartButton"));
    m_saveChartButton->setToolTip(
        tr("Saves the chart shown as a PNG image, an SVG drawing or a PDF document"));
    m_printChartButton = new QPushButton(tr("Print Chart\u2026"), widget());
    m_printChartButton->setObjectName(QStringLiteral("printChartButton"));
    m_printOverviewButton = new QPushButton(tr("Print Overview\u2026"), widget());
    m_printOverviewButton->setObjectName(QStringLiteral("printOverviewButton"));
    m_printOverviewButton->setToolTip(tr("Prints the charts and tables of the register or the book chosen"));
    m_closeButton = new QPushButton(tr("Close"), widget());
    m_closeButton->setObjectName(QStringLiteral("overviewCloseButton"));
    // None of these buttons takes the Enter key as a dialog's automatic default.
    for (QPushButton* button : {m_saveChartButton, m_printChartButton, m_printOverviewButton, m_closeButton})
        button->setAutoDefault(false);

    connect(m_birthsTab, &BirthsTab::recordsChosen, this, &OverviewPanel::recordsChosen);
    connect(m_birthsTab, &BirthsTab::recordChosen, this, &OverviewPanel::recordChosen);
    connect(m_pagesTab, &PagesTab::recordsChosen, this, &OverviewPanel::recordsChosen);
    connect(m_pagesTab, &PagesTab::recordChosen, this, &OverviewPanel::recordChosen);
    connect(m_placesTab, &RankingTab::recordsChosen, this, &OverviewPanel::recordsChosen);
    connect(m_surnamesTab, &RankingTab::recordsChosen, this, &OverviewPanel::recordsChosen);
    connect(m_checksTab, &LinesToCheckTab::recordChosen, this, &OverviewPanel::recordChosen);
    // The book box and the tabs are connected only now, when all the controls exist. The first tab
    // added makes currentChanged fire, and showChartButtons uses the two chart buttons, which are
    // created after the tabs.
    connect(m_bookBox, &QComboBox::currentIndexChanged, this, &OverviewPanel::showBook);
    connect(m_tabs, &QTabWidget::currentChanged, this, &OverviewPanel::showChartButtons);
    connect(m_saveChartButton, &QPushButton::clicked, this, &OverviewPanel::saveChart);
    connect(m_printChartButton, &QPushButton::clicked, this, &OverviewPanel::printChart);
    connect(m_printOverviewButton, &QPushButton::clicked, this, &OverviewPanel::printOverview);
    connect(m_closeButton, &QPushButton::clicked, this, &OverviewPanel::close);
}

void OverviewPanel::arrangeControls()
{
    auto* bookRow = new QHBoxLayout;
    bookRow->addWidget(m_bookLabel);
    bookRow->addWidget(m_bookBox);
    bookRow->addWidget(m_status, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_saveChartButton);
    buttonRow->addWidget(m_printChartButton);
    buttonRow->addWidget(m_printOverviewButton);
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_closeButton);
    auto* layout = new QVBoxLayout(widget());
    layout->addLayout(bookRow);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttonRow);
}

// The old count is dropped and its result cleared before the new records are stored. countIfWanted
// relies on that, as it starts nothing while a result is held or the task runs. With the panel
// hidden, the records just wait for the next showEvent.
void OverviewPanel::followFolder(const Records& records, const QString& folder, const std::string& locale)
{
    forgetRecords();
    m_records = &records;
    m_folder = folder;
    m_locale = locale;
    countIfWanted();
}

void OverviewPanel::forgetRecords()
{
    // The task goes first, so that no count is still under way when the caller lets the records
    // go.
    m_task->drop();
    // Cleared before showResult, which takes a null result with records present for a count that
    // failed.
    m_records = nullptr;
    showResult(nullptr);
    m_status->clear();
}

void OverviewPanel::open()
{
    // Room is taken only on the way from hidden to shown, and hideEvent gives it back. Calling
    // open on a panel already showing just raises it and moves the focus.
    if (isHidden())
        m_room.take(scaled(kWantedWidth), scaled(kWantedHeight));
    show();
    raise();
    m_tabs->currentWidget()->setFocus(Qt::ShortcutFocusReason);
}

void OverviewPanel::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // This also runs when a minimised window comes back; the tests in countIfWanted keep that from
    // starting a second count.
    countIfWanted();
}

void OverviewPanel::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    // A window minimised hides the panel too, which keeps its room.
    if (!event->spontaneous())
        m_room.giveBack();
}

// Counted once the panel shows, and once for each folder: a register is counted
// only for a user who looks at it.
void OverviewPanel::countIfWanted()
{
    // Four things hold a count back: a hidden panel, no records, a result already there and a
    // count already running. A count that failed leaves m_result null, so showing the panel again
    // tries once more.
    if (!isVisible() || !m_records || m_result || m_task->running())
        return;
    m_status->setText(tr("Counting the register\u2026"));
    // The range of records is copied into a list of the task's own.
    m_task->start({m_records->order().begin(), m_records->order().end()}, CheckSettings{.locale = m_locale});
}

// Runs both for a finished count and, with null, to empty the panel. A null result is a failure
// only while m_records is set. The signal ready comes last, when the tabs already show the new
// result.
void OverviewPanel::showResult(std::shared_ptr<const OverviewResult> result)
{
    // The old result may be destroyed here while the lines tab still points into it, so showBook
    // has to follow before anything reads that tab.
    m_result = std::move(result);
    if (m_records && !m_result)
        m_status->setText(tr("The register could not be counted: memory ran out."));
    else
        m_status->clear();
    fillBookBox();
    showBook();
    m_printOverviewButton->setEnabled(m_result != nullptr);
    if (m_result)
        emit ready();
}

void OverviewPanel::fillBookBox()
{
    // Clearing and refilling the box changes its current index, and each change would call
    // showBook with the box half filled. showResult calls it once afterwards.
    const QSignalBlocker blocker(m_bookBox);
    m_bookBox->clear();
    m_bookBox->addItem(tr("All books"));
    if (m_result)
        for (const BookOverview& book : m_result->overview.books)
            m_bookBox->addItem(tr("Book %1").arg(QString::fromStdString(book.book)));
}

// Passes the tables of the chosen book, or of the whole register, to each tab. The tabs get
// references and pointers into the result, not a result of their own, which is why m_result is
// held as long as it is shown.
void OverviewPanel::showBook()
{
    const OverviewResult& shown = m_result ? *m_result : nothingCounted();
    const int chosen = m_bookBox->currentIndex();
    // Entry 0 is "All books", so entry 3 of the box is books[2]. An index of 0 or -1 gives null,
    // which means the whole register. This needs the box to be filled from the same result in the
    // same order.
    const BookOverview* book =
        chosen > 0 ? &shown.overview.books[static_cast<std::size_t>(chosen - 1)] : nullptr;
    const OverviewTables& tables = book ? book->tables : shown.overview.whole;
    m_birthsTab->showBirths(tables.births);
    m_pagesTab->showBooks(book ? std::vector<const BookOverview*>{book} : booksOf(shown.overview));
    m_placesTab->showLists({&tables.frequencies.places, &tables.frequencies.residences});
    m_surnamesTab->showLists({&tables.frequencies.surnames});
    m_checksTab->showLines(shown.checks, book ? std::optional<std::string>(book->book) : std::nullopt,
                           m_folder);
    // A new book can change what the tabs hold, so the buttons are set again.
    showChartButtons();
}

// The pointer leads to the chart the tab itself holds, so it is for use at once and not for
// keeping. The pages and the lines to check have no chart.
const BarChartData* OverviewPanel::shownChart() const
{
    QWidget* tab = m_tabs->currentWidget();
    if (tab == m_birthsTab)
        return &m_birthsTab->chart();
    if (tab == m_placesTab)
        return &m_placesTab->chart();
    if (tab == m_surnamesTab)
        return &m_surnamesTab->chart();
    return nullptr;
}

void OverviewPanel::showChartButtons()
{
    // The tabs with a chart return one even when nothing is counted, so a result is required as
    // well.
    const bool chart = m_result && shownChart();
    m_saveChartButton->setEnabled(chart);
    m_printChartButton->setEnabled(chart);
}

void OverviewPanel::saveChart()
{
    const BarChartData* chart = shownChart();
    if (!chart)
        return;
    // The name offered is the chart's title in the open folder, with the PNG suffix.
    const std::optional<QString> chosen = m_dialogs.chooseSaveFile(
        this, tr("Save Chart"), QDir(m_folder).filePath(chart->title + kPngSuffix), pictureFilters());
    if (!chosen)
        return;
    // A name typed without a suffix is a PNG picture's, as the name offered is.
    const std::optional<PictureFormat> format = pictureFormatOf(*chosen);
    // The suffix is added only when no format is recognised in the name: "births" becomes
    // "births.png", while "births.svg" stays and is saved as SVG.
    const QString path = format ? *chosen : *chosen + kPngSuffix;
    // The picture comes from a new scene in the light look, so the look and size of the chart on
    // the screen do not matter.
    ChartScene scene(*chart);
    if (!saveChartPicture(scene, format.value_or(PictureFormat::Png), path, documentName(chart->title)))
        m_dialogs.showError(this, tr("The chart could not be saved."), QDir::toNativeSeparators(path));
}

QString OverviewPanel::documentName(const QString& what) const
{
    return window()->windowTitle() + QStringLiteral(" - ") + what;
}

void OverviewPanel::printChart()
{
    const BarChartData* chart = shownChart();
    if (!chart)
        return;
    // A ranking stands taller than it is wide, a timeline wider.
    const QPageLayout::Orientation orientation =
        chart->shape == BarChartData::Shape::Ranking ? QPageLayout::Portrait : QPageLayout::Landscape;
    m_printJobs.printPages(documentName(chart->title), orientation, [chart](QPrinter& printer) {
        ChartScene scene(*chart);
        // The qualifier is needed: inside this class the plain name finds the member function
        // printChart, which hides the free one.
        return birth::printChart(scene, printer);
    });
}

void OverviewPanel::printOverview()
{
    if (!m_result)
        return;
    const QString what = tr("Register Overview: %1").arg(m_bookBox->currentText());
    // The parts follow the order of the printed pages. Tables are passed as pointers to the tabs'
    // own models, so those must not change until printing is done. A chartShare of 0.4 gives the
    // births 40 percent of the height below the title, which leaves room for the decades on the
    // same page.
    std::vector<ReportPart> parts = {
        {.kind = ReportPart::Kind::Heading, .text = what},
        {.kind = ReportPart::Kind::Chart, .chart = m_birthsTab->chart(), .chartShare = 0.4},
        {.kind = ReportPart::Kind::Table, .table = &m_birthsTab->decades()},
        // A ranking has a page of its own, for a label beside each of its bars.
        {.kind = ReportPart::Kind::Chart, .chart = m_placesTab->chart(), .chartShare = 0.9, .newPage = true},
        {.kind = ReportPart::Kind::Chart,
         .chart = m_surnamesTab->chart(),
         .chartShare = 0.9,
         .newPage = true},
        {.kind = ReportPart::Kind::Heading, .text = tr("Pages to check"), .newPage = true},
    };
    for (const QString& summary : m_pagesTab->summaries())
        parts.push_back({.kind = ReportPart::Kind::Text, .text = summary});
    // At most 30 rows of each of the two long tables are printed; the report adds a line with the
    // number left out.
    parts.push_back({.kind = ReportPart::Kind::Table, .table = &m_pagesTab->pages(), .tableRows = 30});
    parts.push_back({.kind = ReportPart::Kind::Heading, .text = tr("Lines to check")});
    for (const QString& count : m_checksTab->kindCounts())
        parts.push_back({.kind = ReportPart::Kind::Text, .text = count});
    parts.push_back({.kind = ReportPart::Kind::Table, .table = &m_checksTab->lines(), .tableRows = 30});
    const OverviewReport report(window()->windowTitle(), std::move(parts));
    // The report is captured by reference and lives only in this function, so printPages has to
    // call the function before it returns.
    m_printJobs.printPages(documentName(what), QPageLayout::Portrait,
                           [&report](QPrinter& printer) { return report.print(printer); });
}

} // namespace birth
