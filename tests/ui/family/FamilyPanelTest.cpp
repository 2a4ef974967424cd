// The family panel on a small register whose families and links are worked out as
// the program does: what its outline lists for a child, a parent and a record
// without parents, which entries a click shows, and its words while the families
// are prepared; then through the main window: Edit > Family and its key, the panel
// following the record shown and the folder open, a click through to a record, the
// chart printed, and the window's size given back as the panel closes.

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "QtPrinters.h"
#include "RecordMaking.h"
#include "ScriptedDialogs.h"
#include "WindowFixture.h"
#include "core/family/Ancestors.h"
#include "core/family/Generations.h"
#include "shared/text/DisplayText.h"
#include "ui/family/AncestorEntries.h"
#include "ui/family/AncestorsChart.h"
#include "ui/family/FamilyPanel.h"
#include "ui/family/PedigreeView.h"

namespace birth::testing {
namespace {

// One birth record as the tests write it down. Its place in the table below matters: the register
// gives each entry the line number that the expected rows end with, so inserting one in the middle
// shifts the numbers of those after it.
struct Line {
    const char* last;
    const char* first;
    const char* sex;
    // Parents are written surname first, the mother with her maiden name in brackets: "Hale, Eve
    // (Ward)" is how Ann's record names an Eve whose own record stands under Ward. An empty string
    // means that no parent is named.
    const char* father;
    const char* mother;
    // Eight digits, year, month and day: "18500302" is listed as March 02 1850.
    const char* born;
};

// John, son of Adam, and Eve Ward, of whom two records fit, have Cid, Ann and Bob;
// Ann has Dan with Carl Shaw.
const std::vector<Line> kHales = {
    {"Hale", "Adam", "M", "", "", "18200603"},
    {"Hale", "John", "M", "Hale, Adam", "Hale, Mary (Cole)", "18500302"},
    {"Ward", "Eve", "F", "", "", "18600101"},
    {"Ward", "Eve", "F", "", "", "18610101"},
    {"Hale", "Ann", "F", "Hale, John", "Hale, Eve (Ward)", "18850501"},
    {"Hale", "Bob", "M", "Hale, John", "Hale, Eve (Ward)", "18870601"},
    {"Hale", "Cid", "M", "Hale, John", "Hale, Eve (Ward)", "18830101"},
    {"Shaw", "Dan", "M", "Shaw, Carl", "Shaw, Ann (Hale)", "19050101"},
};

// Builds the records and the links between them once, then hands a panel what it shows. The
// records it returns live as long as it does, so a test may compare their addresses with those the
// panel reports.
class HaleRegister {
  public:
    HaleRegister()
    {
        for (std::size_t line = 0; line < kHales.size(); ++line) {
            const Line& hale = kHales[line];
            m_lines.push_back(std::to_string(line + 1));
            testrecords::addRecord(m_records, {{RecordField::Book, "1"},
                                               {RecordField::Page, "001"},
                                               {RecordField::Line, m_lines.back()},
                                               {RecordField::LastName, hale.last},
                                               {RecordField::FirstName, hale.first},
                                               {RecordField::Sex, hale.sex},
                                               {RecordField::Father, hale.father},
                                               {RecordField::Mother, hale.mother},
                                               {RecordField::BirthDate, hale.born}});
        }
        // The links are worked out from the finished list, so this has to come after the last
        // record is added.
        m_generations = std::make_unique<Generations>(m_records.order(), "en_US");
    }

    // The record of that first name, the first of two alike.
    const BirthRecord& record(std::string_view first) const
    {
        // A plain search in the register's own order, which is why the Eve of 1860 is found for
        // "Eve" if she stands before the one of 1861. An unknown name throws, since there is no
        // record to refer to.
        for (const BirthRecord* record : m_records.order())
            if (record->firstName() == first)
                return *record;
        throw std::invalid_argument(std::string(first));
    }

    // Gathers the four things the panel needs for one record: the record, the family it was born
    // into, the families in which it is a parent, and its ancestors laid out as a pedigree. The
    // first three feed from the same links, so the outline and the chart can be checked against
    // each other.
    void show(FamilyPanel& panel, std::string_view first, const MonthNames& months) const
    {
        const BirthRecord& shown = record(first);
        panel.showFamily(shown, m_generations->familyOf(shown), m_generations->familiesAsParent(shown),
                         pedigreeOf(ancestorsOf(*m_generations, shown), months));
    }

