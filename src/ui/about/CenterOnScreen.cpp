#include "ui/about/CenterOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/about/Placement.h"

namespace birth {

void centerOnScreenHorizontally(QWidget& window)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The outer frame is what the user sees centred; move() places that frame.
    const QRect frame = window.frameGeometry();
    window.move(centeredOrigin(static_cast<unsigned>(screen.width()), static_cast<unsigned>(frame.width())),
                frame.top());
}

} // namespace birth
