// Measures one start of the program in the folder given: from the creation of the
// main window to the first record on screen (offscreen), and the peak resident
// memory of the process once it is shown; then the same folder opened again from
// the File menu, from the choice in the folder dialog to the first record on screen.
// Prints "startup_ms <n>", "peak_rss_mb <n>" and "reopen_ms <n>".

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

#include "ScratchSettings.h"
#include "ScriptedDialogs.h"
#include "app/StartupHeap.h"
#include "ui/MainWindow.h"

int main(int argc, char* argv[])
{
    birth::PrepareStartupHeap(); // as the program's own start does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const birth::testing::ScratchSettings settings;
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: startup-probe <folder with the books>\n");
        return 2;
    }
    // Start-up shows no box on good books; any box it shows fails the probe.
    birth::testing::ScriptedDialogs dialogs;
    QElapsedTimer timer;
    timer.start();
    birth::MainWindow window(dialogs);
    if (!window.openFolder(QDir::currentPath())) // as the program does, which then ends
        return 1;
    window.show();
    QApplication::processEvents();
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("startup_ms %.1f\npeak_rss_mb %.1f\n", elapsed,
                static_cast<double>(usage.ru_maxrss) / 1024.0);

    dialogs.folderAnswers = {QDir::currentPath()};
    timer.restart();
    window.findChild<QAction*>(QStringLiteral("openFolderAction"))->trigger();
    QApplication::processEvents();
    std::printf("reopen_ms %.1f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    // The folder dialog is the one box expected.
    return dialogs.shown.size() == 1 ? 0 : 1;
}
