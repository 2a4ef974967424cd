#pragma once
// The program's pictures, drawn as vectors so that they stay sharp at any
// screen scale. Every icon also has a greyed look for QIcon::Disabled.

#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace birth {

enum class NavigationPicture { First, JumpBack, Previous, Next, JumpForward, Last };

// Blue arrows for the six flat move buttons.
QIcon navigationIcon(NavigationPicture picture);

// A small printer, for the Print button.
QIcon printerIcon();

// The program's own picture: an open register book with a quill. Window icon and About box.
QIcon applicationIcon();

// The same picture as a stand-alone SVG document, for installers.
QByteArray applicationIconSvg();

// A left-pointing blue arrow over the words "Sorting this field", on a transparent
// background, stretched to fill `size` device-independent pixels.
QPixmap sortIndicatorPixmap(QSize size, qreal devicePixelRatio);

} // namespace birth
