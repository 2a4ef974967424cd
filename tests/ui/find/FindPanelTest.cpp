// The find panel driven through the main window: the menu entries and their keys,
// typing a name, showing a match, the keys while the panel has the focus, closing,
// and the births to the same parents following the record shown.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/records/Records.h"
#include "shared/files/UserSettings.h"
#include "shared/text/RecordText.h"
#include "ui/find/FindPanel.h"
#include "ui/find/FoundRecordsModel.h"

namespace birth::testing {
namespace {

// The panel's controls, looked up by name like the window's own.
struct PanelControls {
    explicit PanelControls(const QWidget& window)
        : findNameAction(window.findChild<QAction*>(QStringLiteral("findNameAction"))),
          otherBirthsAction(window.findChild<QAction*>(QStringLiteral("otherBirthsAction"))),
          panel(window.findChild<FindPanel*>(QStringLiteral("findPanel"))),
          nameEdit(window.findChild<QLineEdit*>(QStringLiteral("findNameEdit"))),
          soundsLikeBox(window.findChild<QCheckBox*>(QStringLiteral("soundsLikeBox"))),
          otherBirthsButton(window.findChild<QToolButton*>(QStringLiteral("otherBirthsButton"))),
          heading(window.findChild<QLabel*>(QStringLiteral("findHeading"))),
          list(window.findChild<QTreeView*>(QStringLiteral("foundRecordsView")))
    {
    }

    bool complete() const
    {
        return findNameAction && otherBirthsAction && panel && nameEdit && soundsLikeBox &&
               otherBirthsButton && heading && list;
    }

    // The Name column, top to bottom.
    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            shown << list->model()->index(row, 0).data().toString();
        return shown;
    }

    const BirthRecord* recordAt(int row) const
    {
        return static_cast<const FoundRecordsModel*>(list->model())->recordAt(row);
    }

