// The print list box: each button asks for its own work and no other.
#include "ui/print/PrintListPanel.h"

#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace birth::testing {
namespace {

TEST(PrintListPanel, EachButtonAsksForItsWorkAlone)
{
    PrintListPanel panel(nullptr);
    QSignalSpy clear(&panel, &PrintListPanel::clearRequested);
    QSignalSpy print(&panel, &PrintListPanel::printRequested);
    QSignalSpy add(&panel, &PrintListPanel::addRequested);
    const std::pair<const char*, const QSignalSpy*> buttons[] = {
        {"clearListButton", &clear},
        {"printListButton", &print},
        {"addToListButton", &add},
    };
    for (const auto& [name, spy] : buttons) {
        for (QSignalSpy* each : {&clear, &print, &add})
            each->clear();
        auto* button = panel.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
        for (const QSignalSpy* each : {&clear, &print, &add})
            EXPECT_EQ(each->count(), each == spy ? 1 : 0) << name;
    }
}

} // namespace
} // namespace birth::testing