  private:
    // A deque leaves its strings where they are as more are added, so anything that refers to an
    // earlier line number stays valid. It stands first, and the links last, so that the links are
    // destroyed before the records, and the records before these strings.
    std::deque<std::string> m_lines;
    Records m_records;
    std::unique_ptr<Generations> m_generations;
};

// A panel without a main window around it. The order of the members counts: the dialogs and month
// names must exist before the panel that is built with them, and the outline can only be looked up
// once the panel is there.
struct PanelOnScreen {
    ScriptedDialogs dialogs;
    // A fixed locale keeps the expected dates, such as March 02 1850, the same on a machine set to
    // another language.
    const MonthNames months = localeMonthNames(QLocale(QLocale::English, QLocale::UnitedStates));
    FamilyPanel panel{dialogs, months, nullptr};
    HaleRegister hales;
    QTreeWidget* outline = panel.findChild<QTreeWidget*>(QStringLiteral("familyOutline"));

    PanelOnScreen()
    {
        // The panel has to be shown at a real size, because the clicks below are aimed at the
        // places where the rows are laid out.
        panel.resize(600, 700);
        panel.show();
    }

    // Each row's texts, indented by its depth: "  Father: Hale, John | March 02 1850 | 1/001/2".
    QStringList rows() const
    {
        QStringList lines;
        // The function calls itself for the children of a row, so it needs a name it can capture;
        // a row comes before its children, as on the screen.
        std::function<void(QTreeWidgetItem*, int)> add = [&](QTreeWidgetItem* item, int depth) {
            QStringList texts;
            for (int column = 0; column < item->columnCount(); ++column)
                if (!item->text(column).isEmpty())
                    texts << item->text(column);
            lines << QString(depth * 2, QLatin1Char(' ')) + texts.join(QStringLiteral(" | "));
            for (int child = 0; child < item->childCount(); ++child)
                add(item->child(child), depth + 1);
        };
        for (int top = 0; top < outline->topLevelItemCount(); ++top)
            add(outline->topLevelItem(top), 0);
        return lines;
    }

    // Looks at the first column only, at every depth, for the whole text. The name must fit
    // exactly one row: "Ward, Eve" would fail under Ann, where two rows bear it. With no match the
    // expectation names the missing row and the result is null.
    QTreeWidgetItem* rowNamed(const QString& name) const
    {
        const QList<QTreeWidgetItem*> found = outline->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.value(0);
    }