    QAction* findNameAction;
    QAction* otherBirthsAction;
    FindPanel* panel;
    QLineEdit* nameEdit;
    QCheckBox* soundsLikeBox;
    QToolButton* otherBirthsButton;
    QLabel* heading;
    QTreeView* list;
};

QString lastNameShown(const MainWindow& window)
{
    return controlsOf(window).lastNameValue->text();
}

const BirthRecord& recordShown(const MainWindow& window)
{
    return window.session().records().at(static_cast<std::uint32_t>(window.session().position()));
}

// Whether `window` becomes the active window.
bool becomesActive(const QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void activate(QWidget& window)
{
    window.activateWindow();
    ASSERT_TRUE(becomesActive(&window));
}

TEST(FindPanel, EditMenuOffersTheFindsWithTheirKeys)
{
    WindowFixture fixture;
    const PanelControls find(fixture.window());
    ASSERT_TRUE(find.complete());
    const QList<QAction*> entries = fixture.controls().editMenu->actions();
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ(entries[0], fixture.controls().copyAction);
    EXPECT_EQ(entries[1]->objectName(), QStringLiteral("copyCitationAction"));
    EXPECT_TRUE(entries[2]->isSeparator());
    EXPECT_EQ(entries[3], find.findNameAction);
    EXPECT_EQ(find.findNameAction->text(), QStringLiteral("Find Name…"));
    EXPECT_EQ(find.findNameAction->shortcut(), QKeySequence(QKeySequence::Find));
    EXPECT_EQ(entries[4], find.otherBirthsAction);
    EXPECT_EQ(find.otherBirthsAction->text(), QStringLiteral("Other Births to These Parents"));
    EXPECT_EQ(find.otherBirthsAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    EXPECT_FALSE(find.panel->isVisible());
}

// Ctrl+F, typing, Enter, the record shown in the current order, the keys inside the
// panel, Escape and the focus back in the window.
TEST(FindPanel, TypingFindsNamesAndEnterShowsTheChosenRecord)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = fixture.controls();
    const PanelControls find(window);
    ASSERT_TRUE(find.complete());
    // Shown records are found at their place in the current order, whichever tab sorts.
    ui.sortTabs->setCurrentWidget(ui.birthDateTab);
    ASSERT_NO_FATAL_FAILURE(activate(window));
    ui.monthBox->setFocus();
    QTest::keyClick(ui.monthBox->lineEdit(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(find.panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), find.nameEdit);
    EXPECT_FALSE(find.nameEdit->placeholderText().isEmpty());
    EXPECT_FALSE(find.nameEdit->accessibleName().isEmpty());
    EXPECT_FALSE(find.list->accessibleName().isEmpty());

    QTest::keyClicks(find.nameEdit, QStringLiteral("s"));
    QStringList smiths = find.names();
    smiths.sort(); // equal names, in the order the name sort left them
    EXPECT_EQ(smiths, (QStringList{QStringLiteral("Smith, John"), QStringLiteral("smith, john")}));
    EXPECT_EQ(find.heading->text(), QStringLiteral("2 records"));
    QTest::keyClicks(find.nameEdit, QStringLiteral("mith, JO"));
    EXPECT_EQ(find.names().size(), 2) << "the list follows every key";
    QTest::keyClicks(find.nameEdit, QStringLiteral("x"));
    EXPECT_TRUE(find.names().isEmpty());
    EXPECT_EQ(find.heading->text(), QStringLiteral("0 records"));
    QTest::keyClick(find.nameEdit, Qt::Key_Backspace);
    QTest::keyClick(find.nameEdit, Qt::Key_Backspace);
    QTest::keyClick(find.nameEdit, Qt::Key_Backspace);
    EXPECT_EQ(find.nameEdit->text(), QStringLiteral("smith, "));

    // The navigation keys stay in the text field.
    window.showRecordAt(4);
    QTest::keyClick(find.nameEdit, Qt::Key_Home);
    QTest::keyClick(find.nameEdit, Qt::Key_Right);
    QTest::keyClick(find.nameEdit, Qt::Key_End);
    QTest::keyClick(find.nameEdit, Qt::Key_Left);
    EXPECT_EQ(find.nameEdit->cursorPosition(), find.nameEdit->text().size() - 1);
    EXPECT_EQ(window.session().position(), 4) << "no key reached the record navigation";

    // Records are shown at their place in the current order: the birth-date order.
    QTest::keyClick(find.nameEdit, Qt::Key_Return);
    EXPECT_EQ(&recordShown(window), find.recordAt(0)) << "Enter shows the first match";
    EXPECT_EQ(lastNameShown(window),
              fromRecordText(find.recordAt(0)->lastName(), find.recordAt(0)->encoding()));
    EXPECT_EQ(QApplication::focusWidget(), find.nameEdit);

    QTest::keyClick(find.nameEdit, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), find.list) << "Down moves into the list";
    const QSignalSpy chosen(find.panel, &FindPanel::recordChosen);
    QTest::keyClick(find.list, Qt::Key_Down);
    EXPECT_EQ(find.list->currentIndex().row(), 1);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].value<const BirthRecord*>(), find.recordAt(1));
    EXPECT_EQ(&recordShown(window), find.recordAt(1)) << "the record shown follows the row selected";
    QTest::keyClick(find.list, Qt::Key_Return);
    EXPECT_EQ(&recordShown(window), find.recordAt(1));
    EXPECT_EQ(lastNameShown(window),
              fromRecordText(find.recordAt(1)->lastName(), find.recordAt(1)->encoding()));
    EXPECT_EQ(ui.sortTabs->currentWidget(), ui.birthDateTab);
    QTest::keyClick(find.list, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), find.nameEdit) << "Ctrl+F works in the panel too";
    EXPECT_EQ(find.nameEdit->selectedText(), QStringLiteral("smith, "));
    QTest::keyClick(find.nameEdit, Qt::Key_Down);

    QTest::keyClick(find.list, Qt::Key_Escape);
    EXPECT_FALSE(find.panel->isVisible());
    ASSERT_TRUE(becomesActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), ui.monthBox);
    EXPECT_EQ(&recordShown(window), find.recordAt(1));

    find.findNameAction->trigger();
    ASSERT_TRUE(find.panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), find.nameEdit);
}

TEST(FindPanel, ListShowsNameDateOfBirthParentsAndPlaceInTheBook)
{
    WindowFixture fixture;
    const PanelControls find(fixture.window());
    ASSERT_TRUE(find.complete());
    find.findNameAction->trigger();
    const auto row = [&find](const char* typed) {
        find.nameEdit->setText(QString::fromLatin1(typed));
        QStringList texts;
        for (int column = 0; column < find.list->model()->columnCount(); ++column)
            texts << find.list->model()->index(0, column).data().toString();
        return texts.join(QLatin1Char('|'));
    };
    EXPECT_EQ(row("olsen"),
              QStringLiteral("Olsen, Bj\u00F6rn|December 31 1899|Olsen, Lars|Olsen, Kari|2/010/1"));
    EXPECT_EQ(row("brown"), QStringLiteral("Brown, <b>x</b> & Co|n/a||Brown, Ann|1/002/1"));
    EXPECT_EQ(find.list->accessibleDescription(), QStringLiteral("1 record"));
}

