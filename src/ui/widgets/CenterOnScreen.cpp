#include "ui/widgets/CenterOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace birth {

void centerOnScreen(QWidget& window)
{
    // Placed before it is shown, a window has no frame yet: its own rectangle is
    // what move() places.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - window.rect().center());
}

} // namespace birth
