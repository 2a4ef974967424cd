#pragma once
// Places a window in the middle of the primary screen: its middle pixel on the
// screen's, as QRect::center() finds them, so that of an odd pixel to spare the
// window leaves the extra one below and to the right.

class QWidget;

namespace birth {

void centerOnScreen(QWidget& window);

} // namespace birth
