/*
 * Draws the program's icon from one table of shapes, in two ways. For the window icon,
 * paintApplicationIcon turns each path string into a QPainterPath through pathFromData and paints
 * it; for the SVG document, the same string is copied out unchanged. Both go through the table in
 * order, so later shapes cover earlier ones.
 */
#include "ui/widgets/Artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include "ui/widgets/PaintedIconEngine.h"

namespace birth {

namespace {
// The picture is defined once, as SVG path data on a 32 x 32 grid; the SVG
// document and the painted icon are both written from this table, so they
// cannot drift apart. Path data uses absolute M, L, Q and Z only, every
// command letter written out, numbers separated by blanks.
constexpr int kGrid = 32;
// Stands for "no paint". The colours below all have an alpha of ff, so none of them can equal it.
constexpr QRgb kNone = 0;

// The stroke width is in grid units, like the path's coordinates, and so grows with the picture.
struct Shape {
    const char* path;
    QRgb fill;
    QRgb stroke;
    double strokeWidth;
};

constexpr QRgb kLeather = 0xff8e2a22;
constexpr QRgb kLeatherEdge = 0xff561510;
constexpr QRgb kPaper = 0xfffdf8e8;
constexpr QRgb kPaperEdge = 0xff9c8660;
constexpr QRgb kRuling = 0xff8aa0c8;
constexpr QRgb kFeather = 0xffcee0ff;
constexpr QRgb kQuillInk = 0xff26324a;

// The order is from back to front: the binding lies under the pages, and the quill over the ruled
// lines.
constexpr Shape kShapes[] = {
    // the open binding
    {"M 1.5 10 Q 9 7.5 16 10.5 Q 23 7.5 30.5 10 L 30.5 27.5 Q 23 25.5 16 29 Q 9 25.5 1.5 27.5 Z", kLeather,
     kLeatherEdge, 1.0},
    // the two pages, curving into the gutter
    {"M 3 8 Q 10 5.5 15.5 8.5 L 15.5 26.5 Q 10 23.5 3 25.5 Z", kPaper, kPaperEdge, 0.6},
    {"M 16.5 8.5 Q 22 5.5 29 8 L 29 25.5 Q 22 23.5 16.5 26.5 Z", kPaper, kPaperEdge, 0.6},
    {"M 16 9 L 16 27.5", kNone, kLeatherEdge, 0.8},
    // register entries
    {"M 5 12 Q 9.5 10.5 13.5 12.2", kNone, kRuling, 0.8},
    {"M 5 15 Q 9.5 13.5 13.5 15.2", kNone, kRuling, 0.8},
    {"M 5 18 Q 9.5 16.5 13.5 18.2", kNone, kRuling, 0.8},
    {"M 5 21 Q 9.5 19.5 11.5 20.5", kNone, kRuling, 0.8},
    {"M 18.5 12.2 Q 20.5 11.2 22 11.4", kNone, kRuling, 0.8},
    {"M 18.5 15.2 Q 20 14.6 21 14.6", kNone, kRuling, 0.8},
    // the quill: vane, shaft and nib
    {"M 16.5 22 Q 17.5 10.5 29.5 2.5 Q 27 14.5 16.5 22 Z", kFeather, kQuillInk, 0.7},
    {"M 13.5 26 Q 20 15 29 3.5", kNone, kQuillInk, 0.9},
    {"M 12.5 28 L 13 25 L 14.6 25.9 Z", kQuillInk, kQuillInk, 0.5},
};

QPainterPath pathFromData(const char* data)
{
    const QStringList tokens = QString::fromLatin1(data).split(u' ', Qt::SkipEmptyParts);
    qsizetype next = 0;
    const auto point = [&] {
        // x is read in a statement of its own, because C++ does not fix the order in which two
        // arguments are evaluated. The control point of a Q is taken first for the same reason.
        const qreal x = tokens.at(next++).toDouble();
        return QPointF(x, tokens.at(next++).toDouble());
    };
    QPainterPath path;
    while (next < tokens.size()) {
        switch (tokens.at(next++).front().unicode()) {
        case 'M':
            path.moveTo(point());
            break;
        case 'L':
            path.lineTo(point());
            break;
        case 'Q': {
            const QPointF control = point();
            path.quadTo(control, point());
            break;
        }
        case 'Z':
            path.closeSubpath();
            break;
        }
    }
    return path;
}

void paintApplicationIcon(QPainter& painter)
{
    for (const Shape& shape : kShapes) {
        // kNone needs its own test: QColor made from a QRgb ignores the alpha, so 0 would fill
        // with solid black.
        painter.setBrush(shape.fill == kNone ? QBrush(Qt::NoBrush) : QBrush(QColor(shape.fill)));
        painter.setPen(
            QPen(QColor(shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(pathFromData(shape.path));
    }
}

// QColor::name gives "#rrggbb" without alpha, so kLeather becomes "#8e2a22".
QByteArray svgColor(QRgb color)
{
    return color == kNone ? QByteArray("none") : QColor(color).name().toLatin1();
}
} // namespace

QIcon applicationIcon()
{
    // The QIcon takes ownership of the engine.
    return QIcon(new PaintedIconEngine(kGrid, paintApplicationIcon));
}

QByteArray applicationIconSvg()
{
    // The size and the viewBox both use the grid, so path numbers need no conversion. The round
    // caps and joins on the group match the pen in paintApplicationIcon and must change with it.
    const QByteArray grid = QByteArray::number(kGrid);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     grid + "\" height=\"" + grid + "\" viewBox=\"0 0 " + grid + ' ' + grid +
                     "\">\n"
                     "  <title>Quorvel County Birth Records</title>\n"
                     "  <g stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    // The binding's attributes come out as fill "#8e2a22", stroke "#561510" and stroke-width "1".
    // Path strings go in unescaped, which holds while they consist of letters, numbers, dots and
    // blanks.
    for (const Shape& shape : kShapes) {
        svg += "    <path d=\"" + QByteArray(shape.path) + "\" fill=\"" + svgColor(shape.fill) +
               "\" stroke=\"" + svgColor(shape.stroke) + "\" stroke-width=\"" +
               QByteArray::number(shape.strokeWidth) + "\"/>\n";
    }
    svg += "  </g>\n</svg>\n";
    return svg;
}

} // namespace birth
