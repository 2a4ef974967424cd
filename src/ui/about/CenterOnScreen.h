#pragma once
// Places a window in the middle of the primary screen from left to right.

class QWidget;

namespace birth {

void centerOnScreenHorizontally(QWidget& window);

} // namespace birth
