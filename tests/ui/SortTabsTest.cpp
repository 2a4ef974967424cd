#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "WindowFixture.h"

namespace birth::testing {
namespace {

// The labels that are blue, by object name.
QStringList blueLabels(const MainWindow& form)
{
    QStringList blue;
    for (const QLabel* label : form.centralWidget()->findChildren<QLabel*>())
        if (label->palette().color(QPalette::WindowText) == QColor(Qt::blue))
            blue.append(label->objectName());
    blue.sort();
    return blue;
}

QStringList lastNamesInOrder(const MainWindow& form)
{
    QStringList names;
    for (std::uint32_t i = 0; i < form.records().count(); ++i)
        names.append(QString::fromLatin1(form.records().at(i).LastName.view()));
    return names;
}

TEST(SortTabs, StartSortedByNameWithNameLabelsBlue)
{
    WindowFixture fixture;
    MainWindow& form = fixture.window();
    EXPECT_EQ(lastNamesInOrder(form).join(QLatin1Char(' ')),
              QStringLiteral("[Adams Brown de Witt Olsen Smith smith Young Zeller"));
    EXPECT_EQ(blueLabels(form), (QStringList{QStringLiteral("firstNameCaption"), QStringLiteral("firstNameValue"),
                                             QStringLiteral("lastNameCaption"), QStringLiteral("lastNameValue")}));
}

struct TabCase {
    const char* name;
    QWidget* WindowControls::*tab;
    const char* blue;  // object names, sorted, blank-separated
    const char* firstLastName;
};

TEST(SortTabs, ChoosingATabResortsShowsRecordOneAndHighlightsItsField)
{
    const TabCase cases[] = {
        {"birth date: empty first", &WindowControls::birthDateTab, "birthDateCaption birthDateValue", "Brown"},
        {"book and page", &WindowControls::bookPageTab, "lineCaption lineValue pageCaption pageValue", "Smith"},
        {"father: empty first", &WindowControls::fatherTab, "fatherCaption fatherValue", "Brown"},
        {"mother", &WindowControls::motherTab, "motherCaption motherValue", "[Adams"},
        {"birth place", &WindowControls::birthPlaceTab, "birthPlaceCaption birthPlaceValue", "Olsen"},
        {"residence", &WindowControls::residenceTab, "residenceCaption residenceValue", "Olsen"},
    };
    for (const TabCase& row : cases) {
        WindowFixture fixture;
        MainWindow& form = fixture.window();
        form.showRecordAt(5);
        controlsOf(form).sortTabs->setCurrentWidget(controlsOf(form).*row.tab);
        EXPECT_EQ(form.currentIndex(), 0) << row.name;
        EXPECT_EQ(controlsOf(form).recordCounter->text(), QStringLiteral("Record #      1 of      8")) << row.name;
        EXPECT_EQ(controlsOf(form).lastNameValue->text(), QString::fromLatin1(row.firstLastName)) << row.name;
        EXPECT_EQ(blueLabels(form).join(QLatin1Char(' ')), QLatin1String(row.blue)) << row.name;
        EXPECT_FALSE(controlsOf(form).sortIndicator->isVisible()) << row.name;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << row.name;
    }
}

TEST(SortTabs, BirthDateOrderPutsUnknownAfterTheDatesAndTheStarBehind)
{
    WindowFixture fixture(QByteArray("001,1,A,a,M,W,x,y,r,o,Unknown,Unknown,Unknown,p,\"\",\"\"\n"
                                   "001,2,B,b,M,W,x,y,r,o,Mar,7,1896*,p,\"\",\"\"\n"
                                   "001,3,C,c,M,W,x,y,r,o,Mar,7,1896,p,\"\",\"\"\n"
                                   "001,4,D,d,M,W,x,y,r,o,,,,p,\"\",\"\"\n"),
                        std::nullopt);
    MainWindow& form = fixture.window();
    controlsOf(form).sortTabs->setCurrentWidget(controlsOf(form).birthDateTab);
    EXPECT_EQ(lastNamesInOrder(form).join(QString()), QStringLiteral("DCBA"));
}

TEST(SortTabs, TheActiveTabDoesNothingAndReturningSortsAgain)
{
    WindowFixture fixture;
    MainWindow& form = fixture.window();
    QSignalSpy changes(controlsOf(form).sortTabs, &QTabWidget::currentChanged);
    form.showRecordAt(3);
    controlsOf(form).sortTabs->setCurrentWidget(controlsOf(form).nameTab);
    EXPECT_EQ(form.currentIndex(), 3) << "the active tab was chosen again";
    controlsOf(form).sortTabs->setCurrentWidget(controlsOf(form).residenceTab);
    controlsOf(form).sortTabs->setCurrentWidget(controlsOf(form).nameTab);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(form.currentIndex(), 0);
    EXPECT_EQ(controlsOf(form).lastNameValue->text(), QStringLiteral("[Adams"));
}

TEST(SortTabs, SortingMovesReferencesOnly)
{
    WindowFixture fixture;
    MainWindow& form = fixture.window();
    controlsOf(form).addToListButton->click();
    const BirthRecord* queued = form.printList().front();
    controlsOf(form).sortTabs->setCurrentWidget(controlsOf(form).bookPageTab);
    EXPECT_EQ(form.printList().front(), queued);
    EXPECT_EQ(QString::fromLatin1(queued->LastName.view()), QStringLiteral("[Adams"));
}

} // namespace
} // namespace birth::testing
