#include "app/TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTabWidget>

#include "app/Artwork.h"
#include "app/DesignScale.h"
#include "app/Dialogs.h"
#include "app/Fonts.h"
#include "app/RecordDisplay.h"
#include "app/RecordText.h"
#include "records/RecordParser.h"
#include "records/YearRange.h"

namespace birth {

namespace {
// Client area of the window at design scale.
constexpr int kClientWidth = 600;
constexpr int kClientHeight = 533;
const QColor kRecordPanelColor(206, 224, 255);
} // namespace

TForm1::TForm1(Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), m_dialogs(dialogs), m_locale(QLocale::system()),
      m_monthNames(localeMonthNames(m_locale)), m_collation(m_locale.name().toStdString())
{
    setWindowTitle(QStringLiteral("Quorvel County Birth Records - Elvandria"));
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setCentralWidget(new QWidget(this));
    centralWidget()->setObjectName(QStringLiteral("Form1Surface"));
    centralWidget()->installEventFilter(this);

    createRecordPanel();
    createLowerArea();
    createTabs();
    createMenus();
    connectHandlers();
    setKeyboardOrder();
    QS.Compare = [this](void* sender, std::uint32_t e1, std::uint32_t e2, std::int32_t& action) {
        QSCompare(sender, e1, e2, action);
    };
    QS.Swap = [this](void* sender, std::uint32_t e1, std::uint32_t e2) { QSSwap(sender, e1, e2); };
    centralWidget()->setFixedSize(scaled(kClientWidth), scaled(kClientHeight));
    setFixedSize(sizeHint());

    FormCreate();
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
}

void TForm1::FormCreate()
{
    JumpCount = 10;
    UpdateJumpHints();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    Records = std::make_unique<birth::Records>();
    PrintList.clear();
    sizeLetterStrip();
    imgSort->move(lblPage->x(), imgSort->y());

    std::vector<BookText> books = loadBooks();
    if (!booksLoaded())
        return;

    buildLetterButtons();
    PickLists lists(m_collation);
    ParseRecords(books, *Records, lists);
    fillChoiceLists(lists);
    fillDateBoxes();
    applyYearRange(lists.years);
    DateSearch.reset();
    btnBirthDate->setText(fromUtf8(DateSearch.caption()));
    arrangeLowerArea();

    // Arrow keys, Home, End and Ctrl+C reach the window before the focused control.
    qApp->installEventFilter(this);
}

std::vector<BookText> TForm1::loadBooks()
{
    std::vector<BookText> books;
    // True when the book gave lines; otherwise its error box is shown.
    auto load = [&](const char* fileName, char number, const QString& error) {
        std::optional<BookText> book = LoadBook(fileName, number);
        if (!book) {
            m_dialogs.showError(this, error);
            return false;
        }
        books.push_back(std::move(*book));
        return true;
    };
    Book1Loaded = load("velmoras.vlm", '1', QStringLiteral("Unable to load Book 1, \"Velmoras.vlm\""));
    if (BookFileExists("velmora2.vlm"))
        Book2Loaded = load("velmora2.vlm", '2', QStringLiteral("Unable to load Book 2, \"Velmora2.vlm\""));
    return books;
}

void TForm1::fillChoiceLists(const PickLists& lists)
{
    auto fill = [](QComboBox* box, const std::vector<std::string>& entries) {
        QStringList texts;
        texts.reserve(static_cast<qsizetype>(entries.size()));
        for (const std::string& entry : entries)
            texts.append(fromRecordText(entry));
        // A plain string list model: one item object per entry would cost more than
        // the parsing for tens of thousands of names.
        box->setModel(new QStringListModel(texts, box));
        box->setCurrentIndex(texts.isEmpty() ? -1 : 0);
    };
    fill(cbBook, {"1", "2"});
    fill(cbPage, lists.pages.entries());
    fill(cbMother, ParentChoices(lists.mothers));
    fill(cbFather, ParentChoices(lists.fathers));
    fill(cbPOB, lists.places.entries());
    fill(cbRes, lists.residences.entries());
}

void TForm1::applyYearRange(const PickList& years)
{
    const YearRange range = ComputeYearRange(years);
    for (const std::string& year : years.entries())
        cbYear->addItem(QString::fromLatin1(year));
    MinYear = range.minYear;
    MaxYear = range.maxYear;
    setWindowTitle(windowTitle() + QString::fromLatin1(range.titleSuffix));
    cbYear->insertItem(0, QStringLiteral("Any"));
    cbYear->setCurrentIndex(0);
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TForm1::FormShow()
{
    {
        // Choosing the tab here is the program's doing, not the user's: no re-sort.
        const QSignalBlocker blocker(PageControl1);
        PageControl1->setCurrentWidget(tabName);
    }
    sortRecords();
    indexLetterButtons();
    CurrentIndex = 0;
    CurrentRecord = Records->ref(0);
    HighlightSortField(PageControl1->currentIndex());
    LoadLabels(this, *CurrentRecord);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TForm1::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    qApp->removeEventFilter(this);
    CurrentRecord = nullptr;
    Records->clear();
    btnClearPLClick();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        QPainter painter(centralWidget());
        FormPaint(painter);
        return false;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && !m_closed)
            return filterKey(static_cast<QKeyEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormPaint(QPainter& painter)
{
    painter.fillRect(Bevel8->geometry(), kRecordPanelColor);
}

} // namespace birth
