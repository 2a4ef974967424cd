#pragma once
// Where the find panel opens beside the main window: the arithmetic only, so that
// it can be checked for any screen without one. Rectangles are frames, title bar
// and borders included.
//
// The panel opens at the window's top (moved up as far as the screen needs), `gap`
// away from it, on the right when the room there takes it as wide as wanted, else
// on the left when that room does; else narrowed, down to `narrowest`, to the room
// on the right or, failing that, on the left. On a screen with room for neither,
// it lies against the screen's right edge, where it leaves the window's menus free.
//   window 400..999 on a screen 0..1919, wanted 700 wide, gap 8 -> x 1008, 700 wide
//   window 1100..1699 on the same screen                       -> x 392, 700 wide
//   window 300..899 on a screen 0..1279, narrowest 300         -> x 908, 372 wide
//   window 340..939 on a screen 0..1279, narrowest 520         -> x 760, 520 wide

#include <QRect>

namespace birth {

QRect panelBesideWindow(const QRect& window, const QRect& screen, const QSize& wanted, int narrowest,
                        int gap);

} // namespace birth
