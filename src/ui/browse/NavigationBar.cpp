#include "ui/browse/NavigationBar.h"

#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include "ui/widgets/Artwork.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/Dialogs.h"
#include "ui/widgets/Fonts.h"

namespace birth {

namespace {

constexpr int kCounterTop = 342;
constexpr int kCounterWidth = 180;
constexpr int kCounterHeight = 16;

} // namespace

NavigationBar::NavigationBar(Dialogs& dialogs, QWidget* parent) : QWidget(parent), m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("navigationBar"));
    m_counter = makeLabel(this, QStringLiteral("recordCounter"), QString(),
                          QRect(0, 0, scaled(kCounterWidth), scaled(kCounterHeight)));
    m_counter->setFont(smallFont());
    m_buttonRow =
        makeFrame(this, QStringLiteral("moveButtons"), QFrame::Panel, QRect(0, 0, scaled(157), scaled(32)));
    createButtons();
    updateJumpHints();
}

void NavigationBar::createButtons()
{
    struct MoveButton {
        const char* name;
        Move move;
        NavigationPicture picture;
        int left;
        const char* hint; // the jump buttons' hints name the jump count
    };
    const MoveButton buttons[] = {
        {"firstButton", Move::First, NavigationPicture::First, 6, QT_TR_NOOP("Go to first birth record")},
        {"jumpBackButton", Move::JumpBack, NavigationPicture::JumpBack, 30, nullptr},
        {"previousButton", Move::Previous, NavigationPicture::Previous, 54,
         QT_TR_NOOP("Previous birth record")},
        {"nextButton", Move::Next, NavigationPicture::Next, 79, QT_TR_NOOP("Next birth record")},
        {"jumpForwardButton", Move::JumpForward, NavigationPicture::JumpForward, 103, nullptr},
        {"lastButton", Move::Last, NavigationPicture::Last, 127, QT_TR_NOOP("Go to last birth record")},
    };
    for (const MoveButton& entry : buttons) {
        auto* button = new QToolButton(m_buttonRow);
        button->setObjectName(QLatin1String(entry.name));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(navigationIcon(entry.picture));
        button->setIconSize(QSize(scaled(16), scaled(16)));
        button->setGeometry(scaled(entry.left, 5, 23, 22));
        if (entry.hint) {
            button->setToolTip(tr(entry.hint));
            button->setAccessibleName(tr(entry.hint));
        }
        connect(button, &QToolButton::clicked, this, [this, move = entry.move] { emit moveRequested(move); });
        if (entry.move == Move::JumpBack)
            m_jumpBackButton = button;
        if (entry.move == Move::JumpForward)
            m_jumpForwardButton = button;
    }
    m_jumpBackButton->installEventFilter(this);
    m_jumpForwardButton->installEventFilter(this);
}

void NavigationBar::setJumpCount(std::int32_t count)
{
    m_jumpCount = count;
    updateJumpHints();
}

void NavigationBar::updateJumpHints()
{
    m_jumpForwardButton->setToolTip(
        tr("Jump forward %1 birth records.  Right click button to change.").arg(m_jumpCount));
    m_jumpBackButton->setToolTip(
        tr("Jump back %1 birth records.  Right click button to change.").arg(m_jumpCount));
    m_jumpForwardButton->setAccessibleName(m_jumpForwardButton->toolTip());
    m_jumpBackButton->setAccessibleName(m_jumpBackButton->toolTip());
}

void NavigationBar::setCounterText(const QString& text)
{
    m_counter->setText(text);
}

QSize NavigationBar::buttonRowSize() const
{
    return m_buttonRow->size();
}

void NavigationBar::placeButtonsAt(QPoint buttonsTopLeft)
{
    const int top = scaled(kCounterTop);
    setGeometry(buttonsTopLeft.x(), top, qMax(m_counter->width(), m_buttonRow->width()),
                buttonsTopLeft.y() + m_buttonRow->height() - top);
    m_buttonRow->move(0, buttonsTopLeft.y() - top);
}

bool NavigationBar::eventFilter(QObject* watched, QEvent* event)
{
    // A right-button release over a jump button asks for the count; a left click still jumps.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        askJumpCount();
    return QWidget::eventFilter(watched, event);
}

void NavigationBar::askJumpCount()
{
    // The dialog's labels take "&&" for one "&".
    for (;;) {
        const std::optional<QString> entered =
            m_dialogs.inputText(window(), tr("Current Jump Count is %1").arg(m_jumpCount),
                                tr("Must be a number between 10 && 200"), QString::number(m_jumpCount));
        if (!entered)
            return;
        if (const std::optional<std::int32_t> count = acceptedJumpCount(entered->toStdString())) {
            setJumpCount(*count);
            return;
        }
        if (!m_dialogs.confirmError(window(), tr("Must be a number between 10 && 200, please reenter")))
            return;
    }
}

} // namespace birth
