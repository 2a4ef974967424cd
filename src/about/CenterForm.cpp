#include "about/CenterForm.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "about/Placement.h"

namespace birth {

void CenterForm(QWidget& form, bool horizontally, bool vertically)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The outer frame is what the user sees centred; move() places that frame.
    const QRect frame = form.frameGeometry();
    QPoint origin = frame.topLeft();
    if (horizontally)
        origin.setX(
            CenteredOrigin(static_cast<unsigned>(screen.width()), static_cast<unsigned>(frame.width())));
    if (vertically)
        origin.setY(
            CenteredOrigin(static_cast<unsigned>(screen.height()), static_cast<unsigned>(frame.height())));
    form.move(origin);
}

} // namespace birth