    void click(QTreeWidgetItem* item) const
    {
        // The row's rectangle is measured in the viewport and is empty for a row that can't be
        // seen, so scrolling comes first, and the click goes to the viewport rather than to the
        // tree itself.
        outline->scrollToItem(item);
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, outline->visualItemRect(item).center());
    }
};

// Ann's family has both kinds of parent link. One record fits her father, so his row carries its
// date and place; two fit her mother, so her row gives the number and both are listed beneath.
// Cid, born in 1883, comes before Ann and Bob although his line number is the highest.
TEST(FamilyPanel, ListsParentsWithTheirOwnRecordsBrothersAndSistersInBirthOrderAndChildren)
{
    PanelOnScreen screen;
    screen.hales.show(screen.panel, "Ann", screen.months);
    EXPECT_EQ(screen.rows(), (QStringList{
                                 QStringLiteral("Parents"),
                                 QStringLiteral("  Father: Hale, John | March 02 1850 | 1/001/2"),
                                 QStringLiteral("  Mother: Hale, Eve (Ward) | 2 possible birth records"),
                                 QStringLiteral("    Ward, Eve | January 01 1860 | 1/001/3"),
                                 QStringLiteral("    Ward, Eve | January 01 1861 | 1/001/4"),
                                 QStringLiteral("Brothers and sisters"),
                                 QStringLiteral("  Hale, Cid | January 01 1883 | 1/001/7"),
                                 QStringLiteral("  Hale, Ann | May 01 1885 | 1/001/5"),
                                 QStringLiteral("  Hale, Bob | June 01 1887 | 1/001/6"),
                                 QStringLiteral("Children with Shaw, Carl"),
                                 QStringLiteral("  Shaw, Dan | January 01 1905 | 1/001/8"),
                             }));
    // The record shown is listed among its own brothers and sisters, and bold type is what sets it
    // apart.
    EXPECT_TRUE(screen.rowNamed(QStringLiteral("Hale, Ann"))->font(0).bold()) << "the record shown";
    EXPECT_FALSE(screen.rowNamed(QStringLiteral("Hale, Bob"))->font(0).bold());
    EXPECT_EQ(screen.panel.findChild<QLabel*>(QStringLiteral("familyHeading"))->text(),
              QStringLiteral("Family of Hale, Ann"));
}

// Mary Cole is named by John's record but has none of her own, which must read differently from a
// parent who isn't named at all. Likewise John, whose parents are known, has no brothers or
// sisters in the register, while for Adam they can't be worked out.
TEST(FamilyPanel, SaysWhatItCannotListAndWhoIsNamedWithoutARecord)
{
    PanelOnScreen screen;
    screen.hales.show(screen.panel, "John", screen.months);
    EXPECT_EQ(screen.rows(), (QStringList{
                                 QStringLiteral("Parents"),
                                 QStringLiteral("  Father: Hale, Adam | June 03 1820 | 1/001/1"),
                                 QStringLiteral("  Mother: Hale, Mary (Cole) | no birth record here"),
                                 QStringLiteral("Brothers and sisters"),
                                 QStringLiteral("  None in the register"),
                                 QStringLiteral("Children with Hale, Eve (Ward)"),
                                 QStringLiteral("  Hale, Cid | January 01 1883 | 1/001/7"),
                                 QStringLiteral("  Hale, Ann | May 01 1885 | 1/001/5"),
                                 QStringLiteral("  Hale, Bob | June 01 1887 | 1/001/6"),
                             }));
    // The same panel is used again, so this also checks that John's rows are gone. Adam's wife is
    // known only from what John's record says of his mother.
    screen.hales.show(screen.panel, "Adam", screen.months);
    EXPECT_EQ(screen.rows(), (QStringList{
                                 QStringLiteral("Parents"),
                                 QStringLiteral("  Father: not named"),
                                 QStringLiteral("  Mother: not named"),
                                 QStringLiteral("Brothers and sisters"),
                                 QStringLiteral("  Both parents are unknown."),
                                 QStringLiteral("Children with Hale, Mary (Cole)"),
                                 QStringLiteral("  Hale, John | March 02 1850 | 1/001/2"),
                             }));
}

TEST(FamilyPanel, AClickOnAnEntryWithARecordAsksToShowIt)
{
    PanelOnScreen screen;
    screen.hales.show(screen.panel, "Ann", screen.months);
    QSignalSpy chosen(&screen.panel, &FamilyPanel::recordChosen);
    // The mother's row stands for two possible records, so it can't choose between them; only the
    // two rows beneath it stand for one record each.
    for (const char* note : {"Parents", "Mother: Hale, Eve (Ward)", "Brothers and sisters"})
        screen.click(screen.rowNamed(QString::fromLatin1(note)));
    EXPECT_EQ(chosen.count(), 0) << "a heading or a parent without a record shows nothing";
    screen.click(screen.rowNamed(QStringLiteral("Father: Hale, John")));
    // Nothing in this test answers the signal by showing another family, so the outline still
    // lists Ann's family for the second click.
    screen.click(screen.rowNamed(QStringLiteral("Shaw, Dan")));
    ASSERT_EQ(chosen.count(), 2);
    // Addresses are compared, not names: the signal must carry the register's own record, not a
    // copy.
    EXPECT_EQ(chosen[0].front().value<const BirthRecord*>(), &screen.hales.record("John"));
    EXPECT_EQ(chosen[1].front().value<const BirthRecord*>(), &screen.hales.record("Dan"));
}

// The chart's description has one line for each person, generation by generation, starting with
// the record shown. Eve's line gives the number of records that fit, and the chart goes no further
// on her side; Adam's parents aren't named, so they get no lines.
TEST(FamilyPanel, TheChartDrawsTheAncestorsTheOutlineNames)
{
    PanelOnScreen screen;
    screen.hales.show(screen.panel, "Ann", screen.months);
    EXPECT_EQ(
        screen.panel.chart().view().accessibleDescription(),
        QStringList({
                        QStringLiteral("Hale, Ann, May 01 1885"),
                        QStringLiteral("Father of Hale, Ann: Hale, John, March 02 1850"),
                        QStringLiteral("Mother of Hale, Ann: Hale, Eve (Ward), 2 possible birth records"),
                        QStringLiteral("Father of Hale, John: Hale, Adam, June 03 1820"),
                        QStringLiteral("Mother of Hale, John: Hale, Mary (Cole), no birth record here"),
                    })
            .join(QLatin1Char('\n')));
}

TEST(FamilyPanel, WhilePreparedItSaysSoAndListsNothing)
{
    PanelOnScreen screen;
    // A family is shown first, because an empty outline would prove nothing on a panel that never
    // listed one.
    screen.hales.show(screen.panel, "Ann", screen.months);
    screen.panel.showPreparing();
    EXPECT_EQ(screen.outline->topLevelItemCount(), 0);
    EXPECT_TRUE(screen.panel.chart().view().accessibleDescription().isEmpty());
    EXPECT_EQ(screen.panel.findChild<QLabel*>(QStringLiteral("familyHeading"))->text(),
              QStringLiteral("The register's families are being prepared…"));
}

// The same register as book lines: page, line, name, sex, colour, father, mother, ...;
// `surnames` ends each surname ("Hale" + "ab"), `pages` begins the pages' numbers.
QByteArray haleBook(const QString& surnames = {}, int pages = 1)
{
    // Pages are padded to three digits: with pages at 4, the last of the three is 006. Parents are
    // written here as "John Hale" and "Eve (Ward) Hale", first name first, and the panel is still
    // expected to list them surname first.
    const auto page = [pages](int offset) { return QString::number(pages + offset).rightJustified(3, u'0'); };
    return QStringLiteral("%2,1,Hale%1,Adam,M,W,\"\",\"\",Oakton,Farmer,June,3,1820,Oakton,\"\",\"\"\r\n"
                          "%2,2,Hale%1,John,M,W,\"Adam Hale%1\",\"Mary (Cole%1) "
                          "Hale%1\",Oakton,Farmer,March,2,1850,Oakton,"
                          "\"\",\"\"\r\n"
                          "%2,3,Ward%1,Eve,F,W,\"\",\"\",Oakton,\"\",January,1,1860,Oakton,\"\",\"\"\r\n"
                          "%2,4,Ward%1,Eve,F,W,\"\",\"\",Oakton,\"\",January,1,1861,Oakton,\"\",\"\"\r\n"
                          "%3,1,Hale%1,Ann,F,W,\"John Hale%1\",\"Eve (Ward%1) "
                          "Hale%1\",Oakton,Farmer,May,1,1885,Oakton,\"\","
                          "\"\"\r\n"
                          "%3,2,Hale%1,Bob,M,W,\"John Hale%1\",\"Eve (Ward%1) "
                          "Hale%1\",Oakton,Farmer,June,1,1887,Oakton,\"\","
                          "\"\"\r\n"
                          "%3,3,Hale%1,Cid,M,W,\"John Hale%1\",\"Eve (Ward%1) "
                          "Hale%1\",Oakton,Farmer,January,1,1883,Oakton,"
                          "\"\",\"\"\r\n"
                          "%4,1,Shaw%1,Dan,M,W,\"Carl Shaw%1\",\"Ann (Hale%1) "
                          "Shaw%1\",Oakton,Clerk,January,1,1905,Oakton,"
                          "\"\",\"\"\r\n")
        .arg(surnames, page(0), page(1), page(2))
        .toLatin1();
}

// The panel inside a running main window. The fixture comes first, since the other members are
// looked up in its window; any of them can be null, so a test asserts complete() before it uses
// them.
struct FamilyWindow {
    WindowFixture fixture{haleBook(), std::nullopt};
    MainWindow& window = fixture.window();
    QAction* familyAction = controlNamed<QAction>(window, "familyAction");
    FamilyPanel* panel = controlNamed<FamilyPanel>(window, "familyPanel");
    QTreeWidget* outline = controlNamed<QTreeWidget>(window, "familyOutline");
    QLabel* heading = controlNamed<QLabel>(window, "familyHeading");

