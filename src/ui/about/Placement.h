#pragma once
// Where the About box opens: the arithmetic only, so that it can be checked
// without a screen.

namespace birth {

// The origin that centres a window of windowExtent on a screen of screenExtent.
// Each extent is halved on its own, dropping the fraction, before the subtraction:
//   centeredOrigin(1024, 543) -> 512 - 271 = 241
//   centeredOrigin(800, 1000) -> -100 (a window wider than the screen is not clamped)
int centeredOrigin(unsigned screenExtent, unsigned windowExtent);

// The About box's top: below the main window's top by half the height of its
// title bar, menu bar and borders.
//   aboutBoxTop(141, 600, 531) -> 141 + 69 / 2 = 175
int aboutBoxTop(int mainWindowTop, int mainWindowOuterHeight, int mainWindowClientHeight);

} // namespace birth
