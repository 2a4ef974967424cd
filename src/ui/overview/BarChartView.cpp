/*
 * Shows one bar chart and rebuilds it from the kept data when new data arrives or the palette
 * changes. Each build connects the new sets' clicks to barClicked, translated into indexes of the
 * data.
 */
#include "ui/overview/BarChartView.h"

#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QEvent>
#include <utility>

namespace birth {

BarChartView::BarChartView(QWidget* parent) : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(readableChartHeight(*this));
}

void BarChartView::showChart(BarChartData data)
{
    m_data = std::move(data);
    drawChart();
}

void BarChartView::drawChart()
{
    QChart* old = chart();
    QChart* fresh = makeBarChart(m_data, lookOf(*this));
    // The cast holds because makeBarChart adds only bar series.
    for (QAbstractSeries* series : fresh->series())
        for (QBarSet* set : static_cast<QAbstractBarSeries*>(series)->barSets())
            connect(set, &QBarSet::clicked, this,
                    [this](int position) { emit barClicked(barIndexOf(m_data, position)); });
    setChart(fresh);
    // setChart leaves the replaced chart to its caller, so it is deleted here, once the view has
    // let go of it.
    delete old;
}

// A palette changed to dark, or back, redraws the chart in its look.
void BarChartView::changeEvent(QEvent* event)
{
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        drawChart();
}

int readableChartHeight(const QWidget& widget)
{
    return widget.fontMetrics().height() * 14;
}

ChartLook lookOf(const QWidget& widget)
{
    return widget.palette().color(QPalette::Window).lightness() < 128 ? ChartLook::Dark : ChartLook::Light;
}

} // namespace birth
