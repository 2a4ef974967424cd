// Quorvel County Birth Records: reads the two books of the folder the command line
// names (CommandLine.h) and opens the main window on them, writes them to a file, or
// prints those a find asks for.

#include <QApplication>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/FamilyCommand.h"
#include "app/FindCommand.h"
#include "app/FolderLoad.h"
#include "app/ReportCommand.h"
#include "app/StandardStreams.h"
#include "app/StartupHeap.h"
#include "shared/about/ProgramVersion.h"
#include "shared/files/FileNames.h"
#include "shared/files/RecentFolders.h"
#include "shared/language/InterfaceLanguage.h"
#include "shared/text/BookFailureText.h"
#include "ui/MainWindow.h"
#include "ui/widgets/QtDialogs.h"

namespace {

// The arguments Qt left, taken from their bytes: QCoreApplication::arguments() would
// lose those of a folder name that are no UTF-8.
QStringList arguments(int argc, char* argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(birth::fromFileName(argv[i]));
    return list;
}

// What ends the program at once, an export, a find, a report and a family: from a script, over ssh, where
// no display may be.
int runCommand(const birth::StartRequest& request)
{
    if (request.exitStatus && *request.exitStatus != 0) {
        std::fputs(request.message.toLocal8Bit().constData(), stderr);
        return *request.exitStatus;
    }
    if (!request.exportFile.isEmpty())
        return birth::exportFolder(request.exportFile, *request.exportFormat, request.folder,
                                   {request.title, {}, {}}, request.links, request.verbose);
    if (request.find)
        return birth::printMatches(*request.find, request.folder, STDOUT_FILENO, {request.title, {}, {}});
    if (request.report)
        return birth::printReport(*request.report, request.folder, STDOUT_FILENO);
    if (request.family)
        return birth::printFamily(*request.family, request.folder);
    return birth::printToStandardOutput(request.message);
}

// Memory that runs out, or a thread that will not start, on the way ends in one line too.
int runWithoutWindow(const birth::StartRequest& request)
{
    try {
        return runCommand(request);
    } catch (const std::bad_alloc&) {
    } catch (const std::runtime_error&) {
    }
    return birth::reportFailure(birth::lackOfResourcesText());
}

} // namespace

int main(int argc, char* argv[])
{
    birth::PrepareStartupHeap();
    birth::keepStandardStreamsOpen();
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel County Birth Records"));
    QCoreApplication::setApplicationVersion(birth::programVersion());
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvelcounty.BirthRecords"));

    // The window's application needs a display and ends the program where there is
    // none: the command line is read first, under one that needs none, and whatever
    // opens no window runs there.
    auto application = std::make_unique<QCoreApplication>(argc, argv);
    birth::installInterfaceLanguage(*application);
    const birth::StartRequest request = birth::readCommandLine(
        arguments(argc, argv), birth::currentFolder(), [] { return birth::RecentFolders().folders(); });
    if (!request.opensWindow())
        return runWithoutWindow(request);

    application.reset();
    QApplication windowApplication(argc, argv);
    birth::installInterfaceLanguage(windowApplication);
    birth::QtDialogs dialogs;
    birth::MainWindow window(dialogs);
    if (!window.openFirstFolder(request.folder))
        return 1;
    window.show();
    return QApplication::exec();
}
