#pragma once
// Opens the books of a folder into the session, at start-up and from the File menu:
// the boxes that say why a book could not be read, the question whether to open
// books that are mostly not records, the way back to the folder open before when
// memory runs out; and the recent folders, kept in the settings and in the menu.

#include <QLocale>
#include <QObject>
#include <QString>
#include <optional>
#include <vector>

#include "core/browse/BrowseSession.h"
#include "core/browse/FolderReading.h"
#include "shared/files/RecentFolders.h"

class QWidget;

namespace birth {

struct BookOutcome;
class Dialogs;
class FileMenu;

class FolderOpener : public QObject {
    Q_OBJECT

  public:
    // The boxes open over `window`; `fileMenu` lists the recent folders.
    FolderOpener(BrowseSession& session, Dialogs& dialogs, const QLocale& locale, FileMenu& fileMenu,
                 QWidget& window);

    // Reads the books of `folder` into the session. When neither book can be read, the
    // error boxes say why and the books open before stay open; so too when a book is
    // mostly not records and the user chooses to keep them. True when the folder's
    // books are open. `folder` is its exact file name as FileNames.h holds it,
    // relative to the current folder or absolute.
    bool open(const QString& folder);
    // As open, for the first folder of a run: while no book can be read, the user may
    // choose another folder; the box's default, No, gives up. True when books are open.
    bool openFirst(const QString& folder);
    // The folder whose books are open, absolute.
    const QString& folder() const { return m_folder; }

  public slots:
    // Asks for a folder, starting in the one open, and opens it.
    void chooseFolder();
    // Opens a folder of Open Recent; one that no longer holds a book leaves the list.
    void openRecent(const QString& folder);

  signals:
    // What the search boxes offer from the books just opened; opened() follows.
    void choicesRead(const birth::SearchChoices& choices);
    // The session holds the books of folder().
    void opened();
    // Memory ran out once the books open before had gone, and none could be opened again.
    void nothingOpen();

  private:
    std::optional<FolderReading> readBooks(const QString& folder);
    void showBookFailures(const std::vector<BookOutcome>& failures);
    OpenOutcome openBooks(FolderReading& reading, UnlikeRegisters unlike);
    bool askToOpenUnlikeRegisters(const std::vector<UnlikeRegister>& books);
    bool recoverFromLackOfMemory(const std::vector<BookOutcome>& tooLarge);
    void rememberFolder(const QString& folder);
    void forgetRecentFolder(const QString& folder);
    // Once a run, when Open Recent could not keep a change.
    void tellRecentFoldersNotKept();

    BrowseSession& m_session;
    Dialogs& m_dialogs;
    const QLocale m_locale;
    FileMenu& m_fileMenu;
    QWidget& m_window;
    QString m_folder;
    RecentFolders m_recentFolders;
    bool m_toldRecentFoldersNotKept = false;
};

} // namespace birth
