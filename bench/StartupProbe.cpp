// Measures one start of the program in the folder given: from the creation of the
// main window to the first record on screen (offscreen), and the peak resident
// memory of the process once it is shown. Prints "startup_ms <n>" and "peak_rss_mb <n>".

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

#include "app/Dialogs.h"
#include "app/StartupHeap.h"
#include "app/TForm1.h"

namespace {

// Start-up shows no box on good books; any box it would show fails the probe.
class NoDialogs final : public birth::Dialogs {
public:
    bool failed = false;
    void showError(QWidget*, const QString&) override { failed = true; }
    bool confirmError(QWidget*, const QString&) override { return failed = true, false; }
    void showInformation(QWidget*, const QString&) override { failed = true; }
    std::optional<QString> inputText(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    void runModal(QDialog&) override {}
};

} // namespace

int main(int argc, char* argv[])
{
    birth::PrepareStartupHeap(); // as the program's own start does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: startup-probe <folder with the books>\n");
        return 2;
    }
    NoDialogs dialogs;
    QElapsedTimer timer;
    timer.start();
    birth::TForm1 form(dialogs);
    form.show();
    QApplication::processEvents();
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("startup_ms %.1f\npeak_rss_mb %.1f\n", elapsed, static_cast<double>(usage.ru_maxrss) / 1024.0);
    return dialogs.failed || !form.booksLoaded() ? 1 : 0;
}
