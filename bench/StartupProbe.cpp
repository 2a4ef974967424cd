// Measures one start of the program in the folder given: from the creation of the
// main window to the first record on screen (offscreen), and the peak resident
// memory of the process once it is shown. Prints "startup_ms <n>" and "peak_rss_mb <n>".
// Then, in the same run, the find panel as a user first meets it: the window left
// alone for two seconds, while the find's indexes are built; Ctrl+F and one letter
// typed, "find_keystroke_ms <n>"; the births to the parents of the first record that
// has a known parent, "other_births_ms <n>"; "find_peak_rss_mb <n>" and
// "find_rss_growth_mb <n>", the growth of the resident memory since the window showed.
// Last, the same folder opened again from the File menu, from the choice in the
// folder dialog to the first record on screen: "reopen_ms <n>".

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "ScratchSettings.h"
#include "ScriptedDialogs.h"
#include "app/StartupHeap.h"
#include "ui/MainWindow.h"

namespace {

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The window left alone for `duration` milliseconds, its events handled.
void leaveAlone(int duration)
{
    QEventLoop idle;
    QTimer::singleShot(duration, &idle, &QEventLoop::quit);
    idle.exec();
}

// The find panel's first use, each answer timed up to its list on screen; false when
// the window lacks a control it needs.
bool useFindPanel(birth::MainWindow& window)
{
    auto* findName = window.findChild<QAction*>(QStringLiteral("findNameAction"));
    auto* nameEdit = window.findChild<QLineEdit*>(QStringLiteral("findNameEdit"));
    auto* otherBirths = window.findChild<QAction*>(QStringLiteral("otherBirthsAction"));
    if (!findName || !nameEdit || !otherBirths)
        return false;
    QElapsedTimer timer;
    timer.start();
    findName->trigger();
    nameEdit->setText(QStringLiteral("s"));
    QApplication::processEvents();
    std::printf("find_keystroke_ms %.1f\n", milliseconds(timer));

    for (std::int32_t i = 0;
         !otherBirths->isEnabled() && i + 1 < static_cast<std::int32_t>(window.session().records().count());
         ++i)
        window.showRecordAt(i + 1);
    QApplication::processEvents();
    timer.restart();
    otherBirths->trigger();
    QApplication::processEvents();
    std::printf("other_births_ms %.1f\n", milliseconds(timer));
    return true;
}

} // namespace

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
    const double elapsed = milliseconds(timer);
    std::printf("startup_ms %.1f\npeak_rss_mb %.1f\n", elapsed, peakMegabytes());

    const double residentBefore = residentMegabytes();
    leaveAlone(2000);
    if (!useFindPanel(window))
        return 1;
    std::printf("find_peak_rss_mb %.1f\nfind_rss_growth_mb %.1f\n", peakMegabytes(),
                residentMegabytes() - residentBefore);

    dialogs.folderAnswers = {QDir::currentPath()};
    timer.restart();
    window.findChild<QAction*>(QStringLiteral("openFolderAction"))->trigger();
    QApplication::processEvents();
    std::printf("reopen_ms %.1f\n", milliseconds(timer));
    // The folder dialog is the one box expected.
    return dialogs.shown.size() == 1 ? 0 : 1;
}