// A book in UTF-8 is listed and headed in its own characters, like one in Windows-1252.
TEST(FindPanel, ABookInUtf8IsListedInItsOwnCharacters)
{
    // "Núñez", "Zoë", "José", "López", each accented letter in two bytes.
    WindowFixture fixture(QByteArrayLiteral("001,1,N\xC3\xBA\xC3\xB1"
                                            "ez,Zo\xC3\xAB,F,W,\"Jos\xC3\xA9 N\xC3\xBA\xC3\xB1"
                                            "ez\",\"Ana L\xC3\xB3"
                                            "pez\",Hill,\"\",May,1,1880,Hill,\"\",\"\"\n"),
                          std::nullopt);
    const PanelControls find(fixture.window());
    ASSERT_TRUE(find.complete());
    find.otherBirthsAction->trigger();
    EXPECT_EQ(find.heading->text(),
              QStringLiteral("Births to N\u00FA\u00F1ez, Jos\u00E9 and L\u00F3pez, Ana: 1"));
    QStringList texts;
    for (int column = 0; column < find.list->model()->columnCount(); ++column)
        texts << find.list->model()->index(0, column).data().toString();
    EXPECT_EQ(
        texts.join(QLatin1Char('|')),
        QStringLiteral(
            "N\u00FA\u00F1ez, Zo\u00EB|May 01 1880|N\u00FA\u00F1ez, Jos\u00E9|L\u00F3pez, Ana|1/001/1"));
}

// Typed letters reach the find whole, beyond Windows-1252 too, and meet a UTF-8
// book's names in the same form.
TEST(FindPanel, TypedLettersMeetAUtf8BooksNames)
{
    // "Żukowski, Jan" and "Dvořák, Emil".
    WindowFixture fixture(
        QByteArrayLiteral("001,1,\xC5\xBBukowski,Jan,M,W,---,---,Hill,\"\",May,1,1880,Hill,\"\",\"\"\n"
                          "001,2,Dvo\xC5\x99\xC3\xA1k,Emil,M,W,---,---,Hill,\"\",May,2,1880,Hill,"
                          "\"\",\"\"\n"),
        std::nullopt);
    const PanelControls find(fixture.window());
    ASSERT_TRUE(find.complete());
    find.findNameAction->trigger();
    const QString zukowski = QStringLiteral("\u017Bukowski, Jan");
    const QString dvorak = QStringLiteral("Dvo\u0159\u00E1k, Emil");
    const struct {
        QString typed;
        bool soundsLike;
        QString found;
    } finds[] = {
        {QStringLiteral("zukowski"), false, zukowski},
        {QStringLiteral("\u017Bukowski"), false, zukowski},
        {QStringLiteral("\u017Bukowski"), true, zukowski},
        {QStringLiteral("Dvo\u0159\u00E1k"), false, dvorak},
        {QStringLiteral("dvorak"), true, dvorak},
    };
    for (const auto& typed : finds) {
        find.soundsLikeBox->setChecked(typed.soundsLike);
        find.nameEdit->setText(typed.typed);
        EXPECT_EQ(find.names(), QStringList{typed.found})
            << typed.typed.toStdString() << " " << typed.soundsLike;
    }
}

// Three children of one couple, one child of unknown parents and one of an unknown father.
QByteArray familyBook()
{
    return QByteArrayLiteral(
        "001,1,Abbott,Anna,F,W,\"Moses Abbott\",\"Cora Richards "
        "Abbott\",Hill,Farmer,Nov,21,1875,Hill,\"\",\"\"\n"
        "001,2,Abbott,Emma,F,W,\"Moses Abbott\",\"Cora Richards "
        "Abbott\",Hill,Farmer,Oct,15,1879,Hill,\"\",\"\"\n"
        "001,3,Abbott,Sophia,F,W,\"MOSES ABBOTT\",\"Cora Richards Abbott\",Hill,Farmer,Apr,21,1878,Hill,\"\","
        "\"\"\n"
        "001,4,Baker,Tom,M,W,---,\"\",Hill,\"\",May,1,1880,Hill,\"\",\"\"\n"
        "001,5,Carter,Ann,F,W,---,\"Mary Carter\",Hill,\"\",June,2,1881,Hill,\"\",\"\"\n");
}

