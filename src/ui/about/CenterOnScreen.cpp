#include "ui/about/CenterOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/about/Placement.h"

namespace birth {

void centerOnScreen(QWidget& window, bool horizontally, bool vertically)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The outer frame is what the user sees centred; move() places that frame.
    const QRect frame = window.frameGeometry();
    QPoint origin = frame.topLeft();
    if (horizontally)
        origin.setX(
            centeredOrigin(static_cast<unsigned>(screen.width()), static_cast<unsigned>(frame.width())));
    if (vertically)
        origin.setY(
            centeredOrigin(static_cast<unsigned>(screen.height()), static_cast<unsigned>(frame.height())));
    window.move(origin);
}

} // namespace birth
