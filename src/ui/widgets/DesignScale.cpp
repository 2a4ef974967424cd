/*
 * Turns design pixels into screen pixels by one factor, worked out at the first call and kept for
 * the whole run. The application must exist by then, or the fallback of 0.8 stays. At 96 dots per
 * inch, 10 becomes 8.
 */
#include "ui/widgets/DesignScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace birth {

namespace {
constexpr double kDesignDotsPerInch = 120.0;

double scaleFactor()
{
    static const double factor = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->logicalDotsPerInch() / kDesignDotsPerInch : 0.8;
    }();
    return factor;
}
} // namespace

int scaled(int designPixels)
{
    return static_cast<int>(std::lround(designPixels * scaleFactor()));
}

QRect scaled(int left, int top, int width, int height)
{
    return {scaled(left), scaled(top), scaled(width), scaled(height)};
}

QRect scaledWithin(QPoint partOrigin, int left, int top, int width, int height)
{
    // At factor 0.8, a control at 6 in a part at 3 lands at 5 - 2 = 3; scaling the difference
    // would give 2.
    return scaled(left, top, width, height).translated(-scaled(partOrigin.x()), -scaled(partOrigin.y()));
}

} // namespace birth