// The panel's lists point at records: another folder opened starts the panel over,
// as a fresh start there would show it, and its finds are in the new records.
TEST(FindPanel, AnotherFolderOpenedStartsThePanelOver)
{
    WindowFixture fixture(familyBook(), std::nullopt);
    MainWindow& window = fixture.window();
    const PanelControls find(window);
    ASSERT_TRUE(find.complete());
    const BookFolder second(QByteArrayLiteral(
        "001,1,Abbott,Zoe,F,W,\"Moses Abbott\",\"Cora Richards Abbott\",Hill,\"\",May,1,1880,Hill,\"\",\"\"\n"
        "001,2,Dale,Ray,M,W,\"Moses Abbott\",\"Cora Richards "
        "Abbott\",Hill,\"\",May,2,1881,Hill,\"\",\"\"\n"));
    const auto openSecond = [&] {
        fixture.dialogs.folderAnswers = {second.path()};
        window.findChild<QAction*>(QStringLiteral("openFolderAction"))->trigger();
        ASSERT_EQ(window.folder(), second.path());
    };

    find.otherBirthsAction->trigger();
    ASSERT_EQ(find.names().size(), 3);
    ASSERT_NO_FATAL_FAILURE(openSecond());
    EXPECT_FALSE(find.panel->isVisible());
    EXPECT_EQ(find.names(), QStringList()) << "the births listed were of the records gone";
    find.otherBirthsAction->trigger();
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Abbott, Zoe"), QStringLiteral("Dale, Ray")}));
    EXPECT_EQ(find.nameEdit->placeholderText(),
              QStringLiteral("Last name, then first names, such as: abbott zo"))
        << "the hint names a name of the register open";
    EXPECT_EQ(controlNamed<QLineEdit>(window, "placeEdit")->placeholderText(),
              QStringLiteral("Birth place or residence, such as: hill"));

    QTest::keyClicks(find.nameEdit, QStringLiteral("abb"));
    ASSERT_EQ(find.names(), QStringList{QStringLiteral("Abbott, Zoe")});
    find.soundsLikeBox->setChecked(true);
    ASSERT_NO_FATAL_FAILURE(openSecond());
    EXPECT_FALSE(find.panel->isVisible());
    EXPECT_TRUE(find.nameEdit->text().isEmpty());
    EXPECT_FALSE(find.soundsLikeBox->isChecked());
    EXPECT_EQ(find.names(), QStringList());
    find.findNameAction->trigger();
    QTest::keyClicks(find.nameEdit, QStringLiteral("d"));
    ASSERT_EQ(find.names(), QStringList{QStringLiteral("Dale, Ray")});
    EXPECT_EQ(find.recordAt(0), window.session().records().ref(1)) << "a record of the folder now open";
}

// Two couples of one name, sixty years apart: the shown record's own family first,
// then the other's, greyed below it whichever column sorts the list.
TEST(FindPanel, BirthsToAnotherCoupleOfTheSameNamesComeBelowTheFamilyGreyed)
{
    WindowFixture fixture(
        QByteArrayLiteral(
            "001,1,Reed,Amos,M,W,\"John Reed\",\"Mary Reed\",Hill,\"\",May,1,1800,Hill,\"\",\"\"\n"
            "001,2,Reed,Zoe,F,W,\"John Reed\",\"Mary Reed\",Hill,\"\",May,1,1802,Hill,\"\",\"\"\n"
            "001,3,Reed,Bea,F,W,\"John Reed\",\"Mary Reed\",Hill,\"\",May,1,1860,Hill,\"\",\"\"\n"
            "001,4,Reed,Cal,M,W,\"John Reed\",\"Mary Reed\",Hill,\"\",May,1,1862,Hill,\"\",\"\"\n"),
        std::nullopt);
    MainWindow& window = fixture.window();
    const PanelControls find(window);
    ASSERT_TRUE(find.complete());
    window.showRecordAt(1); // Reed, Bea of 1860, in name order
    ASSERT_EQ(fixture.controls().firstNameValue->text(), QStringLiteral("Bea"));
    find.otherBirthsAction->trigger();
    EXPECT_EQ(find.heading->text(),
              QStringLiteral("Births to Reed, John and Reed, Mary: 2; below them in grey, 2 "
                             "to other couples of the same names"));
    const auto greyed = [&find](int row) {
        return find.list->model()->index(row, 0).data(Qt::ForegroundRole).isValid();
    };
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Reed, Bea"), QStringLiteral("Reed, Cal"),
                                         QStringLiteral("Reed, Amos"), QStringLiteral("Reed, Zoe")}));
    EXPECT_EQ((std::vector<bool>{greyed(0), greyed(1), greyed(2), greyed(3)}),
              (std::vector<bool>{false, false, true, true}));
    find.list->header()->setSortIndicator(FoundRecordsModel::NameColumn, Qt::DescendingOrder);
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Reed, Cal"), QStringLiteral("Reed, Bea"),
                                         QStringLiteral("Reed, Zoe"), QStringLiteral("Reed, Amos")}));
    EXPECT_EQ((std::vector<bool>{greyed(0), greyed(1), greyed(2), greyed(3)}),
              (std::vector<bool>{false, false, true, true}));
    EXPECT_EQ(find.list->model()->index(2, 0).data(Qt::AccessibleDescriptionRole).toString(),
              QStringLiteral("parents of the same names, another couple"));
}

