// Quorvel County Birth Records: reads the two books from the current folder and
// opens the main window on them.

#include <QApplication>
#include <QDir>

#include "app/StartupHeap.h"
#include "ui/MainWindow.h"
#include "ui/common/QtDialogs.h"

int main(int argc, char* argv[])
{
    birth::PrepareStartupHeap();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel County Birth Records"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvelcounty.BirthRecords"));

    birth::QtDialogs dialogs;
    birth::MainWindow window(dialogs);
    if (!window.openFolder(QDir::currentPath()))
        return 1;
    window.show();
    return QApplication::exec();
}
