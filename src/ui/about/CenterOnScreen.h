#pragma once
// Places a window in the middle of the primary screen along the chosen axes.

class QWidget;

namespace birth {

void centerOnScreen(QWidget& window, bool horizontally, bool vertically);

} // namespace birth
