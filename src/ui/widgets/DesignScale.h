#pragma once
// Positions and sizes are designed on a screen of 120 pixels per inch and scaled
// to the screen in use; fonts are given in points and need no scaling.

#include <QPoint>
#include <QRect>

namespace birth {

// Design pixels -> device-independent pixels of the primary screen.
int scaled(int designPixels);
QRect scaled(int left, int top, int width, int height);

// A control of a part, designed in the window's coordinates, placed in the part whose
// top-left corner is designed at `partOrigin`. Both are scaled from the window's
// origin, so that rounding puts every control where a child of the window would be.
QRect scaledWithin(QPoint partOrigin, int left, int top, int width, int height);

} // namespace birth
