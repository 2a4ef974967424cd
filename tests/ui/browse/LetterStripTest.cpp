// The A-Z strip: a letter with a record asks for that record's position; the others
// are disabled, and each new folder's letters replace the last one's.
#include "ui/browse/LetterStrip.h"

#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

namespace birth::testing {
namespace {

QToolButton* letterButton(const LetterStrip& strip, char letter)
{
    auto* button = strip.findChild<QToolButton*>(QStringLiteral("letterButton") + QLatin1Char(letter));
    EXPECT_NE(button, nullptr) << letter;
    return button;
}

LetterTargets targets(std::initializer_list<std::pair<char, std::uint32_t>> letters)
{
    LetterTargets made;
    for (const auto& [letter, position] : letters)
        made.target[static_cast<std::size_t>(letter - 'A')] = position;
    return made;
}

TEST(LetterStrip, ALetterWithARecordAsksForItsPosition)
{
    LetterStrip strip(540, nullptr);
    strip.setTargets(targets({{'A', 0}, {'C', 7}, {'Z', 4242}}));
    QSignalSpy chosen(&strip, &LetterStrip::letterChosen);
    const std::pair<char, std::uint32_t> clicks[] = {{'C', 7}, {'A', 0}, {'Z', 4242}};
    for (const auto& [letter, position] : clicks) {
        chosen.clear();
        letterButton(strip, letter)->click();
        ASSERT_EQ(chosen.count(), 1) << letter;
        EXPECT_EQ(chosen.front().front().value<std::uint32_t>(), position) << letter;
    }
    letterButton(strip, 'B')->click();
    EXPECT_EQ(chosen.count(), 1) << "a letter without a record asks for nothing";
}

TEST(LetterStrip, NewTargetsReplaceTheLettersAndHintsOfTheOldOnes)
{
    LetterStrip strip(540, nullptr);
    for (const char letter : {'A', 'M'})
        EXPECT_FALSE(letterButton(strip, letter)->isEnabled()) << "before any books: " << letter;
    strip.setTargets(targets({{'A', 0}}));
    strip.setTargets(targets({{'M', 3}}));
    const QToolButton* a = letterButton(strip, 'A');
    const QToolButton* m = letterButton(strip, 'M');
    EXPECT_FALSE(a->isEnabled());
    EXPECT_EQ(a->toolTip(), QStringLiteral("No names begin with the letter \"A\"  "));
    EXPECT_TRUE(m->isEnabled());
    EXPECT_EQ(m->toolTip(), QStringLiteral("Jumps to first name beginning with the letter \"M\" "));
}

} // namespace
} // namespace birth::testing
