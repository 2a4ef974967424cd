#pragma once
// The main window. It reads the two books at start-up and owns what its parts
// share: the records in their current order, the position of the record shown, the
// print list and the birth-date search under way. Its parts ask for moves,
// searches and printing through signals:
//
//   RecordPanel     the record shown, its sort field in blue
//   NavigationBar   record counter and move buttons      -> moveRequested
//   SearchTabs      sort tabs, letter strip and searches -> currentChanged, letterChosen, find…
//   PrintListPanel  the print list                       -> clear/print/addRequested
//   RecordKeys      arrow keys, Home, End and Ctrl+C     -> moveRequested, copyRequested
//   FindPanel       name find, births to the same parents -> nameSearchChanged, recordChosen

#include <QLocale>
#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/browse/DateSearch.h"
#include "core/browse/FieldSearch.h"
#include "core/browse/Navigation.h"
#include "core/records/BookFile.h"
#include "core/records/Conversions.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"

class QAction;
class QFrame;
class QMenu;
class QPushButton;

namespace birth {

class Dialogs;
class FindPanel;
class NavigationBar;
class PeopleFinder;
class PrintListPanel;
class RecordKeys;
class RecordPanel;
class SearchTabs;
struct PickLists;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // False when no book could be read: the program ends without showing the window.
    bool booksLoaded() const { return m_book1Loaded || m_book2Loaded; }

    const Records& records() const { return *m_records; }
    std::int32_t currentIndex() const { return m_currentIndex; }
    const BirthRecord* shownRecord() const
    {
        return m_records->ref(static_cast<std::uint32_t>(m_currentIndex));
    }
    const DateSearchState& dateSearch() const { return m_dateSearch; }
    const std::vector<const BirthRecord*>& printList() const { return m_printList; }
    // The shown record as Copy puts it on the clipboard.
    QString clipboardText() const;

  public slots:
    // Shows the record at `index` of the current order.
    void showRecordAt(std::int32_t index);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void sortBy(int tab);
    void moveTo(birth::Move move);
    void goToLetter(std::uint32_t position);
    void goToPage(const QString& book, const QString& page);
    void findFirst(birth::SearchField field, const QString& text);
    void findNextBirthDate();
    void startNewDateSearch();
    void printShownRecord();
    void printPrintList();
    void addToPrintList();
    void clearPrintList();
    void copyRecord();
    void showAbout();
    void findName(const QString& text, bool soundsLike);
    void showOtherBirths();
    void showFoundRecord(const birth::BirthRecord* record);

  private:
    void createParts();
    void createMenus();
    void connectParts();
    void setFocusOrder();
    void arrangeLowerArea();
    void addFindActions(QMenu* editMenu);
    void createFindPanel();
    // The find panel's part in the show step: its command and a list of births follow the record.
    void followShownRecord();
    void listBirthsToShownParents();

    std::vector<BookText> loadBooks();
    void loadRecords();
    void applyYearRange(const PickList& years);
    void showFirstRecord();
    // Prints `records` two to a page, or the shown record when `records` is empty.
    void printRecords(const QString& documentName, const std::vector<const BirthRecord*>& records);

    Dialogs& m_dialogs;
    const QLocale m_locale; // the user's: month names, thousands separator, collation
    const MonthNames m_monthNames;
    Collation m_collation;

    std::unique_ptr<Records> m_records;
    std::int32_t m_currentIndex = 0;
    std::vector<const BirthRecord*> m_printList;
    DateSearchState m_dateSearch;
    std::int32_t m_minYear = 0;
    std::int32_t m_maxYear = 0;
    bool m_book1Loaded = false;
    bool m_book2Loaded = false;
    bool m_shown = false;
    bool m_closed = false;

    RecordPanel* m_recordPanel = nullptr;
    QFrame* m_lowerPanel = nullptr;
    PrintListPanel* m_printListPanel = nullptr;
    NavigationBar* m_navigationBar = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    SearchTabs* m_searchTabs = nullptr;
    RecordKeys* m_recordKeys = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_findNameAction = nullptr;
    QAction* m_otherBirthsAction = nullptr;
    FindPanel* m_findPanel = nullptr;
    std::unique_ptr<PeopleFinder> m_peopleFinder;
};

} // namespace birth
