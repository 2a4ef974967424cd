#pragma once
// Places a form in the middle of the primary screen along the chosen axes.

class QWidget;

namespace birth {

void CenterForm(QWidget& form, bool horizontally, bool vertically);

} // namespace birth
