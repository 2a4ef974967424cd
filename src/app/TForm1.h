#pragma once
// The main window. It owns the records and every piece of state the subsystems
// share; each subsystem keeps its handlers in its own folder (sorting/, browse/,
// output/, about/) as operations of this class, and its logic in a GUI-free core.
//
// Start-up (constructor = FormCreate): jump count, lists, letter strip, books,
// ParseRecords, month/day/year boxes, title, lower area. First show (FormShow):
// Name tab, sort by name, letter index, highlight, record 0. Close: FormClose.

#include <QLocale>
#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "browse/DateSearch.h"
#include "browse/FieldSearch.h"
#include "browse/Navigation.h"
#include "records/BookFile.h"
#include "records/BirthRecord.h"
#include "records/Collation.h"
#include "records/Conversions.h"
#include "records/Records.h"
#include "sorting/TQSort.h"

class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QPainter;
class QPrinter;
class QPushButton;
class QTabWidget;
class QToolButton;
class QWidget;

namespace birth {

class Dialogs;
class SortKeyTable;
struct PickLists;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TForm1() override;

    // False when no book could be loaded: the program ends without showing the window.
    bool booksLoaded() const { return Book1Loaded || Book2Loaded; }

    // --- Record display
    void LoadLabels(QObject* sender, const BirthRecord& record);
    void ClearLabels();
    void showRecord(std::int32_t index);  // the show step

    // --- Sorting
    void PageControl1Change();
    void HighlightSortField(int index);
    void QSCompare(void* sender, std::uint32_t e1, std::uint32_t e2, std::int32_t& action);
    void QSSwap(void* sender, std::uint32_t e1, std::uint32_t e2);

    // --- Navigation and search
    void btnFirstClick();
    void btnPrevClick();
    void btnNextClick();
    void btnLastClick();
    void btnJumpLeftClick();
    void btnJumpRightClick();
    void btnJumpRightMouseUp(Qt::MouseButton button);
    void UpdateJumpHints();
    bool FormKeyDown(int key, Qt::KeyboardModifiers shift);
    void SpeedButton1Click(QToolButton* sender);
    void btnGoClick();
    void btnFatherClick();
    void btnMotherClick();
    void btnFindPOBClick();
    void btnFindResClick();
    void btnBirthDateClick();
    void btnNewSearchClick();

    // --- Output
    void btnPrintClick();
    void btnPrintPLClick();
    void btnAddToPLClick();
    void btnClearPLClick();
    void PrintRecord(QPainter& canvas, QPrinter& printer, bool upperHalf);
    void mnuCopy2CBClick();
    QString clipboardText() const;

    // --- About
    void mnuAboutClick();

    // The window's data.
    std::unique_ptr<birth::Records> Records;
    std::vector<const BirthRecord*> PrintList;
    const BirthRecord* CurrentRecord = nullptr;
    std::int32_t CurrentIndex = 0;
    std::int32_t MinYear = 0;
    std::int32_t MaxYear = 0;
    std::int32_t JumpCount = 10;
    std::array<QToolButton*, 26> LetterButtons{};
    bool Book1Loaded = false;
    bool Book2Loaded = false;
    DateSearchState DateSearch;  // DateSearchStart with the caption of btnBirthDate

    // Controls, named as designed.
    QFrame *Bevel1, *Bevel2, *Bevel3, *Bevel4, *Bevel5, *Bevel6, *Bevel7, *Bevel8, *Bevel9;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10;
    QLabel *Label11, *Label12, *Label13, *Label14, *Label15, *Label21, *Label22, *Label23;
    QLabel *lblBook, *lblPage, *lblLine, *lblLName, *lblFName, *lblSex, *lblRace, *lblFather, *lblMother;
    QLabel *lblRes, *lblOcc, *lblDOB, *lblPlace, *lblDate, *lblNotes, *lblPLCount;
    QLabel* imgSort;
    QFrame *Panel1, *Panel2;
    QToolButton *btnFirst, *btnJumpLeft, *btnPrev, *btnNext, *btnJumpRight, *btnLast;
    QPushButton *btnClearPL, *btnPrintPL, *btnAddToPL, *btnPrint, *btnClose;
    QTabWidget* PageControl1;
    QWidget *tabName, *tabBirth, *tabPage, *tabFather, *tabMother, *tabPlace, *tabRes;
    QComboBox *cbMonth, *cbDay, *cbYear, *cbBook, *cbPage, *cbFather, *cbMother, *cbPOB, *cbRes;
    QPushButton *btnBirthDate, *btnNewSearch, *btnGo, *btnFather, *btnMother, *btnFindPOB, *btnFindRes;
    QMenu* mnuEdit;
    QAction *mnuCopy2CB, *mnuAbout;
    TQSort QS;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void FormPaint(QPainter& painter);

    // Building the window (FormLayout.cpp).
    void createRecordPanel();
    void createLowerArea();
    void createNavigationButtons();
    void createTabs();
    void createMenus();
    void connectHandlers();
    void setKeyboardOrder();
    void arrangeLowerArea();

    // Start-up steps of the subsystems.
    std::vector<BookText> loadBooks();
    void sizeLetterStrip();
    void buildLetterButtons();
    void indexLetterButtons();
    void fillChoiceLists(const PickLists& lists);
    void fillDateBoxes();
    void applyYearRange(const PickList& years);
    void sortRecords();

    // Key preview: the window's share of a key press before the focused control's.
    bool filterKey(QKeyEvent* event);

    // One move of the record shown, followed by a fresh birth-date search.
    void moveTo(Move move);
    void runFieldSearch(SearchField field, const QComboBox* box);
    // Prints `records` two to a page, or the shown record when `records` is empty.
    void printJob(const QString& documentName, const std::vector<const BirthRecord*>& records);

    Dialogs& m_dialogs;
    const QLocale m_locale;  // the user's: month names, thousands separator, collation
    const MonthNames m_monthNames;
    Collation m_collation;
    SortKeyTable* m_sortKeys = nullptr;  // the keys of the sort under way
    bool m_shown = false;
    bool m_closed = false;
};

} // namespace birth
