/*
 * Lays a bar chart out at a fixed size in a scene of its own and paints that scene, scaled, into a
 * rectangle of another painter.
 */
#include "ui/overview/ChartScene.h"

#include <QChart>
#include <QPainter>

namespace birth {

namespace {
QSizeF pictureSize(const BarChartData& data)
{
    return data.shape == BarChartData::Shape::Ranking ? QSizeF(760, 720) : QSizeF(900, 480);
}
} // namespace

ChartScene::ChartScene(const BarChartData& data) : ChartScene(data, pictureSize(data)) {}

ChartScene::ChartScene(const BarChartData& data, const QSizeF& layout)
{
    QChart* chart = makeBarChart(data, ChartLook::Light);
    addItem(chart);
    const QRectF laidOut(QPointF(), layout);
    chart->setGeometry(laidOut);
    // drawInto renders exactly this rectangle, so it has to equal the chart's geometry.
    setSceneRect(laidOut);
}

void ChartScene::drawInto(QPainter& painter, const QRectF& target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    render(&painter, target, sceneRect(), Qt::KeepAspectRatio);
    painter.restore();
}

} // namespace birth
