#pragma once
// The main window. It reads the two books of a folder, at start-up and whenever the
// user opens another, and owns what its parts share: the records in their current
// order, the position of the record shown, the print list and the birth-date search
// under way. Its parts ask for moves, searches and printing through signals:
//
//   FileMenu        folders, print previews, book report -> openFolderRequested, recentFolderChosen, …
//   RecordPanel     the record shown, its sort field in blue
//   NavigationBar   record counter and move buttons      -> moveRequested
//   SearchTabs      sort tabs, letter strip and searches -> currentChanged, letterChosen, find…
//   PrintListPanel  the print list                       -> clear/print/addRequested
//   RecordKeys      arrow keys, Home, End and Ctrl+C     -> moveRequested, copyRequested
//   FindPanel       people find, births to the same parents -> peopleSearchChanged, recordChosen

#include <QLocale>
#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/browse/DateSearch.h"
#include "core/browse/FieldSearch.h"
#include "core/browse/Navigation.h"
#include "core/records/BookReport.h"
#include "core/records/Conversions.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"
#include "ui/RecentFolders.h"

class QAction;
class QMenu;
class QPrinter;
class QPushButton;

namespace birth {

class BookReportWindow;
class RecordExporter;
class Dialogs;
class FindPanel;
struct PeopleQuery;
class FileMenu;
class NavigationBar;
class PeopleFinder;
class PrintListPanel;
enum class PrintResult;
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
    // too when a book is mostly not records and the user chooses to keep them.
    // True when the folder's books are open. `folder` is its exact file name as
    // FileNames.h holds it, relative to the current folder or absolute.
    bool openFolder(const QString& folder);

    // False until a folder's books are open: without any the program ends without
    // showing the window.
    bool booksLoaded() const { return m_booksOpen; }
    // The folder whose books are open.
    const QString& folder() const { return m_folder; }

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
    void copyCitation();
    void exportRecords();
    void showAbout();
    void findPeople(const birth::PeopleQuery& query);
    void showOtherBirths();
    void showFoundRecord(const birth::BirthRecord* record);
    void chooseFolder();
    void openRecentFolder(const QString& folder);
    void previewShownRecord();
    void previewPrintList();
    void showBookReport();

  private:
    void createParts();
    void createFileMenu();
    void createMenus();
    void connectParts();
    void setFocusOrder();
    void arrangeLowerArea();
    void addFindActions(QMenu* editMenu);
    void createFindPanel();
    // After every record shown: the find panel's command and its list of births follow the record.
    void followShownRecord();
    void listBirthsToShownParents();

    void showBookFailures(const FolderBooks& folderBooks);
    void showBookFailure(char bookNumber, const std::string& path, const BookFault& fault);
    bool acceptBooksUnlikeRegisters(const FolderBooks& folderBooks);
    bool recoverFromLackOfMemory(const FolderBooks& folderBooks);
    void releaseRecords();
    void loadRecords(FolderBooks& folderBooks, const QString& folder);
    void startOver();
    void rememberFolder(const QString& folder);
    void applyYearRange(const PickList& years);
    void showFirstRecord();
    // Hands the Name tab's order to the find, which rebuilds its name index.
    void keepNameOrder();
    // The shown record's page, as the page box lists it.
    QString shownPage() const;
    QString shownRecordDocumentName() const;
    QString printListDocumentName() const;
    enum class PrintOutput { Printer, Preview };
    // The print list's records, or a word that it is empty.
    void printPrintListTo(PrintOutput output);
    // Prints `records` two to a page, or shows those pages in a preview.
    void printRecords(PrintOutput output, const QString& documentName,
                      const std::vector<const BirthRecord*>& records);
    PrintResult drawRecords(QPrinter& printer, const std::vector<const BirthRecord*>& records);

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
    QString m_folder;
    BookReport m_bookReport;
    RecentFolders m_recentFolders;
    bool m_booksOpen = false;
    bool m_closed = false;

    FileMenu* m_fileMenu = nullptr;
    BookReportWindow* m_bookReportWindow = nullptr;
    RecordPanel* m_recordPanel = nullptr;
    PrintListPanel* m_printListPanel = nullptr;
    NavigationBar* m_navigationBar = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_closeButton = nullptr;
    SearchTabs* m_searchTabs = nullptr;
    RecordKeys* m_recordKeys = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_copyCitationAction = nullptr;
    QAction* m_aboutAction = nullptr;
    QAction* m_findNameAction = nullptr;
    QAction* m_otherBirthsAction = nullptr;
    FindPanel* m_findPanel = nullptr;
    std::unique_ptr<PeopleFinder> m_peopleFinder;
    RecordExporter* m_exporter = nullptr;
};

} // namespace birth
