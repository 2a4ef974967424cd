#pragma once
// An overview chart off the screen, in a scene of its own laid out at a size (in
// pixels of a screen of 96 dots per inch, which its fonts are sized for), in the
// light look of paper: what a saved picture, a printed chart and the printed
// overview draw.

#include <QGraphicsScene>
#include <QSizeF>

#include "ui/overview/BarChart.h"

class QPainter;
class QRectF;

namespace birth {

class ChartScene : public QGraphicsScene {
  public:
    // At the size of a saved picture of `data`: a ranking stands taller, for the label of each bar.
    explicit ChartScene(const BarChartData& data);
    ChartScene(const BarChartData& data, const QSizeF& layout);

    // The whole chart drawn into `target`, centred, its shape kept.
    void drawInto(QPainter& painter, const QRectF& target);
};

} // namespace birth
