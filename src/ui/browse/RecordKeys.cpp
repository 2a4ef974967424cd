#include "ui/browse/RecordKeys.h"

#include <QApplication>
#include <QDockWidget>
#include <QKeyEvent>
#include <QWidget>

namespace birth {

namespace {

bool isCopyKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_C && event.modifiers().testFlag(Qt::ControlModifier);
}

std::optional<NavigationKey> navigationKey(int key)
{
    switch (key) {
    case Qt::Key_End:
        return NavigationKey::End;
    case Qt::Key_Home:
        return NavigationKey::Home;
    case Qt::Key_Left:
        return NavigationKey::Left;
    case Qt::Key_Up:
        return NavigationKey::Up;
    case Qt::Key_Right:
        return NavigationKey::Right;
    case Qt::Key_Down:
        return NavigationKey::Down;
    default:
        return std::nullopt;
    }
}

// A panel docked in the window keeps the keys for its own fields and list.
bool isInsidePanel(const QWidget* widget, const QWidget* window)
{
    for (; widget && widget != window; widget = widget->parentWidget()) {
        if (qobject_cast<const QDockWidget*>(widget))
            return true;
    }
    return false;
}

} // namespace

RecordKeys::RecordKeys(QWidget* window) : QObject(window), m_window(window) {}

RecordKeys::~RecordKeys()
{
    setEnabled(false);
}

void RecordKeys::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    if (enabled)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool RecordKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_window || isInsidePanel(widget, m_window))
        return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (event->type() == QEvent::ShortcutOverride) {
        // A focused line edit claims Ctrl+C for its own copy; the window's copy wins.
        return isCopyKey(key) && key.modifiers() == Qt::ControlModifier;
    }
    return handleKey(key);
}

bool RecordKeys::handleKey(const QKeyEvent& event)
{
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    if (isCopyKey(event)) {
        emit copyRequested();
        return true;
    }
    const std::optional<NavigationKey> navigation = navigationKey(event.key());
    if (!navigation)
        return false;
    emit moveRequested(moveForKey(*navigation, ctrl));
    return true;
}

} // namespace birth
