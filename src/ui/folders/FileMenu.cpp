/*
 * Builds the menu's entries and passes each choice on as a signal of the menu, doing none of the
 * work itself. The owner tells it in return which folders are recent and whether an export is
 * running. Both calls end in enableFolderEntries, so that the two conditions are weighed together
 * whichever changed last.
 */
#include "ui/folders/FileMenu.h"

#include <QAction>

#include "shared/files/FileNames.h"

namespace birth {

FileMenu::FileMenu(QWidget* parent) : QMenu(tr("&File"), parent)
{
    setObjectName(QStringLiteral("fileMenu"));
    m_openFolder = addNamedAction(QStringLiteral("openFolderAction"), tr("&Open Folder\u2026"));
    m_openFolder->setShortcut(QKeySequence::Open);
    connect(m_openFolder, &QAction::triggered, this, &FileMenu::openFolderRequested);

    m_recentMenu = addMenu(tr("Open &Recent"));
    m_recentMenu->setObjectName(QStringLiteral("recentMenu"));
    QAction* details = addNamedAction(QStringLiteral("registerDetailsAction"), tr("Register &Details\u2026"));
    connect(details, &QAction::triggered, this, &FileMenu::registerDetailsRequested);
    addSeparator();

    QAction* print = addNamedAction(QStringLiteral("printAction"), tr("&Print\u2026"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &FileMenu::printRequested);
    QAction* printList = addNamedAction(QStringLiteral("printListAction"), tr("Print Lis&t\u2026"));
    // Qt has no standard key for a second print command, so this one is spelled out.
    printList->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    connect(printList, &QAction::triggered, this, &FileMenu::printListRequested);
    QAction* preview = addNamedAction(QStringLiteral("printPreviewAction"), tr("Print Pre&view\u2026"));
    connect(preview, &QAction::triggered, this, &FileMenu::previewRequested);
    QAction* listPreview =
        addNamedAction(QStringLiteral("printListPreviewAction"), tr("Print &List Preview\u2026"));
    connect(listPreview, &QAction::triggered, this, &FileMenu::printListPreviewRequested);
    addSeparator();

    m_export = addNamedAction(QStringLiteral("exportAction"), tr("&Export\u2026"));
    connect(m_export, &QAction::triggered, this, &FileMenu::exportRequested);
    addSeparator();

    QAction* report = addNamedAction(QStringLiteral("bookReportAction"), tr("&Book Report\u2026"));
    connect(report, &QAction::triggered, this, &FileMenu::bookReportRequested);
    addSeparator();

    QAction* quit = addNamedAction(QStringLiteral("quitAction"), tr("&Quit"));
    // Some platforms have no key for quitting; there, Ctrl+Q as on the Linux desktops.
    const QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    quit->setShortcuts(quitKeys.isEmpty() ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)}
                                          : quitKeys);
    connect(quit, &QAction::triggered, this, &FileMenu::quitRequested);
    // Must come last: it uses the recent menu, Open Folder and Export, which have to exist by
    // then. With no folders yet, Open Recent starts disabled.
    setRecentFolders({});
}

// The menu owns the action; the object name lets it be found with findChild.
QAction* FileMenu::addNamedAction(const QString& name, const QString& text)
{
    QAction* action = addAction(text);
    action->setObjectName(name);
    return action;
}

void FileMenu::setRecentFolders(const QStringList& folders)
{
    // Deletes the entries made by the last call, and their connections go with them.
    m_recentMenu->clear();
    for (qsizetype i = 0; i < folders.size(); ++i) {
        // "&1 /home/ann/registers": the number is the mnemonic; an "&" in the path stays one.
        QString shown = shownPath(folders[i]);
        // Doubled before the number's own "&" is put in front, which has to stay single: "A&B"
        // becomes "&1 A&&B".
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Both arguments go into one call of arg, so that a "%1" or "%2" within a path is not
        // replaced in its turn.
        QAction* action =
            m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(QString::number(i + 1), shown));
        action->setData(folders[i]);
        // The folder is captured by value, because the list given may be gone when the entry is
        // chosen.
        connect(action, &QAction::triggered, this,
                [this, folder = folders[i]] { emit recentFolderChosen(folder); });
    }
    enableFolderEntries();
}

void FileMenu::setExportRunning(bool running)
{
    // Kept in a member so that a new list of recent folders, set while an export runs, does not
    // enable Open Recent again.
    m_exportRunning = running;
    enableFolderEntries();
}

void FileMenu::enableFolderEntries()
{
    // A disabled action ignores its shortcut too, so the key for opening is off as well.
    m_openFolder->setEnabled(!m_exportRunning);
    // Needs both conditions: when an export ends, a menu without folders stays disabled.
    m_recentMenu->setEnabled(!m_exportRunning && !m_recentMenu->isEmpty());
    m_export->setEnabled(!m_exportRunning);
}

} // namespace birth
