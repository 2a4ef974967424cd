/*
 * Draws a chart scene onto a printed page or into a PDF, SVG or PNG file. saveChartPicture() and
 * printChart() both hold a PaperColours while they draw, so the scene gets its screen palette back
 * on every return. For a file, the format picks a function that sizes its own device, and
 * drawChart() renders the whole scene rectangle into that device. One table of formats serves both
 * the dialog filters and the suffix lookup.
 */
#include "ui/widgets/ChartPictures.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStringList>
#include <QStyle>
#include <QSvgGenerator>
#include <array>

namespace birth {

namespace {

constexpr std::array kPictureFormats{
    PictureFormatRow{PictureFormat::Pdf, ".pdf", "PDF (*.pdf)"},
    PictureFormatRow{PictureFormat::Svg, ".svg", "SVG (*.svg)"},
    PictureFormatRow{PictureFormat::Png, ".png", "PNG (*.png)"},
};

// Scene units are the screen's logical pixels, 96 to the inch; a PDF counts 72 points.
constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr int kPictureScale = 2;

// The scene in the standard palette while it is drawn for paper or a file.
class PaperColours {
  public:
    explicit PaperColours(QGraphicsScene& scene) : m_scene(scene), m_screen(scene.palette())
    {
        m_scene.setPalette(QApplication::style()->standardPalette());
    }
    // The palette was copied before the constructor replaced it, so this puts back the scene's
    // former colours. The scene must outlive this object.
    ~PaperColours() { m_scene.setPalette(m_screen); }
    PaperColours(const PaperColours&) = delete;
    PaperColours& operator=(const PaperColours&) = delete;

  private:
    QGraphicsScene& m_scene;
    const QPalette m_screen;
};

// Draws the whole chart into `target` of `device`, its proportions kept.
bool drawChart(QGraphicsScene& chart, QPaintDevice& device, const QRectF& target)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    chart.render(&painter, target, chart.sceneRect());
    // Ended here and not by the destructor, so that a failed finish is reported and the device is
    // complete when the caller goes on: savePng() saves its image right after.
    return painter.end();
}

bool savePdf(QGraphicsScene& chart, const QString& path, const QString& title)
{
    const QRectF area = chart.sceneRect();
    QPdfWriter writer(path);
    // A scene of 800 x 600 units makes a page of 600 x 450 points.
    writer.setPageSize(QPageSize(area.size() * kPointsPerPixel, QPageSize::Point));
    writer.setPageMargins(QMarginsF());
    writer.setTitle(title);
    // The page in the writer's own dots. With the margins set to zero first, this is the whole
    // page.
    const QRect page = writer.pageLayout().paintRectPixels(writer.resolution());
    return drawChart(chart, writer, QRectF(QPointF(), page.size()));
}

bool saveSvg(QGraphicsScene& chart, const QString& path, const QString& title)
{
    const QRectF area = chart.sceneRect();
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(area.size().toSize());
    // The size above is rounded to whole pixels, while the view box keeps the exact fractions, so
    // one drawing unit stays one scene unit.
    svg.setViewBox(QRectF(QPointF(), area.size()));
    svg.setTitle(title);
    return drawChart(chart, svg, QRectF(QPointF(), area.size()));
}

bool savePng(QGraphicsScene& chart, const QString& path)
{
    // 400.3 x 300 units give 801 x 600 pixels. An empty scene rectangle gives a null image, on
    // which painting cannot begin, so the result is false.
    const QSize size = (chart.sceneRect().size() * kPictureScale).toSize();
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return drawChart(chart, picture, QRectF(QPointF(), size)) && picture.save(path, "PNG");
}

} // namespace

std::span<const PictureFormatRow> pictureFormats()
{
    return kPictureFormats;
}

QString pictureFilters()
{
    QStringList filters;
    for (const PictureFormatRow& row : kPictureFormats)
        filters << QString::fromLatin1(row.filter);
    return filters.join(QStringLiteral(";;"));
}

std::optional<PictureFormat> pictureFormatOf(const QString& path)
{
    for (const PictureFormatRow& row : kPictureFormats)
        if (path.endsWith(QLatin1String(row.suffix), Qt::CaseInsensitive))
            return row.format;
    return std::nullopt;
}

bool saveChartPicture(QGraphicsScene& chart, PictureFormat format, const QString& path, const QString& title)
{
    const PaperColours paper(chart);
    switch (format) {
    case PictureFormat::Pdf:
        return savePdf(chart, path, title);
    case PictureFormat::Svg:
        return saveSvg(chart, path, title);
    case PictureFormat::Png:
        return savePng(chart, path);
    }
    // Reached only by a value outside the three formats.
    return false;
}

PrintResult printChart(QGraphicsScene& chart, QPrinter& printer)
{
    const PaperColours paper(chart);
    QPainter painter;
    // Painting is begun and ended here, not in drawChart(), whose single false could not tell a
    // job that never started from one that failed at the end.
    if (!painter.begin(&printer))
        return PrintResult::NotStarted;
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    chart.render(&painter, QRectF(QPointF(), page.size()), chart.sceneRect());
    return painter.end() ? PrintResult::Printed : PrintResult::NotFinished;
}

} // namespace birth