    bool complete() const { return familyAction && panel && outline && heading; }

    // Read from the main window's own fields and not from the panel, in the panel's "Hale, John"
    // form, so that the two can be compared.
    QString shownName() const
    {
        return fixture.controls().lastNameValue->text() + QStringLiteral(", ") +
               fixture.controls().firstNameValue->text();
    }

    // Null if no row has that name, so the call itself can serve as an expectation.
    QTreeWidgetItem* rowNamed(const QString& name) const
    {
        const QList<QTreeWidgetItem*> found = outline->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        return found.value(0);
    }

    // The row isn't used after the click, since the click can make the panel list another family.
    void click(QTreeWidgetItem* item) const
    {
        outline->scrollToItem(item);
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, outline->visualItemRect(item).center());
    }
};

TEST(FamilyPanel, EditMenuOpensItWithAKeyOfItsOwnAndClosingGivesTheWindowsSizeBack)
{
    FamilyWindow family;
    ASSERT_TRUE(family.fixture.started() && family.complete());
    const QList<QAction*> entries = family.fixture.controls().editMenu->actions();
    EXPECT_EQ(entries.back(), family.familyAction);
    EXPECT_EQ(family.familyAction->text(), QStringLiteral("Family"));
    EXPECT_EQ(family.familyAction->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    EXPECT_FALSE(family.panel->isVisible());
    const QSize before = family.window.size();

    // The key goes to the window, not to the menu entry, so this checks that the shortcut works as
    // well as that it is set.
    QTest::keyClick(&family.window, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(family.panel->isVisible());
    EXPECT_EQ(family.heading->text(), QStringLiteral("Family of Hale, Adam"));
    EXPECT_GT(family.window.width(), before.width()) << "the record keeps its room";
    // Escape is sent to the outline, where the focus may well be, and has to close the panel from
    // there.
    QTest::keyClick(family.outline, Qt::Key_Escape);
    EXPECT_FALSE(family.panel->isVisible());
    EXPECT_EQ(family.window.size(), before);
}

TEST(FamilyPanel, FollowsTheRecordShownAndAClickShowsTheRecordOfAnEntry)
{
    FamilyWindow family;
    ASSERT_TRUE(family.fixture.started() && family.complete());
    family.familyAction->trigger();
    // The window starts in order of names, so Ann follows Adam, though John stands next to him in
    // the book. The headings here are read at once, without waiting, which relies on the families
    // of so small a register being ready.
    family.fixture.controls().nextButton->click();
    EXPECT_EQ(family.heading->text(), QStringLiteral("Family of Hale, Ann")) << "a move";

    QSignalSpy chosen(family.panel, &FamilyPanel::recordChosen);
    family.click(family.rowNamed(QStringLiteral("Father: Hale, John")));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(family.shownName(), QStringLiteral("Hale, John"));
    EXPECT_EQ(family.heading->text(), QStringLiteral("Family of Hale, John")) << "the panel follows";
    EXPECT_TRUE(family.rowNamed(QStringLiteral("Father: Hale, Adam")));

    // The buttons are indexed from A, so S is number 18; Shaw, Dan is the only surname under it.
    family.fixture.controls().letterButtons[static_cast<std::size_t>('S' - 'A')]->click();
    EXPECT_EQ(family.heading->text(), QStringLiteral("Family of Shaw, Dan")) << "a letter";
    // Sorted by birth, the list begins with Adam, born in 1820.
    family.fixture.controls().sortTabs->setCurrentWidget(family.fixture.controls().birthDateTab);
    EXPECT_EQ(family.heading->text(), QStringLiteral("Family of Hale, Adam")) << "a sort: the earliest birth";
}

TEST(FamilyPanel, FollowsTheFolderOpenAndLetsGoOfItsRecordsAsTheyGo)
{
    FamilyWindow family;
    ASSERT_TRUE(family.fixture.started() && family.complete());
    family.familyAction->trigger();
    const BookFolder other(smallBook1(), smallBook2());
    ASSERT_TRUE(family.window.openFolder(other.path()));
    EXPECT_TRUE(family.panel->isVisible());
    // The expected name is taken from the window's fields, so the test holds whichever record the
    // other folder opens on.
    EXPECT_EQ(family.heading->text(), QStringLiteral("Family of ") + family.shownName());
    EXPECT_TRUE(family.rowNamed(QStringLiteral("Father: ") + family.fixture.controls().fatherValue->text()));
    // Closing the window must empty the outline, whose rows stand for records that go with it. The
    // fixture still owns the window, so the outline can be asked afterwards.
    family.window.close();
    EXPECT_EQ(family.outline->topLevelItemCount(), 0);
}

TEST(FamilyPanel, PrintsTheChartOnOnePageAcrossWhenItIsWide)
{
    FamilyWindow family;
    ASSERT_TRUE(family.fixture.started() && family.complete());
    family.familyAction->trigger();
    family.fixture.controls().nextButton->click();
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    // The answer has to be in place before the button is clicked, as the print dialog is answered
    // from this list.
    family.fixture.dialogs.printAnswers = {pdf};
    // Starts as the opposite of what is expected, so the check fails if the printer is never
    // handed over.
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString documentName;
    family.fixture.dialogs.onPrinter = [&](QPrinter& printer) {
        orientation = printer.pageLayout().orientation();
        documentName = printer.docName();
    };
    controlNamed<QToolButton>(family.window, "printChartButton")->click();
    EXPECT_TRUE(family.fixture.dialogs.texts(QStringLiteral("error")).isEmpty());
    EXPECT_EQ(orientation, QPageLayout::Landscape);
    EXPECT_EQ(documentName, QStringLiteral("Ancestors of Hale, Ann"));
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF-"));
}

// The register above 1,300 times over, each copy's surnames its own ("Haleaab",
// "Wardaab"): more records than the window builds the families for while it waits.
QByteArray largeHaleBook()
{
    QByteArray book;
    // The endings count in letters from "aaa": copy 27 is "abb" and the last, 1299, is "bxz". No
    // two copies share a surname, so each keeps its own family. First pages run from 1 to 988 and
    // then start again, because a copy takes three pages and numbers above 999 would no longer
    // have three digits.
    for (int copy = 0; copy < 1300; ++copy)
        book += haleBook(QString(QChar(u'a' + copy / 676)) + QChar(u'a' + copy / 26 % 26) +
                             QChar(u'a' + copy % 26),
                         copy % 330 * 3 + 1);
    return book;
}

// The families of a large register are built on worker threads once the window shows;
// the panel opened before says so, and shows the record shown once they are built.
TEST(FamilyPanel, OnALargeRegisterItShowsTheRecordShownOnceTheFamiliesAreBuilt)
{
    WindowFixture fixture(largeHaleBook(), std::nullopt);
    MainWindow& window = fixture.window();
    // Makes sure of what the test depends on: 1,300 copies of eight records are 10,400, well above
    // this number.
    ASSERT_GT(window.session().records().count(), 8192u);
    auto* heading = controlNamed<QLabel>(window, "familyHeading");
    controlNamed<QAction>(window, "familyAction")->trigger();
    const QString first = heading->text();
    // Either heading is right, depending on whether the worker threads have finished by now.
    EXPECT_TRUE(first == QStringLiteral("Family of Haleaaa, Adam") ||
                first == QStringLiteral("The register's families are being prepared…"))
        << first.toStdString();
    fixture.controls().nextButton->click();
    // The wait keeps the event loop running, so the finished families can reach the panel. Moving
    // on before that checks that the panel shows the record shown at the end, Ann, and not Adam,
    // for whom it was opened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return heading->text() == QStringLiteral("Family of Haleaaa, Ann"); }))
        << heading->text().toStdString();
    // The first heading is Parents and its first row the father; "Haleaaa" shows that Ann was
    // linked within her own copy of the register.
    EXPECT_EQ(controlNamed<QTreeWidget>(window, "familyOutline")->topLevelItem(0)->child(0)->text(0),
              QStringLiteral("Father: Haleaaa, John"));
}

} // namespace
} // namespace birth::testing
