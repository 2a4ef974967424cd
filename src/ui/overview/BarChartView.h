#pragma once
// One of the overview's charts on screen, in the window's light or dark look; a click
// on a bar, or on a gap's band, tells which bar of its data it was.

#include <QChartView>

#include "ui/overview/BarChart.h"

namespace birth {

class BarChartView : public QChartView {
    Q_OBJECT

  public:
    explicit BarChartView(QWidget* parent);

    void showChart(BarChartData data);
    const BarChartData& data() const { return m_data; }

  signals:
    // The index of the bar in data().bars.
    void barClicked(int bar);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void drawChart();

    BarChartData m_data;
};

// The least height a chart with `widget`'s font is readable at.
int readableChartHeight(const QWidget& widget);

// Dark when the palette's window is.
ChartLook lookOf(const QWidget& widget);

} // namespace birth