TEST(FindPanel, BirthsToTheSameParentsFollowTheRecordShown)
{
    WindowFixture fixture(familyBook(), std::nullopt);
    MainWindow& window = fixture.window();
    const WindowControls& ui = fixture.controls();
    const PanelControls find(window);
    ASSERT_TRUE(find.complete());
    ASSERT_NO_FATAL_FAILURE(activate(window));
    ASSERT_EQ(lastNameShown(window), QStringLiteral("Abbott"));

    QTest::keyClick(ui.sortTabs, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(find.panel->isVisible());
    EXPECT_EQ(find.heading->text(), QStringLiteral("Births to Abbott, Moses and Abbott, Cora Richards: 3"));
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Abbott, Anna"), QStringLiteral("Abbott, Sophia"),
                                         QStringLiteral("Abbott, Emma")}));
    EXPECT_EQ(find.list->currentIndex().row(), 0) << "the record shown is marked";
    EXPECT_TRUE(find.list->currentIndex().data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(QApplication::focusWidget(), find.list);

    // Down in the list shows the next birth; the list stays as it is, that birth marked.
    const QStringList births = find.names();
    QTest::keyClick(find.list, Qt::Key_Down);
    EXPECT_EQ(&recordShown(window), find.recordAt(1));
    EXPECT_EQ(find.names(), births);
    EXPECT_EQ(find.list->currentIndex().row(), 1);
    EXPECT_TRUE(find.list->currentIndex().data(Qt::FontRole).value<QFont>().bold());
    QTest::keyClick(find.list, Qt::Key_Up);
    ASSERT_EQ(&recordShown(window), find.recordAt(0));

    ui.nextButton->click();
    EXPECT_EQ(find.names().size(), 3);
    EXPECT_EQ(find.list->currentIndex().data().toString(), QStringLiteral("Abbott, Emma"));
    EXPECT_TRUE(find.list->currentIndex().data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(find.list->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());

    ui.lastButton->click();
    ui.previousButton->click();
    ASSERT_EQ(lastNameShown(window), QStringLiteral("Baker"));
    EXPECT_FALSE(find.otherBirthsAction->isEnabled()) << "both parents unknown";
    EXPECT_FALSE(find.otherBirthsButton->isEnabled());
    EXPECT_TRUE(find.names().isEmpty());
    EXPECT_EQ(find.heading->text(), QStringLiteral("Both parents of the record shown are unknown."));

    ui.nextButton->click();
    EXPECT_TRUE(find.otherBirthsAction->isEnabled());
    EXPECT_EQ(find.heading->text(), QStringLiteral("Births to an unknown father and Carter, Mary: 1"));

    // A name typed replaces the births, which then no longer follow.
    QTest::keyClicks(find.nameEdit, QStringLiteral("ab"));
    EXPECT_EQ(find.heading->text(), QStringLiteral("3 records"));
    ui.firstButton->click();
    EXPECT_EQ(find.heading->text(), QStringLiteral("3 records"));
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Abbott, Anna"), QStringLiteral("Abbott, Emma"),
                                         QStringLiteral("Abbott, Sophia")}))
        << "names in name order";
}

