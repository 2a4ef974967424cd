#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <optional>
#include <utility>

#include "core/family/Ancestors.h"
#include "core/people/KnownParents.h"
#include "shared/export/ExportWords.h"
#include "shared/files/RegisterDetails.h"
#include "shared/files/UserSettings.h"
#include "shared/report/BookReportText.h"
#include "shared/text/DisplayText.h"
#include "shared/text/RecordRowTexts.h"
#include "shared/text/RecordText.h"
#include "ui/about/AboutDialog.h"
#include "ui/browse/NavigationBar.h"
#include "ui/browse/RecordKeys.h"
#include "ui/browse/RecordPanel.h"
#include "ui/browse/SearchTabs.h"
#include "ui/export/RecordExporter.h"
#include "ui/family/AncestorEntries.h"
#include "ui/family/AncestorsChart.h"
#include "ui/family/FamilyPanel.h"
#include "ui/find/FindPanel.h"
#include "ui/folders/FileMenu.h"
#include "ui/folders/FolderOpener.h"
#include "ui/folders/RegisterDetailsDialog.h"
#include "ui/overview/OverviewPanel.h"
#include "ui/print/PrintJobs.h"
#include "ui/print/PrintListPanel.h"
#include "ui/print/PrintListWindow.h"
#include "ui/report/BookReportWindow.h"
#include "ui/widgets/Artwork.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/CenterOnScreen.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/Dialogs.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/RepaintBeforeWork.h"
#include "ui/widgets/StretchLayout.h"

