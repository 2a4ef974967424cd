#include "ui/widgets/QtDialogs.h"

#include <gtest/gtest.h>

namespace birth {
namespace {

TEST(DialogTexts, DoubledAmpersandShowsAsOne)
{
    EXPECT_EQ(withoutMnemonics(QStringLiteral("Must be a number between 10 && 200")),
              QStringLiteral("Must be a number between 10 & 200"));
    EXPECT_EQ(withoutMnemonics(QStringLiteral("&Close")), QStringLiteral("Close"));
}

} // namespace
} // namespace birth
