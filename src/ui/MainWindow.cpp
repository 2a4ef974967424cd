#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include "core/browse/LetterIndex.h"
#include "core/records/RecordParser.h"
#include "core/records/YearRange.h"
#include "core/sorting/RecordSort.h"
#include "ui/NavigationBar.h"
#include "ui/PrintListPanel.h"
#include "ui/RecordKeys.h"
#include "ui/RecordPanel.h"
#include "ui/RecordPrinter.h"
#include "ui/SearchTabs.h"
#include "ui/about/AboutDialog.h"
#include "ui/common/Artwork.h"
#include "ui/common/BusyCursor.h"
#include "ui/common/Controls.h"
#include "ui/common/DesignScale.h"
#include "ui/common/Dialogs.h"
#include "ui/common/DisplayText.h"
#include "ui/common/Fonts.h"
#include "ui/common/RecordText.h"

namespace birth {

namespace {
// Client area of the window at design scale.
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 533;
} // namespace

MainWindow::MainWindow(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_locale(QLocale::system()),
      m_monthNames(localeMonthNames(m_locale)), m_collation(m_locale.name().toStdString()),
      m_records(std::make_unique<Records>())
{
    setWindowTitle(tr("Quorvel County Birth Records - Elvandria"));
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("windowSurface"));

    createParts();
    createMenus();
    connectParts();
    setFocusOrder();
    centralWidget()->setFixedSize(scaled(kClientWidth), scaled(kClientHeight));
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    loadRecords();
}

MainWindow::~MainWindow() = default;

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

void MainWindow::createMenus()
{
    QMenu* editMenu = menuBar()->addMenu(tr("Edit"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    m_copyAction = editMenu->addAction(tr("Copy to clipboard"));
    m_copyAction->setObjectName(QStringLiteral("copyAction"));
    m_copyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_aboutAction = menuBar()->addAction(tr("About"));
    m_aboutAction->setObjectName(QStringLiteral("aboutAction"));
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

    connect(m_searchTabs, &QTabWidget::currentChanged, this, &MainWindow::sortBy);
    connect(m_searchTabs, &SearchTabs::letterChosen, this, &MainWindow::goToLetter);
    connect(m_searchTabs, &SearchTabs::goToPageRequested, this, &MainWindow::goToPage);
    connect(m_searchTabs, &SearchTabs::findRequested, this, &MainWindow::findFirst);
    connect(m_searchTabs, &SearchTabs::findBirthDateRequested, this, &MainWindow::findNextBirthDate);
    connect(m_searchTabs, &SearchTabs::newDateSearchRequested, this, &MainWindow::startNewDateSearch);

    connect(m_printListPanel, &PrintListPanel::clearRequested, this, &MainWindow::clearPrintList);
    connect(m_printListPanel, &PrintListPanel::printRequested, this, &MainWindow::printPrintList);
    connect(m_printListPanel, &PrintListPanel::addRequested, this, &MainWindow::addToPrintList);
    connect(m_printButton, &QPushButton::clicked, this, &MainWindow::printShownRecord);
    connect(m_closeButton, &QPushButton::clicked, this, &MainWindow::close);
    connect(m_copyAction, &QAction::triggered, this, &MainWindow::copyRecord);
    connect(m_aboutAction, &QAction::triggered, this, &MainWindow::showAbout);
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

void MainWindow::loadRecords()
{
    std::vector<BookText> books = loadBooks();
    if (!booksLoaded())
        return;
    PickLists lists(m_collation);
    ParseRecords(books, *m_records, lists);
    m_searchTabs->fillChoices(lists);
    applyYearRange(lists.years);
    startNewDateSearch();
    m_recordKeys->setEnabled(true);
}

std::vector<BookText> MainWindow::loadBooks()
{
    std::vector<BookText> books;
    // True when the book gave lines; otherwise its error box is shown.
    const auto load = [&](const char* fileName, char number, const QString& error) {
        std::optional<BookText> book = LoadBook(fileName, number);
        if (!book) {
            m_dialogs.showError(this, error);
            return false;
        }
        books.push_back(std::move(*book));
        return true;
    };
    m_book1Loaded = load("velmoras.vlm", '1', tr("Unable to load Book 1, \"Velmoras.vlm\""));
    if (BookFileExists("velmora2.vlm"))
        m_book2Loaded = load("velmora2.vlm", '2', tr("Unable to load Book 2, \"Velmora2.vlm\""));
    return books;
}

void MainWindow::applyYearRange(const PickList& years)
{
    const YearRange range = ComputeYearRange(years);
    m_minYear = range.minYear;
    m_maxYear = range.maxYear;
    setWindowTitle(windowTitle() + QString::fromLatin1(range.titleSuffix));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        showFirstRecord();
    }
}

// The first showing: records in name order, the letter strip indexed, record 1 shown.
void MainWindow::showFirstRecord()
{
    {
        // Choosing the tab here is the program's doing, not the user's: no re-sort.
        const QSignalBlocker blocker(m_searchTabs);
        m_searchTabs->setCurrentIndex(0);
    }
    SortRecords(*m_records, m_searchTabs->currentIndex(), m_collation);
    m_searchTabs->setLetterTargets(IndexLetters(*m_records));
    m_currentIndex = 0;
    m_recordPanel->highlightSortField(m_searchTabs->currentIndex());
    displayRecord(*m_records->ref(0));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closed) {
        m_closed = true;
        m_recordKeys->setEnabled(false);
        m_shownRecord = nullptr;
        m_records->clear();
        clearPrintList();
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::showRecordAt(std::int32_t index)
{
    m_currentIndex = index;
    displayRecord(*m_records->ref(static_cast<std::uint32_t>(index)));
}

void MainWindow::displayRecord(const BirthRecord& record)
{
    m_shownRecord = &record;
    m_navigationBar->setCounterText(recordCounterText(m_locale, m_currentIndex, m_records->count()));
    m_recordPanel->showRecord(record);
    m_searchTabs->selectPage(m_recordPanel->value(RecordRow::Page));
}

void MainWindow::sortBy(int tab)
{
    m_recordPanel->clear();
    m_navigationBar->setCounterText(QString());
    {
        const BusyCursor busy;
        m_recordPanel->showSortIndicator(tab);
        m_searchTabs->repaint();
        QApplication::processEvents();
        SortRecords(*m_records, tab, m_collation);
        showRecordAt(0);
        m_recordPanel->highlightSortField(tab);
    }
    m_recordPanel->hideSortIndicator();
}

void MainWindow::moveTo(Move move)
{
    showRecordAt(static_cast<std::int32_t>(MoveTarget(move, static_cast<std::uint32_t>(m_currentIndex),
                                                      m_records->count(), m_navigationBar->jumpCount())));
    startNewDateSearch();
}

void MainWindow::goToLetter(std::uint32_t position)
{
    showRecordAt(static_cast<std::int32_t>(position));
    startNewDateSearch();
}

void MainWindow::findFirst(SearchField field, const QString& text)
{
    const BusyCursor busy;
    QApplication::processEvents();
    if (const std::optional<std::uint32_t> found = FindFirst(*m_records, field, toSearchText(text)))
        showRecordAt(static_cast<std::int32_t>(*found));
}

void MainWindow::goToPage(const QString& book, const QString& page)
{
    const BusyCursor busy;
    QApplication::processEvents();
    const std::string pageKey = PageKey(toRecordText(page));
    if (!PageKeyInRange(pageKey, toRecordText(m_searchTabs->lastPage()))) {
        m_dialogs.showError(this, tr("Number out of page range"));
        m_searchTabs->restorePage(m_recordPanel->value(RecordRow::Page));
        return;
    }
    if (const std::optional<std::uint32_t> found = FindBookPage(*m_records, toRecordText(book), pageKey))
        showRecordAt(static_cast<std::int32_t>(*found));
}

void MainWindow::findNextBirthDate()
{
    const BusyCursor busy;
    QApplication::processEvents();
    const DateChoice choice = m_searchTabs->dateChoice();
    const std::string invalid = ValidateSearchDate(choice, m_minYear, m_maxYear);
    if (!invalid.empty()) {
        m_dialogs.showError(this, tr("Date \"%1\" is not valid.  Please check it.").arg(fromUtf8(invalid)));
        return;
    }
    const std::optional<std::uint32_t> found = FindDate(*m_records, DatePattern(choice), m_dateSearch.start);
    if (!found) {
        m_dialogs.showInformation(this, tr("Date not found"));
        m_dateSearch.reset();
        m_searchTabs->setDateSearchContinuing(false);
        return;
    }
    m_dateSearch.found(*found, m_records->count());
    m_searchTabs->setDateSearchContinuing(m_dateSearch.continuing());
    showRecordAt(static_cast<std::int32_t>(*found));
}

void MainWindow::startNewDateSearch()
{
    m_searchTabs->resetDateBoxes();
    m_dateSearch.reset();
    m_searchTabs->setDateSearchContinuing(false);
}

void MainWindow::printShownRecord()
{
    const BirthRecord& record = *m_shownRecord;
    printRecords(windowTitle() + tr(" - Book %1, page %2, line %3")
                                     .arg(fromRecordText(record.Book.view()),
                                          fromRecordText(record.Page.view()),
                                          fromRecordText(record.LineNo.view())),
                 {});
}

void MainWindow::printPrintList()
{
    if (m_printList.empty()) {
        m_dialogs.showInformation(this, tr("The Print List is empty."));
        return;
    }
    const QString count =
        m_printList.size() == 1 ? tr(" - 1 record") : tr(" - %1 records").arg(m_printList.size());
    printRecords(windowTitle() + count, m_printList);
}

void MainWindow::printRecords(const QString& documentName, const std::vector<const BirthRecord*>& records)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (!m_dialogs.choosePrinter(this, printer))
        return;

    // Printed pages carry no sort colour.
    m_recordPanel->highlightSortField(-1);
    QApplication::processEvents();
    const RecordPrinter recordPrinter(*m_recordPanel, windowTitle());
    const QString failure =
        recordPrinter.print(printer, records.empty() ? 1 : records.size(), [&](std::size_t i) {
            if (!records.empty())
                displayRecord(*records[i]);
        });
    m_recordPanel->highlightSortField(m_searchTabs->currentIndex());
    if (!failure.isEmpty())
        m_dialogs.showError(this, tr("Printing failed. ") + failure);
}

void MainWindow::addToPrintList()
{
    m_printList.push_back(m_records->ref(static_cast<std::uint32_t>(m_currentIndex)));
    m_printListPanel->setCount(m_printList.size());
}

void MainWindow::clearPrintList()
{
    m_printList.clear();
    m_printListPanel->setCount(0);
}

QString MainWindow::clipboardText() const
{
    return m_recordPanel->clipboardText(windowTitle());
}

void MainWindow::copyRecord()
{
    QGuiApplication::clipboard()->setText(clipboardText());
}

void MainWindow::showAbout()
{
    AboutDialog dialog(this);
    m_dialogs.runModal(dialog);
}

} // namespace birth
