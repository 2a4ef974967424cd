/*
 * Paints the button pictures and the sort indicator with QPainter. Navigation icons are built as
 * left-pointing outlines, mirrored where needed and filled by paintArrow, which the sort indicator
 * shares. The icons are handed to PaintedIconEngine as paint functions on the 16-unit grid, while
 * the indicator is drawn at once into a pixmap on a canvas of its own.
 */
#include "ui/widgets/Artwork.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include "ui/widgets/Fonts.h"
#include "ui/widgets/PaintedIconEngine.h"

namespace birth {

namespace {
// The button pictures are drawn on a 16 x 16 grid and scaled to the size asked for.
constexpr qreal kGrid = 16.0;

const QColor kArrowLight(0x5b, 0x95, 0xef);
const QColor kArrowDark(0x1c, 0x4c, 0xaa);
const QColor kArrowOutline(0x0c, 0x2a, 0x66);

// A solid arrow head pointing left, its tip at (tipX, centreY).
QPainterPath leftArrowHead(qreal tipX, qreal baseX, qreal centreY, qreal halfHeight)
{
    QPainterPath head;
    head.moveTo(tipX, centreY);
    head.lineTo(baseX, centreY - halfHeight);
    head.lineTo(baseX, centreY + halfHeight);
    head.closeSubpath();
    return head;
}

// A tail that rises from the lower right and bends over to the left, ending at the head.
QPainterPath curvedTail()
{
    QPainterPath centreLine;
    centreLine.moveTo(13.75, 14.5);
    centreLine.cubicTo(13.75, 9.0, 11.75, 6.25, 7.0, 6.25);
    // The stroker turns the line into a closed outline 3 units wide, which can be united with the
    // head and filled. The flat end at x = 7 lies inside the head, whose base is at 7.5, so it
    // does not show.
    QPainterPathStroker stroker;
    stroker.setWidth(3.0);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centreLine);
}

// Both pictures of a pair share one shape; pointsRight says which of them is mirrored. A new
// picture needs a case here, and an entry there if it points right.
QPainterPath leftPointingArrow(NavigationPicture picture)
{
    QPainterPath arrow;
    switch (picture) {
    case NavigationPicture::First:
    case NavigationPicture::Last:
        // The bar spans x from 2.5 to 5 and the head's tip is at 6, which leaves a gap of one
        // unit.
        arrow.addRoundedRect(QRectF(2.5, 2.5, 2.5, 11.0), 0.5, 0.5);
        arrow.addPath(leftArrowHead(6.0, 13.5, 8.0, 5.5));
        break;
    case NavigationPicture::Previous:
    case NavigationPicture::Next:
        arrow = leftArrowHead(4.0, 12.0, 8.0, 5.5);
        break;
    case NavigationPicture::JumpBack:
    case NavigationPicture::JumpForward:
        arrow = curvedTail().united(leftArrowHead(1.5, 7.5, 6.25, 5.0));
        break;
    }
    // Merges overlapping parts into one outline, so that the rim is not stroked across the inside
    // of the arrow.
    return arrow.simplified();
}

bool pointsRight(NavigationPicture picture)
{
    return picture == NavigationPicture::Next || picture == NavigationPicture::JumpForward ||
           picture == NavigationPicture::Last;
}

// Blue, lit from above, with a dark rim so that it reads on any button face.
void paintArrow(QPainter& painter, const QPainterPath& arrow, qreal outlineWidth)
{
    // The shading runs down the arrow's own height, whatever its size. Mirroring changes x alone,
    // so the light stays at the top.
    const QRectF bounds = arrow.boundingRect();
    QLinearGradient shading(bounds.topLeft(), bounds.bottomLeft());
    shading.setColorAt(0.0, kArrowLight);
    shading.setColorAt(1.0, kArrowDark);
    painter.setPen(QPen(kArrowOutline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shading);
    painter.drawPath(arrow);
}

void paintNavigation(QPainter& painter, NavigationPicture picture)
{
    // The transform maps x to 16 - x: the tip of Next, built at 4, lands at 12. Passing true
    // combines it with the painter's present transform; replacing that would lose any scaling
    // already set.
    if (pointsRight(picture))
        painter.setTransform(QTransform(-1, 0, 0, 1, kGrid, 0), true);
    paintArrow(painter, leftPointingArrow(picture), 0.8);
}

// Painted from back to front. The body covers the lower end of the rear sheet, from 5.5 to 7, and
// the printed sheet is drawn after the slot so that it seems to come out of it.
void paintPrinter(QPainter& painter)
{
    const QColor outline(0x47, 0x4d, 0x59);
    const QColor ink(0x7f, 0x93, 0xb8);
    painter.setPen(QPen(outline, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 1.0, 7.0, 6.0));

    QLinearGradient body(0, 5.5, 0, 12.5);
    body.setColorAt(0.0, QColor(0xf0, 0xf2, 0xf6));
    body.setColorAt(1.0, QColor(0x9c, 0xa4, 0xb3));
    painter.setBrush(body);
    painter.drawRoundedRect(QRectF(1.0, 5.5, 14.0, 7.0), 1.5, 1.5);

    painter.setBrush(QColor(0x3a, 0x3f, 0x49));
    painter.drawRect(QRectF(3.5, 10.0, 9.0, 0.8));

    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(4.5, 10.4, 7.0, 4.6));
    painter.setPen(QPen(ink, 0.7));
    painter.drawLine(QPointF(6.0, 12.2), QPointF(10.0, 12.2));
    painter.drawLine(QPointF(6.0, 13.6), QPointF(9.0, 13.6));

    // Without a pen, the green lamp gets no rim from the ink pen set before.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x2e, 0xb8, 0x4a));
    painter.drawEllipse(QPointF(12.6, 7.7), 0.8, 0.8);
}

void paintSortIndicator(QPainter& painter)
{
    // The head spans y from 2 to 26 about its centre at 14, and the shaft from 8.5 to 19.5 about
    // the same centre. The shaft starts at 29, one unit inside the head's base at 30, so that
    // simplified joins the two.
    QPainterPath arrow = leftArrowHead(4.0, 30.0, 14.0, 12.0);
    arrow.addRect(QRectF(29.0, 8.5, 66.0, 11.0));
    paintArrow(painter, arrow.simplified(), 1.2);

    QFont font = windowFont();
    // The pixel size is in canvas units, so the words are scaled along with the arrow.
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 29, 100, 20), Qt::AlignCenter,
                     QCoreApplication::translate("Artwork", "Sorting this field"));
}
} // namespace

QIcon navigationIcon(NavigationPicture picture)
{
    // The picture is captured by value, since the icon is painted after this function has
    // returned.
    return QIcon(
        new PaintedIconEngine(kGrid, [picture](QPainter& painter) { paintNavigation(painter, picture); }));
}

QIcon printerIcon()
{
    return QIcon(new PaintedIconEngine(kGrid, paintPrinter));
}

QPixmap sortIndicatorPixmap(QSize size, qreal devicePixelRatio)
{
    // Drawn on a 100 x 50 canvas, the indicator's size in the window's design.
    constexpr qreal kDesignWidth = 100.0;
    constexpr qreal kDesignHeight = 50.0;
    // The pixmap holds physical pixels: 100 x 50 at a ratio of 1.5 makes 150 x 75. The ratio is
    // set before the painter opens, so the scale below needs only the device-independent size,
    // here 1 in both directions.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's contents are undefined until filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Width and height are scaled separately, so a size that is not 2 to 1 stretches the picture.
    painter.scale(size.width() / kDesignWidth, size.height() / kDesignHeight);
    paintSortIndicator(painter);
    return pixmap;
}

} // namespace birth
