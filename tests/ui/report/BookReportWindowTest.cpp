// The Book Report window as the File menu opens it beside the main window.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "ui/report/BookReportWindow.h"

namespace birth::testing {
namespace {

BookReportWindow* openReport(MainWindow& window)
{
    controlNamed<QAction>(window, "bookReportAction")->trigger();
    return window.findChild<BookReportWindow*>();
}

TEST(BookReportWindowTest, StaysOpenBesideTheWindowWithTextToSelectAndCopy)
{
    WindowFixture fixture(smallBook1() + "001,5,\"Never closed\r\n", smallBook2());
    MainWindow& window = fixture.window();
    BookReportWindow* report = openReport(window);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isVisible());
    EXPECT_FALSE(report->isModal());
    EXPECT_TRUE(fixture.dialogs.shown.empty()) << "no modal box";
    EXPECT_TRUE(window.isEnabled());

    const QString text = report->report();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Books read from ") + window.folder() + QLatin1Char('\n')));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nBook 1: ") + window.folder() + QStringLiteral("/velmoras.vlm\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nQuotes never closed: 1\n  Line 5: 001,5,\"Never closed\n")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nBook 2: ") + window.folder() + QStringLiteral("/velmora2.vlm\n")));

    const auto* shown = controlNamed<QPlainTextEdit>(*report, "bookReportText");
    EXPECT_TRUE(shown->isReadOnly());
    EXPECT_TRUE(shown->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(shown->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QGuiApplication::clipboard()->clear();
    controlNamed<QPushButton>(*report, "copyReportButton")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);

    EXPECT_EQ(openReport(window), report) << "one report window, brought forward again";
    controlNamed<QPushButton>(*report, "closeReportButton")->click();
    EXPECT_FALSE(report->isVisible());
    EXPECT_TRUE(window.isVisible());
}

TEST(BookReportWindowTest, EndsWithTheLinesToCheckOnceTheyAreCounted)
{
    const QByteArray twice =
        "003,1,Hale,Ann,F,W,\"Tom Hale\",\"May Hale\",Oak,,April,31,1880,Oak,5/9/1880,\"\"\r\n"
        "003,2,Hale,Ann,F,W,\"Tom Hale\",\"May Hale\",Oak,,May,2,1880,Oak,5/9/1880,\"\"\r\n"
        "003,3,Hale,Ann,F,W,\"Tom Hale\",\"May Hale\",Oak,,May,3,1880,Oak,5/9/1880,\"\"\r\n";
    WindowFixture fixture(smallBook1() + twice, smallBook2());
    MainWindow& window = fixture.window();
    controlNamed<QAction>(window, "bookReportAction")->trigger();
    BookReportWindow* report = window.findChild<BookReportWindow*>();
    ASSERT_NE(report, nullptr);
    QSignalSpy checked(report, &BookReportWindow::linesChecked);
    ASSERT_TRUE(report->report().endsWith(QStringLiteral("\nLines to check: being counted\u2026\n")) ||
                checked.count() == 1)
        << report->report().toStdString();
    ASSERT_TRUE(checked.count() == 1 || checked.wait());

    const QString text = report->report();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Books read from "))) << "the books first";
    EXPECT_TRUE(
        text.contains(QStringLiteral("\nLines to check\nLikely duplicates: 1\n"
                                     "  Book 1, page 003, line 3: Hale, Ann; F; May 03 1880; Hale, Tom; "
                                     "Hale, May; 5/9/1880\n"
                                     "    The same child as book 1, page 003, line 2\n"
                                     "Birth dates that cannot be: 1\n"
                                     "  Book 1, page 003, line 1: Hale, Ann; F; April 31 1880; Hale, Tom; "
                                     "Hale, May; 5/9/1880\n"
                                     "    The month has no such day\n")))
        << text.toStdString();
}

} // namespace
} // namespace birth::testing
