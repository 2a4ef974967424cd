#pragma once
// Positions and sizes are designed on a screen of 120 pixels per inch and scaled
// to the screen in use; fonts are given in points and need no scaling.

#include <QRect>

namespace birth {

// Design pixels -> device-independent pixels of the primary screen.
int scaled(int designPixels);
QRect scaled(int left, int top, int width, int height);

} // namespace birth