namespace birth {

namespace {
// Client area of the window at design scale.
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 533;

// A register this small has its indexes built within a few milliseconds: the window
// waits for them, as a find answers at once. A larger one's find is answered once they are.
constexpr std::uint32_t kRecordsWaitedFor = 8192;

const QString kWindowGeometryKey = QStringLiteral("mainWindow/geometry");
const QString kWindowStateKey = QStringLiteral("mainWindow/state");

// The hourglass while a find waits for the index it needs to be built.
std::optional<BusyCursor> busyUnless(bool ready)
{
    if (ready)
        return std::nullopt;
    return std::optional<BusyCursor>(std::in_place);
}
} // namespace

MainWindow::MainWindow(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_locale(QLocale()), m_monthNames(localeMonthNames(m_locale)),
      m_session(QLocale::system().name().toStdString())
{
    setWindowTitle(registerTitle());
    setWindowIcon(applicationIcon());
    installFontFallbacks();
    setFont(windowFont());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("windowSurface"));

    createParts();
    createFileMenu();
    createMenus();
    createFindPanel();
    createOverviewPanel();
    createFamilyPanel();
    connectParts();
    setFocusOrder();
    arrangeGrowth();
    resize(sizeHint());
    centerOnScreen(*this);
    restoreSizeAndPlaces();
    m_session.setReleaseListener([this] { forgetRecords(); });
}

// The session lets go of the records as it ends; the parts it tells are still there.
MainWindow::~MainWindow()
{
    // The export writes records the session holds.
    m_exporter->stop();
}

void MainWindow::createParts()
{
    QWidget* surface = centralWidget();
    m_recordPanel = new RecordPanel(m_monthNames, surface);
    m_lowerPanel = makeFrame(surface, QStringLiteral("lowerPanel"), QFrame::Panel, scaled(18, 336, 563, 191));
    m_printListPanel = new PrintListPanel(surface);
    m_navigationBar = new NavigationBar(m_dialogs, surface);
    m_printButton = makeButton(surface, QStringLiteral("printButton"), tr("Print"),
                               tr("Prints the currentl displayed record"), scaled(495, 341, 75, 28));
    m_printButton->setIcon(printerIcon());
    m_closeButton = makeButton(surface, QStringLiteral("closeButton"), tr("&Close"), tr("Closes the program"),
                               scaled(495, 372, 75, 28));
    m_closeButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // The move buttons then centre in the gap left of them.
    widenToCaptions({m_printButton, m_closeButton});
    arrangeLowerArea();
    m_searchTabs = new SearchTabs(m_monthNames, surface);
    m_recordKeys = new RecordKeys(this);
}

// Print and Close stand level with the print list; the move buttons sit midway
// between them, their bottom on the print list's bottom.
void MainWindow::arrangeLowerArea()
{
    const QRect printList = m_printListPanel->geometry();
    m_printButton->move(m_printButton->x(), printList.top());
    m_closeButton->move(m_closeButton->x(), m_printButton->y() + m_printButton->height() + 3);
    const int gapLeft = printList.x() + printList.width();
    const QSize buttons = m_navigationBar->buttonRowSize();
    m_navigationBar->placeButtonsAt({gapLeft + (m_printButton->x() - gapLeft) / 2 - buttons.width() / 2,
                                     printList.y() + printList.height() - buttons.height()});
}

// The window as designed is the smallest it gets. As it grows, the record takes the
// room; the controls below it stay together at the bottom, centred in their panel.
void MainWindow::arrangeGrowth()
{
    auto* layout = new StretchLayout(centralWidget(), QSize(scaled(kClientWidth), scaled(kClientHeight)));
    layout->addWidget(m_recordPanel, {.growX = 1, .growY = 1});
    layout->addWidget(m_lowerPanel, {.moveY = 1, .growX = 1});
    for (QWidget* control :
         QWidgetList{m_printListPanel, m_navigationBar, m_printButton, m_closeButton, m_searchTabs})
        layout->addWidget(control, {.moveX = 0.5, .moveY = 1});
}

// The size and place of the last run, and where the find panel was; the panel itself
// opens only when asked, as at every start.
void MainWindow::restoreSizeAndPlaces()
{
    const std::unique_ptr<QSettings> settings = userSettings();
    if (!settings)
        return;
    restoreGeometry(settings->value(kWindowGeometryKey).toByteArray());
    restoreState(settings->value(kWindowStateKey).toByteArray());
    m_findPanel->hide();
    m_overviewPanel->hide();
    m_familyPanel->hide();
}

// Saved with the panels closed, which gives back the room they took: the next run
// starts without them.
void MainWindow::saveSizeAndPlaces()
{
    for (QDockWidget* panel :
         {static_cast<QDockWidget*>(m_findPanel), static_cast<QDockWidget*>(m_overviewPanel),
          static_cast<QDockWidget*>(m_familyPanel)})
        if (panel->isVisible())
            panel->close();
    const std::unique_ptr<QSettings> settings = userSettings();
    if (!settings)
        return;
    settings->setValue(kWindowGeometryKey, saveGeometry());
    settings->setValue(kWindowStateKey, saveState());
}

void MainWindow::createFileMenu()
{
    m_fileMenu = new FileMenu(this);
    menuBar()->addMenu(m_fileMenu);
    m_folderOpener = new FolderOpener(m_session, m_dialogs, m_locale, *m_fileMenu, *this);
    connect(m_folderOpener, &FolderOpener::choicesRead, m_searchTabs, &SearchTabs::fillChoices);
    connect(m_fileMenu, &FileMenu::openFolderRequested, m_folderOpener, &FolderOpener::chooseFolder);
    connect(m_fileMenu, &FileMenu::recentFolderChosen, m_folderOpener, &FolderOpener::openRecent);
    connect(m_fileMenu, &FileMenu::registerDetailsRequested, this, &MainWindow::editRegisterDetails);
    connect(m_folderOpener, &FolderOpener::opened, this, &MainWindow::startOver);
    connect(m_folderOpener, &FolderOpener::nothingOpen, this, &MainWindow::close);
    m_printJobs = new PrintJobs(m_session, m_dialogs, m_monthNames, *m_recordPanel, *this);
    connect(m_fileMenu, &FileMenu::printRequested, m_printJobs, &PrintJobs::printShownRecord);
    connect(m_fileMenu, &FileMenu::printListRequested, m_printJobs, &PrintJobs::printPrintList);
    connect(m_fileMenu, &FileMenu::previewRequested, m_printJobs, &PrintJobs::previewShownRecord);
    connect(m_fileMenu, &FileMenu::printListPreviewRequested, m_printJobs, &PrintJobs::previewPrintList);
    connect(m_fileMenu, &FileMenu::bookReportRequested, this, &MainWindow::showBookReport);
    m_exporter = new RecordExporter(m_dialogs, m_session.collation(), this);
    connect(m_fileMenu, &FileMenu::exportRequested, this, &MainWindow::exportRecords);
    // No folder opens nor closes under a running export: it writes the open folder's records.
    connect(m_exporter, &RecordExporter::started, m_fileMenu, [this] { m_fileMenu->setExportRunning(true); });
    connect(m_exporter, &RecordExporter::finished, m_fileMenu,
            [this] { m_fileMenu->setExportRunning(false); });
    connect(m_exporter, &RecordExporter::exported, this, [this](std::size_t count, const QString& path) {
        statusBar()->showMessage(exportedText(m_locale, count, path));
    });
    connect(m_fileMenu, &FileMenu::quitRequested, this, &MainWindow::close);
}

void MainWindow::createMenus()
{
    QMenu* editMenu = menuBar()->addMenu(tr("&Edit"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    m_copyAction = editMenu->addAction(tr("Copy to clipboard"));
    m_copyAction->setObjectName(QStringLiteral("copyAction"));
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // No key of its own: Ctrl+C and the other keys keep their meaning.
    m_copyCitationAction = editMenu->addAction(tr("Copy Citation"));
    m_copyCitationAction->setObjectName(QStringLiteral("copyCitationAction"));
    addFindActions(editMenu);
    m_familyAction = editMenu->addAction(tr("Family"));
    m_familyAction->setObjectName(QStringLiteral("familyAction"));
    // No other key of the window, nor an Alt letter of its menus in any of its languages.
    m_familyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    QMenu* viewMenu = menuBar()->addMenu(tr("&View"));
    viewMenu->setObjectName(QStringLiteral("viewMenu"));
    m_printListWindowAction = viewMenu->addAction(tr("Print &List\u2026"));
    m_printListWindowAction->setObjectName(QStringLiteral("printListWindowAction"));
    m_overviewAction = viewMenu->addAction(tr("Register &Overview"));
    m_overviewAction->setObjectName(QStringLiteral("overviewAction"));
    m_aboutAction = menuBar()->addAction(tr("&About"));
    m_aboutAction->setObjectName(QStringLiteral("aboutAction"));
}

void MainWindow::addFindActions(QMenu* editMenu)
{
    editMenu->addSeparator();
    m_findNameAction = editMenu->addAction(tr("Find Name…"));
    m_findNameAction->setObjectName(QStringLiteral("findNameAction"));
    m_findNameAction->setShortcut(QKeySequence::Find);
    m_otherBirthsAction = editMenu->addAction(tr("Other Births to These Parents"));
    m_otherBirthsAction->setObjectName(QStringLiteral("otherBirthsAction"));
    m_otherBirthsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
}

// Docked at the right, hidden until asked for.
void MainWindow::createFindPanel()
{
    m_findPanel = new FindPanel(m_monthNames, m_session.collation(), m_otherBirthsAction, this);
    // A build ends on a worker thread; the finds and the family waiting for it ask again on the window's.
    m_session.setBuiltListener([this] {
        QMetaObject::invokeMethod(this, &MainWindow::answerWaitingRequests, Qt::QueuedConnection);
    });
    addDockWidget(Qt::RightDockWidgetArea, m_findPanel);
    m_findPanel->hide();
    connect(m_findNameAction, &QAction::triggered, m_findPanel, &FindPanel::openForTyping);
    connect(m_otherBirthsAction, &QAction::triggered, this, &MainWindow::showOtherBirths);
    connect(m_findPanel, &FindPanel::peopleSearchChanged, this, &MainWindow::findPeople);
    connect(m_findPanel, &FindPanel::recordChosen, this, &MainWindow::showFoundRecord);
    // The find panel's list counts while the panel shows it.
    connect(m_findPanel, &FindPanel::listChanged, this,
            [this](const std::vector<const BirthRecord*>& records) { m_session.setFoundList(records); });
}

// Docked at the left, hidden until asked for; the find panel at the right lists the
// records of a bar or a row.
void MainWindow::createOverviewPanel()
{
    m_overviewPanel = new OverviewPanel(m_dialogs, *m_printJobs, m_monthNames, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_overviewPanel);
    m_overviewPanel->hide();
    connect(m_overviewAction, &QAction::triggered, m_overviewPanel, &OverviewPanel::open);
    connect(m_overviewPanel, &OverviewPanel::recordsChosen, this, &MainWindow::listOverviewRecords);
    connect(m_overviewPanel, &OverviewPanel::recordChosen, this, &MainWindow::showFoundRecord);
}

void MainWindow::listOverviewRecords(const QString& heading, const std::vector<const BirthRecord*>& records)
{
    forgetWaitingLists();
    m_findPanel->showListed(heading, records);
    m_findPanel->openForList();
}

// Docked at the right too, hidden until asked for.
void MainWindow::createFamilyPanel()
{
    m_familyPanel = new FamilyPanel(m_dialogs, m_monthNames, this);
    addDockWidget(Qt::RightDockWidgetArea, m_familyPanel);
    m_familyPanel->hide();
    connect(m_familyAction, &QAction::triggered, this, &MainWindow::showFamily);
    connect(m_familyPanel, &FamilyPanel::recordChosen, this, &MainWindow::showFoundRecord);
    connect(m_familyPanel, &FamilyPanel::printChartRequested, this, &MainWindow::printAncestorsChart);
}

void MainWindow::connectParts()
{
    connect(m_navigationBar, &NavigationBar::moveRequested, this, &MainWindow::moveTo);
    connect(m_recordKeys, &RecordKeys::moveRequested, this, &MainWindow::moveTo);
    connect(m_recordKeys, &RecordKeys::copyRequested, this, [this] {
        // The window is not repainted while the clipboard takes the record.
        setUpdatesEnabled(false);
        copyRecord();
        setUpdatesEnabled(true);
    });

    connect(m_searchTabs, &SearchTabs::sortOrderChosen, this, &MainWindow::sortBy);
    connect(m_searchTabs, &SearchTabs::letterChosen, this, &MainWindow::goToLetter);
    connect(m_searchTabs, &SearchTabs::goToPageRequested, this, &MainWindow::goToPage);
    connect(m_searchTabs, &SearchTabs::findRequested, this, &MainWindow::findFirst);
    connect(m_searchTabs, &SearchTabs::findBirthDateRequested, this, &MainWindow::findNextBirthDate);
    connect(m_searchTabs, &SearchTabs::newDateSearchRequested, this, &MainWindow::startNewDateSearch);

    connect(m_printListPanel, &PrintListPanel::clearRequested, this, &MainWindow::clearPrintList);
    connect(m_printListPanel, &PrintListPanel::printRequested, m_printJobs, &PrintJobs::printPrintList);
    connect(m_printListPanel, &PrintListPanel::addRequested, this, &MainWindow::addToPrintList);
    connect(m_printButton, &QPushButton::clicked, m_printJobs, &PrintJobs::printShownRecord);
    connect(m_closeButton, &QPushButton::clicked, this, &MainWindow::close);
    connect(m_copyAction, &QAction::triggered, this, &MainWindow::copyRecord);
    connect(m_copyCitationAction, &QAction::triggered, this, &MainWindow::copyCitation);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
    connect(m_printListWindowAction, &QAction::triggered, this, &MainWindow::openPrintListWindow);
}

void MainWindow::setFocusOrder()
{
    // The order of the work: choose a tab, use its boxes and buttons, then the print
    // list, Print and Close. The move and letter buttons never take the focus.
    const QWidgetList chain = m_searchTabs->focusOrder() + m_printListPanel->focusOrder() +
                              QWidgetList{m_printButton, m_closeButton};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

bool MainWindow::openFolder(const QString& folder)
{
    return m_folderOpener->open(folder);
}

bool MainWindow::openFirstFolder(const QString& folder)
{
    return m_folderOpener->openFirst(folder);
}

const QString& MainWindow::folder() const
{
    return m_folderOpener->folder();
}

void MainWindow::forgetRecords()
{
    forgetWaitingLists();
    m_familyWaiting = false;
    m_familyPanel->clear();
    showPrintList({});
    m_findPanel->startOver();
    m_overviewPanel->forgetRecords();
    if (m_bookReportWindow)
        m_bookReportWindow->forgetRecords();
}

// The window as a start in the folder just opened leaves it: name order, the letter
// strip indexed, record 1 shown, a new birth-date search, the book report of its books.
void MainWindow::startOver()
{
    m_register = keptRegisterDetails(folder());
    showRegisterTitle();
    showNewDateSearch();
    m_recordKeys->setEnabled(true);
    m_searchTabs->showOrder(m_session.order());
    m_searchTabs->setLetterTargets(m_session.letterTargets());
    m_recordPanel->highlightSortField(m_session.order());
    showSessionRecord();
    m_findPanel->showExamplesFrom(m_session.shownRecord());
    m_overviewPanel->followFolder(m_session.records(), folder(), QLocale::system().name().toStdString());
    if (m_bookReportWindow)
        followFolderInBookReport();
    // Lines that are not records, or a book cut short, are told at once, without a
    // box to answer: the report that lists them opens beside the window.
    if (!bookWarnings(m_session.bookReport(), m_locale).isEmpty())
        bookReportWindow().show();
}

void MainWindow::showRegisterTitle()
{
    setWindowTitle(registerTitleOf(m_register) + QString::fromLatin1(m_session.yearRange().titleSuffix));
}

void MainWindow::editRegisterDetails()
{
    RegisterDetailsDialog dialog(m_register, this);
    m_dialogs.runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    m_register = dialog.details();
    showRegisterTitle();
    if (!keepRegisterDetails(folder(), m_register))
        m_dialogs.showInformation(
            this, tr("The register's details hold for this run only: %1").arg(userSettingsProblem()));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The find's indexes are built while the user looks at the window, so that the
    // first find need not wait; before it shows, start-up has the machine to itself.
    m_session.prepareFinder();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        saveSizeAndPlaces();
        m_recordKeys->setEnabled(false);
        m_exporter->stop();
        m_session.release();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::showRecordAt(std::int32_t index)
{
    m_session.showAt(index);
    showSessionRecord();
}

void MainWindow::showSessionRecord()
{
    m_navigationBar->setCounterText(
        recordCounterText(m_locale, m_session.position(), m_session.records().count()));
    m_recordPanel->showRecord(m_session.shownRecord());
    m_searchTabs->selectPage(shownPage());
    followShownRecord();
}

void MainWindow::sortBy(SortOrder order)
{
    m_recordPanel->clear();
    m_navigationBar->setCounterText(QString());
    {
        const BusyCursor busy;
        m_recordPanel->showSortIndicator(order);
        m_searchTabs->repaint();
        repaintBeforeWork();
        m_session.sortBy(order);
        showSessionRecord();
        m_recordPanel->highlightSortField(order);
    }
    m_recordPanel->hideSortIndicator();
}

void MainWindow::moveTo(Move move)
{
    m_session.move(move, m_navigationBar->jumpCount());
    showSessionRecord();
    showNewDateSearch();
}

void MainWindow::goToLetter(std::uint32_t position)
{
    m_session.goToLetter(position);
    showSessionRecord();
    showNewDateSearch();
}

void MainWindow::findFirst(SearchField field, const QString& text)
{
    const BusyCursor busy;
    repaintBeforeWork();
    if (m_session.findInField(field, toSearchText(text)))
        showSessionRecord();
}

void MainWindow::goToPage(const QString& book, const QString& page)
{
    const BusyCursor busy;
    repaintBeforeWork();
    switch (m_session.goToPage(toRecordText(book), toRecordText(page))) {
    case PageFind::OutOfRange:
        m_dialogs.showError(this, tr("Number out of page range"));
        m_searchTabs->restorePage(shownPage());
        return;
    case PageFind::Found:
        showSessionRecord();
        return;
    case PageFind::NotFound:
        return;
    }
}

void MainWindow::findNextBirthDate()
{
    const BusyCursor busy;
    repaintBeforeWork();
    const DateFind found = m_session.findNextBirthDate(m_searchTabs->dateChoice());
    switch (found.result) {
    case DateFind::Result::Invalid:
        m_dialogs.showError(
            this, tr("Date \"%1\" is not valid.  Please check it.").arg(fromUtf8(found.invalidDate)));
        return;
    case DateFind::Result::NotFound:
        m_dialogs.showInformation(this, tr("Date not found"));
        m_searchTabs->setDateSearchContinuing(false);
        return;
    case DateFind::Result::Found:
        m_searchTabs->setDateSearchContinuing(m_session.dateSearch().continuing());
        showSessionRecord();
        return;
    }
}

void MainWindow::startNewDateSearch()
{
    m_session.startNewDateSearch();
    showNewDateSearch();
}

void MainWindow::showNewDateSearch()
{
    m_searchTabs->resetDateBoxes();
    m_searchTabs->setDateSearchContinuing(false);
}

QString MainWindow::shownPage() const
{
    const BirthRecord& record = m_session.shownRecord();
    return fromRecordText(record.page(), record.encoding());
}

void MainWindow::addToPrintList()
{
    if (m_session.addShownToPrintList())
        showPrintList(m_session.printList());
    else
        statusBar()->showMessage(
            tr("This record is in the print list already; the list holds %1.")
                .arg(m_locale.toString(static_cast<qulonglong>(m_session.printList().size()))));
}

void MainWindow::removeFromPrintList(int entry)
{
    m_session.removeFromPrintList(static_cast<std::size_t>(entry));
    showPrintList(m_session.printList());
}

void MainWindow::clearPrintList()
{
    m_session.clearPrintList();
    showPrintList({});
}

void MainWindow::showPrintList(const std::vector<const BirthRecord*>& entries)
{
    m_printListPanel->setCount(entries.size());
    if (m_printListWindow)
        m_printListWindow->setRecords(entries);
}

void MainWindow::openPrintListWindow()
{
    if (!m_printListWindow) {
        m_printListWindow = new PrintListWindow(this);
        connect(m_printListWindow, &PrintListWindow::removeRequested, this, &MainWindow::removeFromPrintList);
        m_printListWindow->setRecords(m_session.printList());
    }
    m_printListWindow->show();
    m_printListWindow->raise();
    m_printListWindow->activateWindow();
}

QString MainWindow::clipboardText() const
{
    return birth::clipboardText(windowTitle(), recordRowTexts(m_session.shownRecord(), m_monthNames));
}

void MainWindow::copyRecord()
{
    QGuiApplication::clipboard()->setText(clipboardText());
}

void MainWindow::copyCitation()
{
    QGuiApplication::clipboard()->setText(
        citationText(m_session.shownRecord(), m_monthNames, registerTitleOf(m_register)));
}

void MainWindow::exportRecords()
{
    // The export waits for the generations off the window's thread: they come next.
    m_session.hurryGenerations();
    m_exporter->run({&m_session.shownRecord(), m_session.printList(), m_session.foundList(),
                     m_session.records(), [this]() -> const Generations& { return m_session.generations(); }},
                    folder(), m_register);
}

void MainWindow::showAbout()
{
    AboutDialog dialog(this);
    m_dialogs.runModal(dialog);
}

void MainWindow::findPeople(const PeopleQuery& query)
{
    forgetWaitingLists();
    const bool ready = m_session.peopleFindReady(query);
    if (!ready && m_session.records().count() > kRecordsWaitedFor) {
        m_findWaiting = query;
        m_session.hurryPeopleFind(query);
        return;
    }
    const std::optional<BusyCursor> waiting = busyUnless(ready);
    m_findPanel->showNameMatches(m_session.findPeople(query));
}

// The find panel shows one list: a list asked for later replaces one still waited for.
void MainWindow::forgetWaitingLists()
{
    m_findWaiting.reset();
    m_birthsWaiting = false;
}

void MainWindow::answerWaitingRequests()
{
    if (m_findWaiting && m_session.peopleFindReady(*m_findWaiting))
        findPeople(*m_findWaiting);
    if (m_birthsWaiting && m_session.generationsReady())
        listBirthsToShownParents();
    if (m_familyWaiting && m_session.generationsReady())
        fillFamilyPanel();
}

void MainWindow::showOtherBirths()
{
    listBirthsToShownParents();
    m_findPanel->openForList();
}

void MainWindow::showFoundRecord(const BirthRecord* record)
{
    if (m_session.goToRecord(*record))
        showSessionRecord();
}

void MainWindow::followShownRecord()
{
    m_otherBirthsAction->setEnabled(hasKnownParent(m_session.shownRecord()));
    if (m_findPanel->showsBirths())
        listBirthsToShownParents();
    if (m_familyPanel->isVisible())
        fillFamilyPanel();
}

void MainWindow::listBirthsToShownParents()
{
    forgetWaitingLists();
    m_birthsWaiting = !m_session.generationsReady() && m_session.records().count() > kRecordsWaitedFor;
    if (m_birthsWaiting) {
        m_findPanel->showBirthsPreparing();
        m_session.hurryGenerations();
        return;
    }
    const std::optional<BusyCursor> waiting = busyUnless(m_session.generationsReady());
    m_findPanel->showBirths(m_session.birthsToShownParents(), m_session.shownRecord());
}

void MainWindow::showFamily()
{
    m_familyPanel->open();
    fillFamilyPanel();
}

// On a large register the panel says the families are being prepared until they
// are, their build put first; the window goes on meanwhile.
void MainWindow::fillFamilyPanel()
{
    m_familyWaiting = !m_session.generationsReady() && m_session.records().count() > kRecordsWaitedFor;
    if (m_familyWaiting) {
        m_familyPanel->showPreparing();
        m_session.hurryGenerations();
        return;
    }
    const std::optional<BusyCursor> waiting = busyUnless(m_session.generationsReady());
    const Generations& generations = m_session.generations();
    const BirthRecord& shown = m_session.shownRecord();
    m_familyPanel->showFamily(shown, generations.familyOf(shown), generations.familiesAsParent(shown),
                              pedigreeOf(ancestorsOf(generations, shown), m_monthNames));
}

void MainWindow::printAncestorsChart()
{
    const AncestorsChart& chart = m_familyPanel->chart();
    m_printJobs->printPages(chart.documentName(), chart.pageOrientation(),
                            [&chart](QPrinter& printer) { return chart.printOn(printer); });
}

BookReportWindow& MainWindow::bookReportWindow()
{
    if (!m_bookReportWindow) {
        m_bookReportWindow = new BookReportWindow(this);
        followFolderInBookReport();
    }
    return *m_bookReportWindow;
}

// The families go into the lines to check where they are built by now.
void MainWindow::followFolderInBookReport()
{
    m_bookReportWindow->setReport(bookReportText(m_session.bookReport(), m_locale));
    if (!m_session.isOpen())
        return;
    m_bookReportWindow->checkLines(
        m_session.records(),
        {.locale = QLocale::system().name().toStdString(),
         .generations = m_session.generationsReady() ? &m_session.generations() : nullptr});
}

void MainWindow::showBookReport()
{
    BookReportWindow& report = bookReportWindow();
    report.show();
    report.raise();
    report.activateWindow();
}

} // namespace birth
