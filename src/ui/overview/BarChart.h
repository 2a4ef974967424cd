#pragma once
// A bar chart of the overview, made from its bars alone, so that the panel, a saved
// picture and a printed page each draw it from the same data.
//
//   Timeline  bars side by side along a value axis: a year's births, a year without
//             a single entry as a pale band of the chart's height, the entries without
//             a readable year in a bar of their own at the right; a label every few bars.
//   Ranking   horizontal bars, the first on top, each with its label: places, surnames.

#include <QString>
#include <vector>

class QChart;

namespace birth {

enum class BarKind { Count, Gap, Unplaced };

struct ChartBar {
    QString label;
    double value = 0; // a Gap's is ignored
    BarKind kind = BarKind::Count;
};

struct BarChartData {
    enum class Shape { Timeline, Ranking };
    Shape shape = Shape::Timeline;
    QString title;
    // The legend's word for each kind of bar; a kind without bars is left out of it.
    QString countName;
    QString gapName;
    QString unplacedName;
    std::vector<ChartBar> bars;
};

// Light for paper and a light window, dark for a dark one.
enum class ChartLook { Light, Dark };

// A new chart of `data`; its owner gives it a scene or a view.
QChart* makeBarChart(const BarChartData& data, ChartLook look);

// The bar of `data.bars` that a click on the `position`th bar of one of the chart's
// bar sets means: a ranking draws its first bar on top, where a chart's sets start at the bottom.
inline int barIndexOf(const BarChartData& data, int position)
{
    return data.shape == BarChartData::Shape::Ranking ? static_cast<int>(data.bars.size()) - 1 - position
                                                      : position;
}

} // namespace birth
