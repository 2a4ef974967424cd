#pragma once
// The File menu: open a folder of books, or one opened before; name its register;
// print the shown record or the print list, or preview their pages; export records to a file; the
// report of what the books held; quit.

#include <QMenu>
#include <QStringList>

class QAction;

namespace birth {

class FileMenu : public QMenu {
    Q_OBJECT

  public:
    explicit FileMenu(QWidget* parent);

    // Open Recent lists `folders` in their order, newest first; without any it is disabled.
    void setRecentFolders(const QStringList& folders);
    // While an export writes, no folder is opened and no other export begins: Open
    // Folder, Open Recent and Export are disabled.
    void setExportRunning(bool running);

  signals:
    void openFolderRequested();
    void recentFolderChosen(const QString& folder);
    void registerDetailsRequested();
    void printRequested();
    void printListRequested();
    void previewRequested();
    void printListPreviewRequested();
    void exportRequested();
    void bookReportRequested();
    void quitRequested();

  private:
    QAction* addNamedAction(const QString& name, const QString& text);

    void enableFolderEntries();

    QAction* m_openFolder = nullptr;
    QMenu* m_recentMenu = nullptr;
    QAction* m_export = nullptr;
    bool m_exportRunning = false;
};

} // namespace birth
