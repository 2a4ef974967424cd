#pragma once
// How far down the About box opens, which it takes from the main window: the
// arithmetic only, so that it can be checked without a screen. From left to right
// it is centred on the screen (CenterOnScreen.h).

namespace birth {

// The About box's top: below the main window's top by half the height of its
// title bar, menu bar and borders.
//   aboutBoxTop(141, 600, 531) -> 141 + 69 / 2 = 175
int aboutBoxTop(int mainWindowTop, int mainWindowOuterHeight, int mainWindowClientHeight);

} // namespace birth
