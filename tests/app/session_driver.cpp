// One window session on the books of the current folder, driven without a user, for
// running under memcheck (scripts/memcheck.sh): the window opens, moves through every
// record, re-sorts on every tab, searches, copies, prints to a scratch PDF, opens the
// About box and closes. Exits 1 when no book loads.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "ScriptedDialogs.h"
#include "app/TForm1.h"

namespace {

void walkRecords(birth::TForm1& form)
{
    form.btnFirstClick();
    for (std::uint32_t i = 1; i < form.Records->count(); ++i) {
        form.btnNextClick();
        if (i % 100 == 0)
            QApplication::processEvents();
    }
    form.btnJumpLeftClick();
    form.btnLastClick();
}

void sortOnEveryTab(birth::TForm1& form)
{
    const int tabs = form.PageControl1->count();
    for (int step = 1; step <= tabs; ++step) {
        form.PageControl1->setCurrentIndex(step % tabs);
        QApplication::processEvents();
    }
}

void searchEveryWay(birth::TForm1& form)
{
    for (QToolButton* letter : form.LetterButtons)
        if (letter->isEnabled())
            letter->click();
    form.cbPage->setEditText(QStringLiteral("0"));
    form.btnGo->click();
    for (QComboBox* box : {form.cbFather, form.cbMother, form.cbPOB, form.cbRes})
        box->setCurrentIndex(box->count() / 2);
    for (QPushButton* button : {form.btnGo, form.btnFather, form.btnMother, form.btnFindPOB, form.btnFindRes,
                                form.btnBirthDate, form.btnBirthDate, form.btnNewSearch})
        button->click();
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QTemporaryDir printed;
    birth::testing::ScriptedDialogs dialogs;
    dialogs.printAnswers = {printed.filePath(QStringLiteral("record.pdf")),
                            printed.filePath(QStringLiteral("list.pdf"))};

    birth::TForm1 form(dialogs);
    if (!form.booksLoaded())
        return 1;
    form.show();
    QApplication::processEvents();

    walkRecords(form);
    sortOnEveryTab(form);
    searchEveryWay(form);
    form.btnAddToPLClick();
    form.btnPrintClick();
    form.btnPrintPLClick();
    form.mnuCopy2CBClick();
    form.mnuAboutClick();
    form.close();
    QApplication::processEvents();
    return 0;
}