// The fields beyond the name: hidden behind More, which the panel remembers; they
// combine with the name, which may then be empty, and count only while shown.
TEST(FindPanel, MoreFieldsNarrowTheFindAndAreRemembered)
{
    {
        WindowFixture fixture;
        const PanelControls find(fixture.window());
        ASSERT_TRUE(find.complete());
        auto* more = fixture.window().findChild<QToolButton*>(QStringLiteral("moreButton"));
        auto* bornFrom = fixture.window().findChild<QLineEdit*>(QStringLiteral("bornFromEdit"));
        auto* bornTo = fixture.window().findChild<QLineEdit*>(QStringLiteral("bornToEdit"));
        auto* place = fixture.window().findChild<QLineEdit*>(QStringLiteral("placeEdit"));
        auto* parent = fixture.window().findChild<QLineEdit*>(QStringLiteral("parentEdit"));
        auto* variants = fixture.window().findChild<QCheckBox*>(QStringLiteral("variantsBox"));
        ASSERT_TRUE(more && bornFrom && bornTo && place && parent && variants);
        find.findNameAction->trigger();
        EXPECT_FALSE(place->isVisible()) << "the simple panel stays as it was";

        QTest::mouseClick(more, Qt::LeftButton);
        ASSERT_TRUE(place->isVisible());
        QTest::keyClicks(place, QStringLiteral("mill"));
        EXPECT_EQ(find.heading->text(), QStringLiteral("3 records")) << "no name needed";
        QTest::keyClicks(bornFrom, QStringLiteral("1890"));
        QTest::keyClicks(bornTo, QStringLiteral("1895"));
        EXPECT_EQ(find.names(), QStringList{QStringLiteral("Zeller, Emma")});
        bornFrom->clear();
        bornTo->clear();
        QTest::keyClicks(parent, QStringLiteral("smith henry"));
        EXPECT_EQ(find.names().size(), 2);
        QTest::keyClicks(find.nameEdit, QStringLiteral("smith jack"));
        EXPECT_TRUE(find.names().isEmpty());
        QTest::keyClick(variants, Qt::Key_Space);
        ASSERT_TRUE(variants->isChecked());
        EXPECT_EQ(find.names().size(), 2) << "Jack is a form of John";

        QTest::mouseClick(more, Qt::LeftButton);
        EXPECT_FALSE(place->isVisible());
        EXPECT_TRUE(find.names().isEmpty()) << "hidden fields do not count";
        QTest::mouseClick(more, Qt::LeftButton);
    }
    WindowFixture later;
    auto* more = later.window().findChild<QToolButton*>(QStringLiteral("moreButton"));
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(more->isChecked()) << "More is remembered";
    more->setChecked(false);
}

// A register too large for the window to wait for its indexes: the families' book
// many times over, each copy on a page of its own.
QByteArray largeFamilyBook()
{
    QByteArray book;
    const QByteArray family = familyBook();
    for (int page = 1; page <= 2000; ++page)
        book += QByteArray(family).replace("001,",
                                           QByteArray(QByteArray::number(page).rightJustified(3, '0') + ','));
    return book;
}

// A find that comes before its index is built is answered once it is, the window
// drawing meanwhile; only the last text typed is answered, and the births likewise.
TEST(FindPanel, ALargeRegistersFindsAreAnsweredOnceTheirIndexesAreBuilt)
{
    WindowFixture fixture(largeFamilyBook(), std::nullopt);
    MainWindow& window = fixture.window();
    const PanelControls find(window);
    ASSERT_TRUE(find.complete());
    ASSERT_GT(window.session().records().count(), 8192u);

    find.findNameAction->trigger();
    find.nameEdit->setText(QStringLiteral("abbott"));
    find.nameEdit->setText(QStringLiteral("carter"));
    // However slow the machine: the wait ends as soon as the answer is there.
    constexpr int kBuildsAtMost = 120000;
    EXPECT_TRUE(QTest::qWaitFor([&] { return find.heading->text() == QStringLiteral("2,000 records"); },
                                kBuildsAtMost));
    EXPECT_EQ(find.names().first(), QStringLiteral("Carter, Ann"));
    EXPECT_FALSE(QTest::qWaitFor([&] { return find.names().first() != QStringLiteral("Carter, Ann"); }, 100))
        << "the name typed first is not answered after the last";

    find.otherBirthsAction->trigger();
    if (find.heading->text() == QStringLiteral("The register's families are being prepared…")) {
        EXPECT_TRUE(find.names().isEmpty()) << "no row of the names found stays to be chosen meanwhile";
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return find.heading->text() ==
                   QStringLiteral("Births to Abbott, Moses and Abbott, Cora Richards: 6,000");
        },
        kBuildsAtMost))
        << find.heading->text().toStdString();
}

