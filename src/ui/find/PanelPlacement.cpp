#include "ui/find/PanelPlacement.h"

#include <algorithm>

namespace birth {

QRect panelBesideWindow(const QRect& window, const QRect& screen, const QSize& wanted, int narrowest, int gap)
{
    const int roomRight = screen.right() - window.right() - gap;
    const int roomLeft = window.left() - screen.left() - gap;
    const auto onRight = [&](int width) { return QRect(window.right() + 1 + gap, 0, width, 0); };
    const auto onLeft = [&](int width) { return QRect(window.left() - gap - width, 0, width, 0); };
    QRect placed;
    if (roomRight >= wanted.width())
        placed = onRight(wanted.width());
    else if (roomLeft >= wanted.width())
        placed = onLeft(wanted.width());
    else if (roomRight >= narrowest)
        placed = onRight(roomRight);
    else if (roomLeft >= narrowest)
        placed = onLeft(roomLeft);
    else
        placed = QRect(screen.right() + 1 - narrowest, 0, narrowest, 0);
    const int height = std::min(wanted.height(), screen.height());
    const int top = std::clamp(window.top(), screen.top(), screen.bottom() + 1 - height);
    return {placed.left(), top, placed.width(), height};
}

} // namespace birth
