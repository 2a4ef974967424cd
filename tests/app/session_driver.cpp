// One window session on the books of the current folder, driven without a user, for
// running under memcheck (scripts/memcheck.sh): the window opens, moves through every
// record, re-sorts on every tab, searches, finds names and the births to the same
// parents, copies, prints to a scratch PDF, opens the About box and closes. Exits 1
// when no book loads.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "ScratchSettings.h"
#include "ScriptedDialogs.h"
#include "ui/MainWindow.h"

namespace {

// Looks a control up by its Qt object name. findChild gives null when no child of that type has
// the name, and the callers use the result at once, so a control renamed in the window must be
// renamed here too.
template <typename Control> Control* find(birth::MainWindow& window, const char* name)
{
    return window.findChild<Control*>(QLatin1String(name));
}

// Searching for QAbstractButton covers push buttons and tool buttons alike. click() does nothing
// on a disabled button.
void click(birth::MainWindow& window, const char* button)
{
    find<QAbstractButton>(window, button)->click();
}

void walkRecords(birth::MainWindow& window)
{
    click(window, "firstButton");
    // Starting at the first record, count - 1 steps reach the last one: 8 records take 7 clicks.
    for (std::uint32_t i = 1; i < window.session().records().count(); ++i) {
        click(window, "nextButton");
        // Handling events now and then lets pending repaints run without paying for them at each
        // record.
        if (i % 100 == 0)
            QApplication::processEvents();
    }
    click(window, "jumpBackButton");
    click(window, "lastButton");
}

void sortOnEveryTab(birth::MainWindow& window)
{
    auto* tabs = find<QTabWidget>(window, "sortTabs");
    const int count = tabs->count();
    // The modulo visits 1, 2 and so on and finishes at 0. With 7 tabs the order is 1 to 6, then 0,
    // so a session that begins on tab 0 gets a real change at each step and ends where it began.
    for (int step = 1; step <= count; ++step) {
        tabs->setCurrentIndex(step % count);
        QApplication::processEvents();
    }
}

void searchEveryWay(birth::MainWindow& window)
{
    for (QToolButton* letter : window.findChildren<QToolButton*>())
        if (letter->objectName().startsWith(QLatin1String("letterButton")) && letter->isEnabled())
            letter->click();
    find<QComboBox>(window, "pageBox")->setEditText(QStringLiteral("0"));
    click(window, "goButton");
    // The middle entry is chosen so that the searches below have a text to look for.
    for (const char* box : {"fatherBox", "motherBox", "birthPlaceBox", "residenceBox"})
        find<QComboBox>(window, box)->setCurrentIndex(find<QComboBox>(window, box)->count() / 2);
    // The date button comes twice in a row to run a follow-up search as well as a first one,
    // before the new search button ends it.
    for (const char* button : {"goButton", "findFatherButton", "findMotherButton", "findBirthPlaceButton",
                               "findResidenceButton", "findDateButton", "findDateButton", "newSearchButton"})
        click(window, button);
}

void findPeople(birth::MainWindow& window)
{
    // The action has to run before the edit is looked up.
    find<QAction>(window, "findNameAction")->trigger();
    auto* name = find<QLineEdit>(window, "findNameEdit");
    // Each setText signals a change, so the search sees growing text, an apostrophe, an emptied
    // box and finally "smyth", which stays for the sounds-like search.
    for (const char* typed : {"s", "sm", "smith, jo", "o'brien", "", "smyth"})
        name->setText(QString::fromLatin1(typed));
    find<QCheckBox>(window, "soundsLikeBox")->setChecked(true);
    // Emitting the signal directly stands in for pressing Enter.
    emit name->returnPressed();
    find<QAction>(window, "otherBirthsAction")->trigger();
    click(window, "nextButton");
    click(window, "findCloseButton");
    QApplication::processEvents();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const birth::testing::ScratchSettings settings;
    const QTemporaryDir printed;
    // Declared before the window that is given it, so it is destroyed after the window. The
    // scratch folder outlives the window for the same reason.
    birth::testing::ScriptedDialogs dialogs;
    // One answer per print, in the order of the clicks below: the record first, then the list.
    dialogs.printAnswers = {printed.filePath(QStringLiteral("record.pdf")),
                            printed.filePath(QStringLiteral("list.pdf"))};

    birth::MainWindow window(dialogs);
    if (!window.openFolder(QDir::currentPath()))
        return 1;
    window.show();
    QApplication::processEvents();

    walkRecords(window);
    sortOnEveryTab(window);
    searchEveryWay(window);
    findPeople(window);
    // Puts a record on the list so that printListButton has something to print.
    click(window, "addToListButton");
    click(window, "printButton");
    click(window, "printListButton");
    find<QAction>(window, "copyAction")->trigger();
    find<QAction>(window, "aboutAction")->trigger();
    window.close();
    QApplication::processEvents();
    return 0;
}