// Three households whose long names are what the panel's columns must show whole.
QByteArray longNamesBook()
{
    return QByteArrayLiteral(
        "001,3,Richardson-Whitfield,\"Mary Elizabeth Josephine\",F,W,\"William Henry Richardson-Whitfield\","
        "\"Margaret Anne Richardson-Whitfield\",Hill,\"\",May,1,1880,Hill,\"\",\"\"\n"
        "001,1,Abbott,Anna,F,W,\"Moses Zane\",\"Cora Carter\",Hill,\"\",Nov,21,1875,Hill,\"\",\"\"\n"
        "001,2,Abbott,Emma,F,W,\"John Baker\",\"Ruth Adams\",Hill,\"\",Oct,15,1879,Hill,\"\",\"\"\n");
}

void clickHeading(const PanelControls& find, int column)
{
    QHeaderView* header = find.list->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                             header->height() / 2));
}

// Name order first; a click on a heading sorts by that column, a second click the
// other way; the list keeps its order while the user types.
TEST(FindPanel, AClickOnAColumnHeadingSortsTheList)
{
    WindowFixture fixture(longNamesBook(), std::nullopt);
    const PanelControls find(fixture.window());
    ASSERT_TRUE(find.complete());
    find.findNameAction->trigger();
    find.panel->resize(1600, find.panel->height()); // every heading in view
    QTest::keyClicks(find.nameEdit, QStringLiteral("a"));
    ASSERT_EQ(find.names(), (QStringList{QStringLiteral("Abbott, Anna"), QStringLiteral("Abbott, Emma")}));
    EXPECT_EQ(find.list->header()->sortIndicatorSection(), FoundRecordsModel::NameColumn);

    clickHeading(find, FoundRecordsModel::NameColumn);
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Abbott, Emma"), QStringLiteral("Abbott, Anna")}))
        << "a second click on Name reverses the name order";
    clickHeading(find, FoundRecordsModel::FatherColumn);
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Abbott, Emma"), QStringLiteral("Abbott, Anna")}))
        << "Baker before Zane";
    clickHeading(find, FoundRecordsModel::MotherColumn);
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Abbott, Emma"), QStringLiteral("Abbott, Anna")}))
        << "Adams before Carter";
    clickHeading(find, FoundRecordsModel::MotherColumn);
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Abbott, Anna"), QStringLiteral("Abbott, Emma")}));

    clickHeading(find, FoundRecordsModel::FatherColumn);
    QTest::keyClick(find.nameEdit, Qt::Key_Backspace);
    QTest::keyClicks(find.nameEdit, QStringLiteral("abbott"));
    EXPECT_EQ(find.names(), (QStringList{QStringLiteral("Abbott, Emma"), QStringLiteral("Abbott, Anna")}))
        << "a new list comes in the order chosen";
    EXPECT_EQ(find.list->header()->sortIndicatorOrder(), Qt::AscendingOrder);

    find.otherBirthsAction->trigger();
    EXPECT_EQ(find.list->header()->sortIndicatorSection(), FoundRecordsModel::BirthDateColumn)
        << "the births come in birth-date order";
    EXPECT_EQ(find.nameEdit->text(), QString()) << "no search of a name stands above the births";
    EXPECT_EQ(find.panel->windowTitle(), QStringLiteral("Other Births to These Parents"));
}

// At the panel's first size, every column shows its texts whole.
TEST(FindPanel, ColumnsAreAsWideAsTheirTexts)
{
    userSettings()->remove(QStringLiteral("findPanel"));
    WindowFixture fixture(longNamesBook(), std::nullopt);
    const PanelControls find(fixture.window());
    ASSERT_TRUE(find.complete());
    find.findNameAction->trigger();
    QTest::keyClicks(find.nameEdit, QStringLiteral("r"));
    ASSERT_EQ(find.names().size(), 1);
    QFont bold = find.list->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    for (int column = 0; column < FoundRecordsModel::ColumnCount; ++column) {
        const QString text = find.list->model()->index(0, column).data().toString();
        EXPECT_GT(find.list->columnWidth(column), metrics.horizontalAdvance(text)) << text.toStdString();
    }
}

QRect placeIn(const QWidget& window, const QWidget* control)
{
    return QRect(control->mapTo(&window, QPoint(0, 0)), control->size());
}

