#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "FormFixture.h"

namespace birth::testing {
namespace {

// The labels that are blue, by object name.
QStringList blueLabels(const TForm1& form)
{
    QStringList blue;
    for (const QLabel* label : form.centralWidget()->findChildren<QLabel*>())
        if (label->palette().color(QPalette::WindowText) == QColor(Qt::blue))
            blue.append(label->objectName());
    blue.sort();
    return blue;
}

QStringList lastNamesInOrder(const TForm1& form)
{
    QStringList names;
    for (std::uint32_t i = 0; i < form.Records->count(); ++i)
        names.append(QString::fromLatin1(form.Records->at(i).LastName.view()));
    return names;
}

TEST(SortTabs, StartSortedByNameWithNameLabelsBlue)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    EXPECT_EQ(lastNamesInOrder(form).join(QLatin1Char(' ')),
              QStringLiteral("[Adams Brown de Witt Olsen Smith smith Young Zeller"));
    EXPECT_EQ(blueLabels(form), (QStringList{QStringLiteral("Label3"), QStringLiteral("Label4"),
                                             QStringLiteral("lblFName"), QStringLiteral("lblLName")}));
}

struct TabCase {
    const char* name;
    QWidget* TForm1::*tab;
    const char* blue;  // object names, sorted, blank-separated
    const char* firstLastName;
};

TEST(SortTabs, ChoosingATabResortsShowsRecordOneAndHighlightsItsField)
{
    const TabCase cases[] = {
        {"birth date: empty first", &TForm1::tabBirth, "Label11 lblDOB", "Brown"},
        {"book and page", &TForm1::tabPage, "Label1 Label2 lblLine lblPage", "Smith"},
        {"father: empty first", &TForm1::tabFather, "Label7 lblFather", "Brown"},
        {"mother", &TForm1::tabMother, "Label8 lblMother", "[Adams"},
        {"birth place", &TForm1::tabPlace, "Label12 lblPlace", "Olsen"},
        {"residence", &TForm1::tabRes, "Label9 lblRes", "Olsen"},
    };
    for (const TabCase& row : cases) {
        FormFixture fixture;
        TForm1& form = fixture.form();
        form.showRecord(5);
        form.PageControl1->setCurrentWidget(form.*row.tab);
        EXPECT_EQ(form.CurrentIndex, 0) << row.name;
        EXPECT_EQ(form.Label15->text(), QStringLiteral("Record #      1 of      8")) << row.name;
        EXPECT_EQ(form.lblLName->text(), QString::fromLatin1(row.firstLastName)) << row.name;
        EXPECT_EQ(blueLabels(form).join(QLatin1Char(' ')), QLatin1String(row.blue)) << row.name;
        EXPECT_FALSE(form.imgSort->isVisible()) << row.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << row.name;
    }
}

TEST(SortTabs, BirthDateOrderPutsUnknownAfterTheDatesAndTheStarBehind)
{
    FormFixture fixture(QByteArray("001,1,A,a,M,W,x,y,r,o,Unknown,Unknown,Unknown,p,\"\",\"\"\n"
                                   "001,2,B,b,M,W,x,y,r,o,Mar,7,1896*,p,\"\",\"\"\n"
                                   "001,3,C,c,M,W,x,y,r,o,Mar,7,1896,p,\"\",\"\"\n"
                                   "001,4,D,d,M,W,x,y,r,o,,,,p,\"\",\"\"\n"),
                        std::nullopt);
    TForm1& form = fixture.form();
    form.PageControl1->setCurrentWidget(form.tabBirth);
    EXPECT_EQ(lastNamesInOrder(form).join(QString()), QStringLiteral("DCBA"));
}

TEST(SortTabs, TheActiveTabDoesNothingAndReturningSortsAgain)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    QSignalSpy changes(form.PageControl1, &QTabWidget::currentChanged);
    form.showRecord(3);
    form.PageControl1->setCurrentWidget(form.tabName);
    EXPECT_EQ(form.CurrentIndex, 3) << "the active tab was chosen again";
    form.PageControl1->setCurrentWidget(form.tabRes);
    form.PageControl1->setCurrentWidget(form.tabName);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(form.CurrentIndex, 0);
    EXPECT_EQ(form.lblLName->text(), QStringLiteral("[Adams"));
}

TEST(SortTabs, SortingMovesReferencesOnly)
{
    FormFixture fixture;
    TForm1& form = fixture.form();
    form.btnAddToPLClick();
    const BirthRecord* queued = form.PrintList.front();
    form.PageControl1->setCurrentWidget(form.tabPage);
    EXPECT_EQ(form.PrintList.front(), queued);
    EXPECT_EQ(QString::fromLatin1(queued->LastName.view()), QStringLiteral("[Adams"));
}

} // namespace
} // namespace birth::testing
