/*
 * Opens a folder of books in the session and talks to the user about whatever goes wrong on the
 * way. open does the work in two steps, first reading the folder and then handing the reading to
 * the session; openFirst, chooseFolder and openRecent all lead to it. Only a success sends
 * choicesRead and opened and puts the folder among the recent ones. m_folder holds the folder last
 * opened, to which a failure for lack of memory goes back.
 */
#include "ui/folders/FolderOpener.h"

#include <QWidget>
#include <new>
#include <stdexcept>
#include <utility>

#include "shared/files/FileNames.h"
#include "shared/files/UserSettings.h"
#include "shared/text/BookFailureText.h"
#include "ui/folders/FileMenu.h"
#include "ui/widgets/BusyCursor.h"
#include "ui/widgets/Dialogs.h"

namespace birth {

FolderOpener::FolderOpener(BrowseSession& session, Dialogs& dialogs, const QLocale& locale,
                           FileMenu& fileMenu, QWidget& window)
    : QObject(&window), m_session(session), m_dialogs(dialogs), m_locale(locale), m_fileMenu(fileMenu),
      m_window(window)
{
    // Fills Open Recent from the folders kept, before anything is opened.
    m_fileMenu.setRecentFolders(m_recentFolders.folders());
}

bool FolderOpener::open(const QString& folder)
{
    // Made absolute because the path is kept in m_folder and the recent folders, where a relative
    // one would change its meaning with the working directory.
    const QString absolute = absolutePath(folder);
    // Reading does not involve the session, so the books open before are still there when it
    // fails.
    std::optional<FolderReading> read = readBooks(absolute);
    if (!read)
        return false;
    FolderReading& reading = *read;
    // In place of books open, books mostly not records open only when the user says so.
    OpenOutcome opened = openBooks(reading, UnlikeRegisters::AskFirst);
    showBookFailures(opened.failures);
    if (opened.waitsForConsent) {
        if (!askToOpenUnlikeRegisters(opened.unlikeRegisters))
            return false;
        // The same reading is handed over again, so the folder is not read twice.
        opened = openBooks(reading, UnlikeRegisters::Open);
    } else if (!opened.unlikeRegisters.empty()) {
        // Reached when the session did not wait for an answer: the user is told, not asked.
        m_dialogs.showInformation(
            &m_window, notARegisterTexts(opened.unlikeRegisters, m_locale).join(QLatin1Char('\n')));
    }
    // Books named as too large mean that memory ran out, and the folder open before has to be
    // brought back. Any other failure leaves m_folder as it was.
    if (!opened.opened)
        return opened.tooLarge.empty() ? false : recoverFromLackOfMemory(opened.tooLarge);
    m_folder = absolute;
    emit choicesRead(opened.choices);
    // Needs this->, as the local variable of the same name hides the signal.
    emit this->opened();
    // Comes after the signals, since it may show a box that waits for the user.
    rememberFolder(absolute);
    return true;
}

bool FolderOpener::openFirst(const QString& folder)
{
    QString next = folder;
    // Goes round until a folder opens or the user gives up at either question; each choice of
    // folder starts from the one just tried.
    while (!open(next)) {
        const QString tried = absolutePath(next);
        if (!m_dialogs.askToGoOn(&m_window, tr("No book of \"%1\" could be opened.").arg(shownPath(tried)),
                                 tr("Open another folder?")))
            return false;
        const std::optional<QString> chosen = m_dialogs.chooseFolder(&m_window, tr("Open Folder"), tried);
        if (!chosen)
            return false;
        next = *chosen;
    }
    return true;
}

// Nothing when memory ran out or a thread would not start, twice, as the box says.
std::optional<FolderReading> FolderOpener::readBooks(const QString& folder)
{
    // A thread that cannot start throws std::system_error, which is a std::runtime_error. Both
    // handlers are empty because they share the error box below; other exceptions pass through.
    try {
        return readFolder(toFileName(folder));
    } catch (const std::bad_alloc&) {
    } catch (const std::runtime_error&) {
    }
    m_dialogs.showError(&m_window, bookLoadError('1'), lackOfResourcesText());
    return std::nullopt;
}

// Each outcome given must hold a failure, as it is dereferenced unchecked.
void FolderOpener::showBookFailures(const std::vector<BookOutcome>& failures)
{
    for (const BookOutcome& outcome : failures)
        m_dialogs.showError(
            &m_window, bookLoadError(outcome.number),
            bookFailureDetails(shownPath(fromFileName(outcome.path)), *outcome.failure, m_locale));
}

OpenOutcome FolderOpener::openBooks(FolderReading& reading, UnlikeRegisters unlike)
{
    // Lasts for the session's work only, so the busy cursor is gone before open shows a box.
    const BusyCursor busy;
    return m_session.open(reading, ChoiceLists::All, unlike);
}

bool FolderOpener::askToOpenUnlikeRegisters(const std::vector<UnlikeRegister>& books)
{
    const QStringList unlike = notARegisterTexts(books, m_locale);
    return m_dialogs.askToGoOn(&m_window, unlike.join(QLatin1Char('\n')),
                               unlike.size() == 1 ? tr("Open it anyway?") : tr("Open them anyway?"));
}

// Memory ran out once the books open before had gone: the new books are named as too
// large, and the folder open before is opened again; with none, nothing is left open.
bool FolderOpener::recoverFromLackOfMemory(const std::vector<BookOutcome>& tooLarge)
{
    showBookFailures(tooLarge);
    // Emptied before the folder is opened again, which ends the recursion: if folder A no longer
    // fits either after B was too large, the inner call finds no previous folder and stops.
    const QString previous = std::exchange(m_folder, QString());
    if (previous.isEmpty() || !open(previous))
        emit nothingOpen();
    // False even when the previous folder is open again, since the one asked for is not.
    return false;
}

void FolderOpener::rememberFolder(const QString& folder)
{
    if (!m_recentFolders.add(folder))
        tellRecentFoldersNotKept();
    // The menu is refreshed whether or not the folders could be kept.
    m_fileMenu.setRecentFolders(m_recentFolders.folders());
}

void FolderOpener::forgetRecentFolder(const QString& folder)
{
    if (!m_recentFolders.remove(folder))
        tellRecentFoldersNotKept();
    m_fileMenu.setRecentFolders(m_recentFolders.folders());
}

void FolderOpener::tellRecentFoldersNotKept()
{
    // The flag is set as it is tested, so the message comes once in the life of this object,
    // however often keeping the folders fails.
    if (std::exchange(m_toldRecentFoldersNotKept, true))
        return;
    m_dialogs.showInformation(
        &m_window, tr("Open Recent cannot keep the folders you open: %1").arg(userSettingsProblem()));
}

void FolderOpener::chooseFolder()
{
    if (const std::optional<QString> folder = m_dialogs.chooseFolder(&m_window, tr("Open Folder"), m_folder))
        open(*folder);
}

void FolderOpener::openRecent(const QString& folder)
{
    // Checked before open, so that a folder without books leaves the list and gets this one
    // message.
    if (!folderHoldsBooks(toFileName(folder))) {
        forgetRecentFolder(folder);
        m_dialogs.showInformation(
            &m_window, tr("\"%1\" no longer holds a book; it has been taken off the recent folders.")
                           .arg(shownPath(folder)));
        return;
    }
    open(folder);
}

} // namespace birth