// Opened, the panel docks at the right and widens the window, beside the record and
// never over it, with its list in view under the fields of More; closed, it gives
// the window its width back.
TEST(FindPanel, DocksBesideTheRecordWideningTheWindow)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const PanelControls find(window);
    ASSERT_TRUE(find.complete());
    auto* more = window.findChild<QToolButton*>(QStringLiteral("moreButton"));
    ASSERT_NE(more, nullptr);
    const QSize alone = window.size();
    const QRect record = placeIn(window, fixture.controls().recordPanel);

    find.findNameAction->trigger();
    EXPECT_EQ(window.dockWidgetArea(find.panel), Qt::RightDockWidgetArea);
    EXPECT_FALSE(find.panel->isFloating());
    EXPECT_GT(window.width(), alone.width());
    EXPECT_FALSE(placeIn(window, find.panel).intersects(placeIn(window, fixture.controls().recordPanel)));
    EXPECT_GE(fixture.controls().recordPanel->width(), record.width()) << "the record keeps its room";
    more->setChecked(true);
    QTest::keyClicks(find.nameEdit, QStringLiteral("s"));
    ASSERT_GT(find.names().size(), 0);
    EXPECT_GE(find.list->viewport()->height(), 8 * find.list->sizeHintForRow(0))
        << "More open, the list in view";
    more->setChecked(false);

    QTest::keyClick(find.nameEdit, Qt::Key_Escape);
    EXPECT_FALSE(find.panel->isVisible());
    EXPECT_EQ(window.size(), alone);
}

// The fields' clear buttons are named for a screen reader after their field, and the
// label of the years takes the focus to the first with its mnemonic.
TEST(FindPanel, ClearButtonsAreNamedAndBornFromHasAWorkingMnemonic)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const struct {
        const char* field;
        const char* clearButton;
    } fields[] = {
        {"findNameEdit", "Clear Name to find"}, {"bornFromEdit", "Clear Born from year"},
        {"bornToEdit", "Clear Born to year"},   {"placeEdit", "Clear Place to find"},
        {"parentEdit", "Clear Parent to find"},
    };
    for (const auto& row : fields) {
        const auto* edit = controlNamed<QLineEdit>(window, row.field);
        ASSERT_NE(edit, nullptr);
        const QList<QToolButton*> buttons = edit->findChildren<QToolButton*>();
        ASSERT_EQ(buttons.size(), 1) << row.field;
        EXPECT_EQ(buttons[0]->accessibleName(), QString::fromUtf8(row.clearButton));
    }

    const auto* bornFromLabel = controlNamed<QLabel>(window, "bornFromLabel");
    auto* bornFrom = controlNamed<QLineEdit>(window, "bornFromEdit");
    ASSERT_TRUE(bornFromLabel && bornFrom);
    EXPECT_EQ(bornFromLabel->text(), QStringLiteral("&Born from:"));
    EXPECT_EQ(bornFromLabel->buddy(), bornFrom);
    const PanelControls find(window);
    ASSERT_NO_FATAL_FAILURE(activate(window));
    find.findNameAction->trigger();
    auto* more = window.findChild<QToolButton*>(QStringLiteral("moreButton"));
    more->setChecked(true);
    QTest::keyClick(find.nameEdit, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), bornFrom);
    EXPECT_EQ(find.nameEdit->text(), QString()) << "Alt+B types no b";
    more->setChecked(false);
}

// The panel's dock side and its column widths come back in the next run.
TEST(FindPanel, KeepsItsPlaceAndColumnWidthsBetweenRuns)
{
    userSettings()->remove(QStringLiteral("findPanel"));
    int fatherWidth = 0;
    {
        WindowFixture fixture(longNamesBook(), std::nullopt);
        const PanelControls find(fixture.window());
        ASSERT_TRUE(find.complete());
        find.findNameAction->trigger();
        fixture.window().addDockWidget(Qt::LeftDockWidgetArea, find.panel);
        find.list->header()->resizeSection(FoundRecordsModel::FatherColumn, 123);
        fatherWidth = find.list->columnWidth(FoundRecordsModel::FatherColumn);
        fixture.window().close();
    }
    WindowFixture fixture(longNamesBook(), std::nullopt);
    const PanelControls find(fixture.window());
    ASSERT_TRUE(find.complete());
    EXPECT_FALSE(find.panel->isVisible()) << "the panel opens when asked, as at every start";
    EXPECT_EQ(find.list->columnWidth(FoundRecordsModel::FatherColumn), fatherWidth);
    find.findNameAction->trigger();
    EXPECT_EQ(fixture.window().dockWidgetArea(find.panel), Qt::LeftDockWidgetArea);
    QTest::keyClicks(find.nameEdit, QStringLiteral("r"));
    EXPECT_EQ(find.list->columnWidth(FoundRecordsModel::FatherColumn), fatherWidth)
        << "a width the user chose stays, long names or not";
    fixture.window().addDockWidget(Qt::RightDockWidgetArea, find.panel);
}

} // namespace
} // namespace birth::testing
