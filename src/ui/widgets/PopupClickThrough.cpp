#include "ui/widgets/PopupClickThrough.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace birth {

namespace {

// Hands `press` to the window under it as the window system would: the window
// picks the control under the pointer, gives it the focus its policy asks for, and
// sends it the release that follows.
void pressAgain(const QMouseEvent& press)
{
    const QPoint global = press.globalPosition().toPoint();
    const QWidget* under = QApplication::widgetAt(global);
    QWindow* window = under ? under->window()->windowHandle() : nullptr;
    if (!window)
        return;
    const QPointF local = window->mapFromGlobal(global);
    QMouseEvent again(QEvent::MouseButtonPress, local, local, press.globalPosition(), press.button(),
                      press.buttons(), press.modifiers(), press.pointingDevice());
    again.setTimestamp(press.timestamp());
    QCoreApplication::sendEvent(window, &again);
}

} // namespace

PopupClickThrough::PopupClickThrough(QWidget* popup) : QObject(popup), m_popup(popup)
{
    // The toolkit passes a closing press on by itself on some window systems only,
    // and after the release that follows it: it is told not to, so that no click
    // counts twice.
    popup->setAttribute(Qt::WA_NoMouseReplay);
    popup->installEventFilter(this);
}

void PopupClickThrough::install(QWidget* popup)
{
    new PopupClickThrough(popup);
}

bool PopupClickThrough::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_popup)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // While the list shows, its presses are seen from the application, ahead of
        // the filters on the list itself: its owner closes the list on a press outside
        // and swallows the press.
        qApp->installEventFilter(this);
        break;
    case QEvent::Hide:
        qApp->removeEventFilter(this);
        break;
    case QEvent::MouseButtonPress:
        return closeAndPressAgain(static_cast<const QMouseEvent&>(*event));
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool PopupClickThrough::closeAndPressAgain(const QMouseEvent& press)
{
    if (m_popup->rect().contains(m_popup->mapFromGlobal(press.globalPosition()).toPoint()))
        return false;
    m_popup->hide();
    pressAgain(press);
    return true;
}

} // namespace birth
