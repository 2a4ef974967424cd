// The A-Z strip on the Name tab.

#include <QFrame>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "app/DesignScale.h"
#include "app/RecordText.h"
#include "app/TForm1.h"
#include "browse/LetterIndex.h"

namespace birth {

namespace {

// The width of the tab pages. The tab control lays its pages out only once it is
// shown, so its style is asked where it will put them.
int tabSheetWidth(const QTabWidget* tabs)
{
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    option.shape = tabs->tabBar()->shape();
    option.tabBarSize = tabs->tabBar()->sizeHint();
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs).width();
}

} // namespace

void TForm1::sizeLetterStrip()
{
    Panel2->resize(tabSheetWidth(PageControl1) - 20, Panel2->height());
}

void TForm1::buildLetterButtons()
{
    const int buttonWidth = Panel2->width() / kLetterCount;
    QFont letterFont(QStringLiteral("Comic Sans MS"), 6, QFont::Bold);
    int x = 3;
    for (int i = 0; i < kLetterCount; ++i) {
        const char letter = static_cast<char>('A' + i);
        auto* button = new QToolButton(Panel2);
        button->setObjectName(QStringLiteral("btnLetter") + QLatin1Char(letter));
        button->setText(QString(QLatin1Char(letter)));
        button->setFont(letterFont);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(x, 3, buttonWidth, scaled(20));
        button->setEnabled(false);
        button->setToolTip(fromUtf8(LetterHint(letter)));
        connect(button, &QToolButton::clicked, this, [this, button] { SpeedButton1Click(button); });
        LetterButtons[static_cast<std::size_t>(i)] = button;
        x += buttonWidth;
    }
    Panel2->resize(x + 3, Panel2->height());
    Panel2->move((tabSheetWidth(PageControl1) - Panel2->width()) / 2, Panel2->y());
}

void TForm1::indexLetterButtons()
{
    const LetterTargets targets = IndexLetters(*Records);
    for (int i = 0; i < kLetterCount; ++i) {
        QToolButton* button = LetterButtons[static_cast<std::size_t>(i)];
        const std::optional<std::uint32_t>& target = targets.target[static_cast<std::size_t>(i)];
        button->setEnabled(target.has_value());
        if (target)
            button->setProperty("target", static_cast<qulonglong>(*target));
        else
            button->setToolTip(fromUtf8(NoNamesHint(static_cast<char>('A' + i))));
    }
}

void TForm1::SpeedButton1Click(QToolButton* sender)
{
    showRecord(static_cast<std::int32_t>(sender->property("target").toULongLong()));
    btnNewSearchClick();
}

} // namespace birth
