// Quorvel County Birth Records: reads the two books of the folder the command line
// names (CommandLine.h) and opens the main window on them, writes them to a file, or
// prints those a find asks for.

#include <QApplication>
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/FindCommand.h"
#include "app/StartupHeap.h"
#include "shared/about/ProgramVersion.h"
#include "shared/files/FileNames.h"
#include "shared/files/RecentFolders.h"
#include "ui/MainWindow.h"
#include "ui/widgets/QtDialogs.h"

namespace {

// The arguments Qt left, taken from their bytes: QApplication::arguments() would lose
// those of a folder name that are no UTF-8.
QStringList arguments(int argc, char* argv[])
{
    QStringList list;
    for (int i = 0; i < argc; ++i)
        list.append(birth::fromFileName(argv[i]));
    return list;
}

// An export or a find runs where no display is, from a script or over ssh: it takes no
// graphical session, which would end the program without one.
std::unique_ptr<QCoreApplication> createApplication(int& argc, char* argv[])
{
    if (birth::asksForNoWindow(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace

int main(int argc, char* argv[])
{
    birth::PrepareStartupHeap();
    const std::unique_ptr<QCoreApplication> application = createApplication(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvel County Birth Records"));
    QCoreApplication::setApplicationVersion(birth::programVersion());
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvelcounty.BirthRecords"));

    const birth::StartRequest request = birth::readCommandLine(
        arguments(argc, argv), birth::currentFolder(), [] { return birth::RecentFolders().folders(); });
    if (request.exitStatus) {
        std::fputs(request.message.toLocal8Bit().constData(), *request.exitStatus == 0 ? stdout : stderr);
        return *request.exitStatus;
    }
    if (!request.exportFile.isEmpty())
        return birth::exportFolder(request.exportFile, request.folder);
    if (request.find)
        return birth::printMatches(*request.find, request.folder, std::cout);

    birth::QtDialogs dialogs;
    birth::MainWindow window(dialogs);
    if (!window.openFolder(request.folder))
        return 1;
    window.show();
    return QApplication::exec();
}
