// Measures one start of the program in the folder given: from the creation of the
// main window to the first record on screen (offscreen), and the peak resident
// memory of the process once it is shown. Prints "startup_ms <n>" and "peak_rss_mb <n>".
// Then, in the same run, the find panel as a user first meets it: the window left
// alone for two seconds, while the find's indexes are built; Ctrl+F and one letter
// typed, "find_keystroke_ms <n>"; the births to the parents of the first record that
// has a known parent, "other_births_ms <n>"; "find_peak_rss_mb <n>" and
// "find_rss_growth_mb <n>", the growth of the resident memory since the window showed.
// Last, the same folder opened again from the File menu, from the choice in the
// folder dialog to the first record on screen: "reopen_ms <n>". With --first-use
// after the folder, each find field is then used first from cold indexes: the folder
// opened again, the window left alone 0 or 500 ms, one text typed into the field and
// timed until its records are listed: "first_use_<field>_<delay>_ms <n>".

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <cstdio>
#include <cstring>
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

// The folder opened again from the File menu, so that the find's indexes are cold.
void reopen(birth::MainWindow& window, birth::testing::ScriptedDialogs& dialogs)
{
    dialogs.folderAnswers = {QDir::currentPath()};
    window.findChild<QAction*>(QStringLiteral("openFolderAction"))->trigger();
    QApplication::processEvents();
}

// From the text typed into the field named `field` to the records it finds listed,
// what a user waits for; -1 when none are listed within ten seconds.
double firstUse(birth::MainWindow& window, const char* field, const QString& text, bool soundsLike)
{
    window.findChild<QAction*>(QStringLiteral("findNameAction"))->trigger();
    auto* edit = window.findChild<QLineEdit*>(QLatin1String(field));
    auto* list = window.findChild<QAbstractItemView*>(QStringLiteral("foundRecordsView"));
    auto* more = window.findChild<QAbstractButton*>(QStringLiteral("moreButton"));
    auto* soundsLikeBox = window.findChild<QAbstractButton*>(QStringLiteral("soundsLikeBox"));
    if (!edit || !list || !more || !soundsLikeBox)
        return -1;
    more->setChecked(true); // the fields beyond the name count only while shown
    soundsLikeBox->setChecked(soundsLike);
    QElapsedTimer timer;
    timer.start();
    edit->setText(text);
    while (list->model()->rowCount() == 0 && timer.elapsed() < 10000)
        QApplication::processEvents();
    const double elapsed = list->model()->rowCount() == 0 ? -1 : milliseconds(timer);
    edit->clear();
    return elapsed;
}

void timeFirstUses(birth::MainWindow& window, birth::testing::ScriptedDialogs& dialogs)
{
    const struct {
        const char* name;
        const char* field;
        QString text;
        bool soundsLike;
    } fields[] = {{"letter", "findNameEdit", QStringLiteral("s"), false},
                  {"parent", "parentEdit", QStringLiteral("s"), false},
                  {"place", "placeEdit", QStringLiteral("s"), false},
                  {"born_from", "bornFromEdit", QStringLiteral("1880"), false},
                  {"sounds_like", "findNameEdit", QStringLiteral("smith"), true}};
    for (const int delay : {0, 500}) {
        for (const auto& field : fields) {
            reopen(window, dialogs);
            if (delay > 0)
                leaveAlone(delay);
            std::printf("first_use_%s_%d_ms %.1f\n", field.name, delay,
                        firstUse(window, field.field, field.text, field.soundsLike));
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    birth::PrepareStartupHeap(); // as the program's own start does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const birth::testing::ScratchSettings settings;
    const bool firstUses = argc == 3 && std::strcmp(argv[2], "--first-use") == 0;
    if ((argc != 2 && !firstUses) || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: startup-probe <folder with the books> [--first-use]\n");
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
    if (dialogs.shown.size() != 1)
        return 1;
    if (firstUses)
        timeFirstUses(window, dialogs);
    return 0;
}
