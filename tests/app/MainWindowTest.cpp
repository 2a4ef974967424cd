/*
 * Checks the main window as a whole: what it shows after loading, how it words a record, which
 * messages a failed load brings, and what closing, keyboard focus and the About box do. Each test
 * builds its own FormFixture, optionally with the bytes of one or both books, and works on the
 * TForm1 it holds. Dialogs are read back from fixture.dialogs, so wording and order can be
 * compared afterwards. Where loading may fail, started() is checked before form() is used.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "FormFixture.h"

namespace birth::testing {
namespace {

QStringList entries(const QComboBox* box)
{
    // Keeps the box order, so comparisons with the result also pin the sorting and any duplicate
    // entries.
    QStringList result;
    for (int i = 0; i < box->count(); ++i)
        result.append(box->itemText(i));
    return result;
}

TEST(MainWindow, OpensOnTheFirstNameWithCounterTitleAndFilledBoxes)
{
    FormFixture fixture;
    ASSERT_TRUE(fixture.started());
    TForm1& form = fixture.form();
    EXPECT_TRUE(fixture.dialogs.shown.empty());

    // The range in the title ends at 1899 although MaxYear below is 1983, so the two are checked
    // separately.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Quorvel County Birth Records - Elvandria (1871 - 1899)"));
    // Both numbers are padded to six characters, hence the runs of blanks.
    EXPECT_EQ(form.Label15->text(), QStringLiteral("Record #      1 of      8"));
    EXPECT_EQ(form.lblLName->text(), QStringLiteral("[Adams"));
    EXPECT_EQ(form.lblDOB->text(), QStringLiteral("March 07 1871 *"));
    EXPECT_EQ(form.lblRes->text(), QStringLiteral("Oak Hill"));
    EXPECT_EQ(form.lblPlace->text(), QStringLiteral("Oak Hill"));
    EXPECT_EQ(form.MinYear, 1871);
    EXPECT_EQ(form.MaxYear, 1983);

    EXPECT_EQ(entries(form.cbBook), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(form.cbBook->currentText(), QStringLiteral("1"));
    // The page box lists the pages of both books together: 003 is offered here although book 1 has
    // no such page.
    EXPECT_EQ(entries(form.cbPage),
              (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003"), QStringLiteral("010")}));
    EXPECT_EQ(form.cbPage->currentText(), QStringLiteral("001")) << "the page box follows the shown record";
    EXPECT_EQ(entries(form.cbYear).join(QLatin1Char(' ')), QStringLiteral("Any 1871 1892 1896 1899 1983"));
    EXPECT_EQ(form.cbYear->currentText(), QStringLiteral("Any"));
    // One "Any" entry plus twelve months, so an entry's index equals its month number: 3 is March.
    // The day box works the same way, with 31 at index 31.
    EXPECT_EQ(form.cbMonth->count(), 13);
    EXPECT_EQ(form.cbMonth->itemText(3), QStringLiteral("March"));
    EXPECT_EQ(form.cbDay->itemText(31), QStringLiteral("31"));
    EXPECT_EQ(entries(form.cbPOB).join(QLatin1Char('|')), QStringLiteral("Fjord|Mill Creek|Oak Hill|Riverside"));
    EXPECT_EQ(entries(form.cbFather).join(QLatin1Char('|')),
              QStringLiteral("Olsen, Lars|Smith, John Henry|Unknown|Van Dyke, Peter|Witt, Henry de, Jr.|Young, Tom"));
    // The list's first entry held "Unknown": it moves to the end and the next one is selected.
    EXPECT_EQ(entries(form.cbMother).join(QLatin1Char('|')),
              QStringLiteral("Brown, Ann|Olsen, Kari|Smith, Mary  (Jones)|Unknown|Witt, Rose de|Young, Sue|(Unknown)"));
    EXPECT_EQ(form.cbMother->currentText(), QStringLiteral("Brown, Ann"));

    EXPECT_EQ(form.PageControl1->count(), 7);
    EXPECT_EQ(form.PageControl1->currentWidget(), form.tabName);
}

TEST(MainWindow, ShowsRecordTextsAsTypedWithWindows1252Decoded)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    form.showRecord(1);  // Brown
    // The markup must appear literally. Without the PlainText format checked next, a label could
    // render the tags instead of showing them.
    EXPECT_EQ(form.lblFName->text(), QStringLiteral("<b>x</b> & Co"));
    EXPECT_EQ(form.lblFName->textFormat(), Qt::PlainText);
    EXPECT_EQ(form.lblFather->text(), QString()) << "a father written --- is unknown";
    EXPECT_EQ(form.lblDOB->text(), QStringLiteral("n/a"));
    EXPECT_EQ(form.lblSex->text(), QStringLiteral("Female"));
    form.showRecord(2);  // de Witt: neither F nor M
    EXPECT_EQ(form.lblSex->text(), QStringLiteral("x"));
    EXPECT_EQ(form.lblDOB->text(), QStringLiteral("Unknown"));
    form.showRecord(3);  // Olsen
    EXPECT_EQ(form.lblFName->text(), QStringLiteral("Bj\u00F6rn"));
    // showRecord counts from 0 and the counter from 1, so index 3 reads as 4.
    EXPECT_EQ(form.Label15->text(), QStringLiteral("Record #      4 of      8"));
}

TEST(MainWindow, IsFixedInSizeWithoutMaximise)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

struct LoadCase {
    const char* name;
    // std::nullopt stands for a book that is absent, an empty QByteArray for one that is there but
    // holds nothing. The two lead to different messages.
    std::optional<QByteArray> book1;
    std::optional<QByteArray> book2;
    QStringList errors;
    bool starts;
    std::uint32_t records;
};

TEST(MainWindow, ReportsBooksThatCannotBeLoaded)
{
    const QString error1 = QStringLiteral("Unable to load Book 1, \"Velmoras.vlm\"");
    const QString error2 = QStringLiteral("Unable to load Book 2, \"Velmora2.vlm\"");
    // A missing book 1 ends the start at once, with no message about book 2. An empty book 1 is
    // reported but book 2 is still read. A missing book 2 is silent, while one with only blank
    // lines is reported. The form starts as soon as either book gives records.
    const LoadCase cases[] = {
        {"no books at all", std::nullopt, std::nullopt, {error1}, false, 0},
        {"book 1 alone, no message", smallBook1(), std::nullopt, {}, true, 4},
        {"empty book 1, book 2 read", QByteArray(), smallBook2(), {error1}, true, 4},
        {"blank-only book 2", smallBook1(), QByteArray("\r\n \r\n\r\n"), {error2}, true, 4},
        {"both empty: two boxes, then the end", QByteArray(), QByteArray(), {error1, error2}, false, 0},
    };
    for (const LoadCase& row : cases) {
        FormFixture fixture(row.book1, row.book2);
        EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("error")), row.errors) << row.name;
        EXPECT_EQ(fixture.started(), row.starts) << row.name;
        // The form is looked at only for rows that start.
        if (row.starts) {
            EXPECT_EQ(fixture.form().Records->count(), row.records) << row.name;
            // The book box offers both books even when only one was loaded.
            EXPECT_EQ(fixture.form().cbBook->count(), 2) << row.name;
        }
    }
}

TEST(MainWindow, TitleHasNoRangeWithoutBirthYears)
{
    // The only record has a month and a day but no year. That is enough to drop the range from the
    // title, leave the year box with a single entry and show the whole date as n/a.
    FormFixture fixture(QByteArray("001,1,Smith,John,M,W,---,---,Here,Farmer,March,7,\"\"\n"), std::nullopt);
    ASSERT_TRUE(fixture.started());
    EXPECT_EQ(fixture.form().windowTitle(), QStringLiteral("Quorvel County Birth Records - Elvandria"));
    EXPECT_EQ(fixture.form().cbYear->count(), 1);
    EXPECT_EQ(fixture.form().lblDOB->text(), QStringLiteral("n/a"));
}

TEST(MainWindow, ClosingReleasesTheRecordsAndEmptiesThePrintList)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    // The list must hold something before closing, or its emptying would prove nothing.
    form.btnAddToPLClick();
    EXPECT_EQ(form.lblPLCount->text(), QStringLiteral("1"));
    form.close();
    // The form is still read after close(), so closing must release the records without destroying
    // the form.
    EXPECT_EQ(form.Records->count(), 0u);
    EXPECT_TRUE(form.PrintList.empty());
    EXPECT_EQ(form.lblPLCount->text(), QStringLiteral("0"));
}

TEST(MainWindow, KeyboardOrderFollowsTheWorkAndPicturesHaveNames)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    const QList<QWidget*> expected{form.PageControl1, form.cbMonth,  form.cbDay,      form.cbYear,   form.btnBirthDate,
                                   form.btnNewSearch, form.cbBook,   form.cbPage,     form.btnGo,    form.cbFather,
                                   form.btnFather,    form.cbMother, form.btnMother,  form.cbPOB,    form.btnFindPOB,
                                   form.cbRes,        form.btnFindRes, form.btnClearPL, form.btnPrintPL,
                                   form.btnAddToPL,   form.btnPrint, form.btnClose};
    QList<QWidget*> walked;
    QWidget* widget = form.PageControl1;
    // The focus chain is a ring, so the walk ends when it is back at its start; testing at the
    // bottom lets the start itself be counted.
    do {
        // The chain also runs through inner widgets and ones that refuse focus. They are skipped,
        // and only the relative order of the expected ones counts.
        if (expected.contains(widget))
            walked.append(widget);
        widget = widget->nextInFocusChain();
    } while (widget != form.PageControl1);
    EXPECT_EQ(walked, expected);

    // The walk above would not notice these buttons joining the Tab order, so their policy is
    // checked directly.
    EXPECT_EQ(form.btnFirst->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form.LetterButtons[0]->focusPolicy(), Qt::NoFocus);
    // A button with only a picture has no text for a screen reader, so its hint has to serve as
    // its name.
    for (const QToolButton* button :
         {form.btnFirst, form.btnJumpLeft, form.btnPrev, form.btnNext, form.btnJumpRight, form.btnLast})
        EXPECT_EQ(button->accessibleName(), button->toolTip()) << button->objectName().toStdString();
    EXPECT_EQ(form.lblLName->accessibleName(), QStringLiteral("Last Name:"));
    EXPECT_EQ(form.lblOcc->accessibleName(), QStringLiteral("Father's Occupation:"));
}

TEST(MainWindow, AboutOpensAFreshModalBoxEachTime)
{
    FormFixture fixture;
    fixture.form().mnuAboutClick();
    fixture.form().mnuAboutClick();
    // Two entries show that the second call opened a box again.
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("modal")),
              QStringList(2, QStringLiteral("About Quorvel County Birth Records")));
}

} // namespace
} // namespace birth::testing
