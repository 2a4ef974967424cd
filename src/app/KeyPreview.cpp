// The window sees key presses before the focused control: the navigation keys
// move through the records even from a combo box, and Ctrl+C copies the record.

#include <QKeyEvent>

#include "app/TForm1.h"

namespace birth {

namespace {

bool isCopyKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_C && event.modifiers().testFlag(Qt::ControlModifier);
}

std::optional<NavigationKey> navigationKey(int key)
{
    switch (key) {
    case Qt::Key_End: return NavigationKey::End;
    case Qt::Key_Home: return NavigationKey::Home;
    case Qt::Key_Left: return NavigationKey::Left;
    case Qt::Key_Up: return NavigationKey::Up;
    case Qt::Key_Right: return NavigationKey::Right;
    case Qt::Key_Down: return NavigationKey::Down;
    default: return std::nullopt;
    }
}

} // namespace

bool TForm1::filterKey(QKeyEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // A focused line edit claims Ctrl+C for its own copy; the menu's shortcut wins.
        return isCopyKey(*event) && event->modifiers() == Qt::ControlModifier;
    }
    return FormKeyDown(event->key(), event->modifiers());
}

bool TForm1::FormKeyDown(int key, Qt::KeyboardModifiers shift)
{
    const bool ctrl = shift.testFlag(Qt::ControlModifier);
    if (ctrl && key == Qt::Key_C) {
        setUpdatesEnabled(false);
        mnuCopy2CBClick();
        setUpdatesEnabled(true);
        return true;
    }
    const std::optional<NavigationKey> navigation = navigationKey(key);
    if (!navigation)
        return false;
    moveTo(MoveForKey(*navigation, ctrl));
    return true;
}

} // namespace birth
