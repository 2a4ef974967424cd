#pragma once
// A chart of the overview as a picture: drawn on any painter, or saved in the format
// its file's suffix names, each a row of one table (PNG, SVG, PDF). Always in the
// light look, as paper and most documents are white.

#include <QCoreApplication>
#include <QString>
#include <optional>

#include "ui/overview/BarChart.h"

class QPainter;
class QRectF;
class QSizeF;

namespace birth {

enum class PictureFormat { Png, Svg, Pdf };

class ChartPictures {
    Q_DECLARE_TR_FUNCTIONS(birth::ChartPictures)

  public:
    // For the save dialog: "PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)".
    static QString filters();
    // By the suffix, in any case: "years.PNG" -> Png; nullopt for "years.txt" or "years".
    static std::optional<PictureFormat> formatOf(const QString& path);
    // `path` with the suffix of the filters' first format added when it has none of theirs.
    static QString withPictureSuffix(const QString& path);

    // The chart of `data` laid out at `layout` (in pixels of a screen of 96 dots per
    // inch, which its fonts are sized for) and drawn into `target`, centred, its shape kept.
    static void draw(QPainter& painter, const QRectF& target, const BarChartData& data, const QSizeF& layout);
    // The size a saved picture of `data` is laid out at: a ranking stands taller, for
    // the label of each bar.
    static QSizeF pictureSize(const BarChartData& data);
    // False when the file cannot be written.
    static bool save(const BarChartData& data, const QString& path, PictureFormat format);
};

} // namespace birth
