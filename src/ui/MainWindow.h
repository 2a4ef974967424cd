#pragma once
// The main window. Its BrowseSession owns the records of the folder open and all
// that points into them (order, position, print list, birth-date search, people
// finder); the window wires its parts to it, asks the user through its dialogs, and
// draws what the session answers. FolderOpener opens the books of a folder at
// start-up and whenever the user opens another; PrintJobs prints and previews,
// RecordExporter exports. Its parts ask for moves, searches and printing through
// signals:
//
//   FileMenu        folders, register details, print previews, book report -> openFolderRequested, …
//   RecordPanel     the record shown, its sort field in blue
//   NavigationBar   record counter and move buttons      -> moveRequested
//   SearchTabs      sort tabs, letter strip and searches -> sortOrderChosen, letterChosen, find…
//   PrintListPanel  the print list                       -> clear/print/addRequested
//   PrintListWindow the print list's entries (View menu)  -> removeRequested
//   RecordKeys      arrow keys, Home, End and Ctrl+C     -> moveRequested, copyRequested
//   FindPanel       people find, births to the same parents -> peopleSearchChanged, recordChosen
//                   (a dock at the right; the window grows, and the record with it)
//   OverviewPanel   the register at a glance (View menu)  -> recordsChosen (listed in the find
//                   panel), recordChosen (a dock at the left)
//   FamilyPanel     the shown record's family and ancestors  -> recordChosen, printChartRequested
//                   (a dock too, filled once the session's generations are built)

#include <QLocale>
#include <QMainWindow>
#include <cstdint>
#include <optional>

#include "core/browse/BrowseSession.h"
#include "core/records/Conversions.h"
#include "shared/files/RegisterDetails.h"

class QAction;
class QFrame;
class QMenu;
class QPushButton;

namespace birth {

class BookReportWindow;
class FamilyPanel;
class RecordExporter;
class Dialogs;
class FindPanel;
struct PeopleQuery;
class FileMenu;
class FolderOpener;
class NavigationBar;
class OverviewPanel;
class PrintListPanel;
class PrintListWindow;
class PrintJobs;
class RecordKeys;
class RecordPanel;
class SearchTabs;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // The window without books; openFolder reads them.
    explicit MainWindow(Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Reads the books of `folder` and shows them as a fresh start there does: name
    // order, record 1, empty print list, a new birth-date search. When neither book
    // can be read, the error boxes say why and the books open before stay open; so
    // too when a book is mostly not records and the user chooses to keep them. Books
    // with lines that are not records, or cut short while read, open the Book Report.
    // True when the folder's books are open. `folder` is its exact file name as
    // FileNames.h holds it, relative to the current folder or absolute.
    bool openFolder(const QString& folder);
    // The first folder of a run, where the user may choose another while none opens.
    bool openFirstFolder(const QString& folder);

    // False until a folder's books are open: without any the program ends without
    // showing the window.
    bool booksLoaded() const { return m_session.isOpen(); }
    // The folder whose books are open.
    const QString& folder() const;

    const BrowseSession& session() const { return m_session; }
    // The shown record as Copy puts it on the clipboard.
    QString clipboardText() const;

  public slots:
    // Shows the record at `index` of the current order.
    void showRecordAt(std::int32_t index);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void sortBy(birth::SortOrder order);
    void moveTo(birth::Move move);
    void goToLetter(std::uint32_t position);
    void goToPage(const QString& book, const QString& page);
    void findFirst(birth::SearchField field, const QString& text);
    void findNextBirthDate();
    void startNewDateSearch();
    void addToPrintList();
    void removeFromPrintList(int entry);
    void clearPrintList();
    void openPrintListWindow();
    void copyRecord();
    void copyCitation();
    void editRegisterDetails();
    void exportRecords();
    void showAbout();
    void findPeople(const birth::PeopleQuery& query);
    void showOtherBirths();
    void showFoundRecord(const birth::BirthRecord* record);
    void showFamily();
    void printAncestorsChart();
    void showBookReport();
    void answerWaitingRequests();

  private:
    void createParts();
    void createFileMenu();
    void createMenus();
    void connectParts();
    void setFocusOrder();
    void arrangeLowerArea();
    void arrangeGrowth();
    void restoreSizeAndPlaces();
    void saveSizeAndPlaces();
    void addFindActions(QMenu* editMenu);
    void createFindPanel();
    void createOverviewPanel();
    void listOverviewRecords(const QString& heading, const std::vector<const BirthRecord*>& records);
    // After every record shown: the find panel's command and its list of births follow the record.
    void followShownRecord();
    void listBirthsToShownParents();
    void forgetWaitingLists();
    void createFamilyPanel();
    // The family panel for the record shown, once the generations it needs are built.
    void fillFamilyPanel();

    // What the window keeps pointing into the records goes with them.
    void forgetRecords();
    void startOver();
    // The register's title and the books' range of years.
    void showRegisterTitle();
    // Made on first use, holding the report of the books open.
    void followFolderInBookReport();
    BookReportWindow& bookReportWindow();
    // The print list's count, and its entries where they are shown.
    void showPrintList(const std::vector<const BirthRecord*>& entries);
    // The shown record drawn, with what follows it.
    void showSessionRecord();
    // The shown record's page, as the page box lists it.
    QString shownPage() const;
    // The date boxes and their button as a birth-date search starts.
    void showNewDateSearch();

    Dialogs& m_dialogs;
    const QLocale m_locale; // the window's language (InterfaceLanguage.h): month names, thousands separator
    const MonthNames m_monthNames;
    BrowseSession m_session;
    RegisterDetails m_register; // of the folder open

    bool m_closed = false;

    FileMenu* m_fileMenu = nullptr;
    FolderOpener* m_folderOpener = nullptr;
    PrintJobs* m_printJobs = nullptr;
    BookReportWindow* m_bookReportWindow = nullptr;
    PrintListWindow* m_printListWindow = nullptr;
    RecordPanel* m_recordPanel = nullptr;
    QFrame* m_lowerPanel = nullptr;
    PrintListPanel* m_printListPanel = nullptr;
    NavigationBar* m_navigationBar = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    SearchTabs* m_searchTabs = nullptr;
    RecordKeys* m_recordKeys = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_copyCitationAction = nullptr;
    QAction* m_printListWindowAction = nullptr;
    QAction* m_overviewAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_findNameAction = nullptr;
    QAction* m_otherBirthsAction = nullptr;
    QAction* m_familyAction = nullptr;
    FindPanel* m_findPanel = nullptr;
    OverviewPanel* m_overviewPanel = nullptr;
    // A find, or the births, put off until the index it needs is built: only the last asked for.
    std::optional<PeopleQuery> m_findWaiting;
    bool m_birthsWaiting = false;
    FamilyPanel* m_familyPanel = nullptr;
    // The family panel waits for the generations to be built.
    bool m_familyWaiting = false;
    RecordExporter* m_exporter = nullptr;
};

} // namespace birth
