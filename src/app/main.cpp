// Quorvel County Birth Records: reads the two books from the current folder and
// opens the main window on them.

#include <QApplication>

#include "app/QtDialogs.h"
#include "app/StartupHeap.h"
#include "app/TForm1.h"

int main(int argc, char* argv[])
{
    birth::PrepareStartupHeap();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel County Birth Records"));
    QApplication::setApplicationVersion(QStringLiteral("2.0"));
    // Lets the desktop match the window with its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quorvelcounty.BirthRecords"));

    birth::QtDialogs dialogs;
    birth::TForm1 Form1(dialogs);
    if (!Form1.booksLoaded())
        return 1;
    Form1.show();
    return QApplication::exec();
}
