// The move buttons and the jump count a right click on a jump button asks for.
#include "ui/browse/NavigationBar.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "ScriptedDialogs.h"

namespace birth::testing {
namespace {

QToolButton* button(const NavigationBar& bar, const char* name)
{
    auto* found = bar.findChild<QToolButton*>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(NavigationBar, EachButtonAsksForItsMove)
{
    ScriptedDialogs dialogs;
    NavigationBar bar(dialogs, nullptr);
    QSignalSpy moves(&bar, &NavigationBar::moveRequested);
    const std::pair<const char*, Move> buttons[] = {
        {"firstButton", Move::First},
        {"jumpBackButton", Move::JumpBack},
        {"previousButton", Move::Previous},
        {"nextButton", Move::Next},
        {"jumpForwardButton", Move::JumpForward},
        {"lastButton", Move::Last},
    };
    for (const auto& [name, move] : buttons) {
        moves.clear();
        button(bar, name)->click();
        ASSERT_EQ(moves.count(), 1) << name;
        EXPECT_EQ(moves.front().front().value<Move>(), move) << name;
    }
}

// The dialog's answers themselves are tried through the window (BrowseWindowTest).
TEST(NavigationBar, ACountFromARightClickNamesItselfOnBothJumpButtonsAndMovesNothing)
{
    for (const char* jumpButton : {"jumpBackButton", "jumpForwardButton"}) {
        ScriptedDialogs dialogs;
        dialogs.inputAnswers = {QStringLiteral("50")};
        NavigationBar bar(dialogs, nullptr);
        QSignalSpy moves(&bar, &NavigationBar::moveRequested);

        QTest::mouseClick(button(bar, jumpButton), Qt::RightButton);

        EXPECT_EQ(bar.jumpCount(), 50) << jumpButton;
        EXPECT_EQ(moves.count(), 0) << jumpButton;
        EXPECT_EQ(button(bar, "jumpForwardButton")->toolTip(),
                  QStringLiteral("Jump forward 50 birth records.  Right click button to change."));
        EXPECT_EQ(button(bar, "jumpBackButton")->toolTip(),
                  QStringLiteral("Jump back 50 birth records.  Right click button to change."));
        EXPECT_EQ(button(bar, "jumpBackButton")->accessibleName(), button(bar, "jumpBackButton")->toolTip());
    }
}

} // namespace
} // namespace birth::testing
