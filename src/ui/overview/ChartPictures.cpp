/*
 * Draws a chart into a picture file or onto any painter. save() finds the format's row in kFormats
 * and calls its function, which prepares a PNG, SVG or PDF device and leaves the drawing to
 * draw(). Since each lays the chart out at pictureSize(), the three formats share proportions and
 * label sizes relative to the chart. The same table gives the dialog's filters and the recognised
 * suffixes.
 */
#include "ui/overview/ChartPictures.h"

#include <QChart>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <array>
#include <memory>

namespace birth {

namespace {

// A PNG has twice as many pixels as points, sharp on a screen of 192 dots per inch too.
constexpr qreal kPngPixelsPerPoint = 2;

bool savePng(const BarChartData& data, const QString& path)
{
    const QSizeF size = ChartPictures::pictureSize(data);
    QImage image((size * kPngPixelsPerPoint).toSize(), QImage::Format_RGB32);
    // A timeline of 900 by 480 gets 1800 by 960 pixels; with the ratio set, the painter still
    // works in 900 by 480.
    image.setDevicePixelRatio(kPngPixelsPerPoint);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        ChartPictures::draw(painter, QRectF(QPointF(), size), data, size);
    }
    return image.save(path, "PNG");
}

bool saveSvg(const BarChartData& data, const QString& path)
{
    const QSizeF size = ChartPictures::pictureSize(data);
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(size.toSize());
    svg.setViewBox(QRectF(QPointF(), size));
    svg.setTitle(data.title);
    QPainter painter;
    // begin() fails when the file cannot be opened for writing.
    if (!painter.begin(&svg))
        return false;
    ChartPictures::draw(painter, QRectF(QPointF(), size), data, size);
    return painter.end();
}

bool savePdf(const BarChartData& data, const QString& path)
{
    QPdfWriter pdf(path);
    pdf.setTitle(data.title);
    const QSizeF size = ChartPictures::pictureSize(data);
    // Page size and margins have to be set before the painter begins, as they shape the first
    // page. The viewport is then the whole page in the writer's own dots, and draw() scales the
    // layout up to it.
    pdf.setPageSize(QPageSize(size, QPageSize::Point));
    pdf.setPageMargins(QMarginsF());
    QPainter painter;
    if (!painter.begin(&pdf))
        return false;
    ChartPictures::draw(painter, QRectF(painter.viewport()), data, size);
    return painter.end();
}

struct PictureFormatRow {
    PictureFormat format;
    const char* suffix;
    const char* name;
    bool (*save)(const BarChartData&, const QString&);
};

// The first row also supplies the suffix that withPictureSuffix adds, so the order matters.
const std::array<PictureFormatRow, 3> kFormats = {{
    {PictureFormat::Png, "png", QT_TRANSLATE_NOOP("birth::ChartPictures", "PNG image"), savePng},
    {PictureFormat::Svg, "svg", QT_TRANSLATE_NOOP("birth::ChartPictures", "SVG drawing"), saveSvg},
    {PictureFormat::Pdf, "pdf", QT_TRANSLATE_NOOP("birth::ChartPictures", "PDF document"), savePdf},
}};

} // namespace

QString ChartPictures::filters()
{
    QStringList filters;
    for (const PictureFormatRow& row : kFormats)
        filters << tr(row.name) + QStringLiteral(" (*.") + QLatin1String(row.suffix) + QLatin1Char(')');
    return filters.join(QStringLiteral(";;"));
}

std::optional<PictureFormat> ChartPictures::formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const PictureFormatRow& row : kFormats)
        if (suffix.compare(QLatin1String(row.suffix), Qt::CaseInsensitive) == 0)
            return row.format;
    return std::nullopt;
}

QString ChartPictures::withPictureSuffix(const QString& path)
{
    // An unknown suffix is kept and added to: "years.txt" becomes "years.txt.png".
    return formatOf(path) ? path : path + QLatin1Char('.') + QLatin1String(kFormats.front().suffix);
}

QSizeF ChartPictures::pictureSize(const BarChartData& data)
{
    return data.shape == BarChartData::Shape::Ranking ? QSizeF(760, 720) : QSizeF(900, 480);
}

void ChartPictures::draw(QPainter& painter, const QRectF& target, const BarChartData& data,
                         const QSizeF& layout)
{
    QGraphicsScene scene;
    QChart* chart = makeBarChart(data, ChartLook::Light);
    // The scene takes ownership of the chart and deletes it at the end of this function, after the
    // rendering.
    scene.addItem(chart);
    const QRectF laidOut(QPointF(), layout);
    chart->setGeometry(laidOut);
    scene.setSceneRect(laidOut);
    // Saved and restored so that a caller drawing more on the same painter finds its settings
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, laidOut, Qt::KeepAspectRatio);
    painter.restore();
}

bool ChartPictures::save(const BarChartData& data, const QString& path, PictureFormat format)
{
    for (const PictureFormatRow& row : kFormats)
        if (row.format == format)
            return row.save(data, path);
    return false;
}

} // namespace birth
