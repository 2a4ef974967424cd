/*
 * Turns a list of bars into a Qt chart, as a timeline or a ranking according to the data's shape.
 * makeBarChart sets up the look and the title, then one of two builders adds the series, its axes
 * and the state of the legend. A timeline spreads its bars over three stacked sets, one for each
 * kind and all as long as the list, so that an index means the same bar in each set. A ranking
 * fills a single set in reverse, which barIndexOf undoes for a click.
 */
#include "ui/overview/BarChart.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLegendMarker>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <array>

namespace birth {

namespace {

// A timeline of this many bars or fewer labels each; a longer one every 2, 5, 10, …
// bars, so that its labels never crowd.
constexpr int kLabelledBars = 12;

struct Palette {
    QColor count;
    QColor gap;
    QColor unplaced;
};

Palette paletteOf(ChartLook look)
{
    // The gap's colour is the translucent one, with an alpha of 90 or 60 out of 255, so that its
    // full-height band stays paler than the bars.
    if (look == ChartLook::Dark)
        return {QColor(0x5d, 0xa5, 0xe8), QColor(0xe0, 0x70, 0x60, 90), QColor(0xe8, 0xb0, 0x40)};
    return {QColor(0x2b, 0x6c, 0xb0), QColor(0xd0, 0x40, 0x30, 60), QColor(0xc0, 0x80, 0x10)};
}

// The first step that needs at most 12 labels: 12 bars give 1, 13 give 2, and 216 give 20, as 10
// would cover only 120. Beyond 12000 bars the step stays 1000.
int labelStep(std::size_t bars)
{
    for (const int step : {1, 2, 5, 10, 20, 25, 50, 100, 200, 500, 1000})
        if (bars <= static_cast<std::size_t>(step * kLabelledBars))
            return step;
    return 1000;
}

QBarSet* makeSet(const QString& name, const QColor& color, std::size_t bars)
{
    auto* set = new QBarSet(name);
    set->setColor(color);
    set->setBorderColor(color);
    // Filled with zeros up front because replace() needs an index that exists; in a stack, a zero
    // adds no height to the other sets' bars.
    set->append(QList<qreal>(static_cast<qsizetype>(bars), 0.0));
    return set;
}

double highestCount(const std::vector<ChartBar>& bars)
{
    double highest = 0;
    for (const ChartBar& bar : bars)
        if (bar.kind != BarKind::Gap)
            highest = std::max(highest, bar.value);
    return highest;
}

// Whole numbers only: a count has no fractions.
QValueAxis* makeCountAxis(double highest)
{
    auto* axis = new QValueAxis;
    // At least 1, so that the range is not empty without bars or with gaps alone. The range must
    // be set before applyNiceNumbers, which widens it to round limits.
    axis->setRange(0, std::max(highest, 1.0));
    axis->applyNiceNumbers();
    axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

void addTimeline(QChart& chart, const BarChartData& data, const Palette& colors)
{
    const std::size_t count = data.bars.size();
    QValueAxis* counts = makeCountAxis(highestCount(data.bars));
    // A gap's band reaches the top of the chart.
    const double height = counts->max();
    // The order follows BarKind, whose value picks the set below: Count 0, Gap 1, Unplaced 2.
    std::array<QBarSet*, 3> sets = {makeSet(data.countName, colors.count, count),
                                    makeSet(data.gapName, colors.gap, count),
                                    makeSet(data.unplacedName, colors.unplaced, count)};
    std::array<bool, 3> used{};
    auto* labels = new QCategoryAxis;
    labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int step = labelStep(count);
    // A label closer than two thirds of a step to the unplaced bar's would run into it.
    const bool unplacedLast = count > 0 && data.bars.back().kind == BarKind::Unplaced;
    const auto crowdsUnplaced = [&](std::size_t i) {
        // With 58 bars the step is 5 and the unplaced bar has index 57. Bar 55 is 2 away, 6 < 10,
        // and loses its label; bar 50 is 7 away, 21 against 10, and keeps it.
        return unplacedLast && i + 1 < count && 3 * (count - 1 - i) < 2 * static_cast<std::size_t>(step);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const ChartBar& bar = data.bars[i];
        const auto kind = static_cast<std::size_t>(bar.kind);
        sets[kind]->replace(static_cast<qsizetype>(i), bar.kind == BarKind::Gap ? height : bar.value);
        used[kind] = true;
        if (bar.kind == BarKind::Unplaced || (i % static_cast<std::size_t>(step) == 0 && !crowdsUnplaced(i)))
            labels->append(bar.label, static_cast<qreal>(i));
    }
    auto* series = new QStackedBarSeries;
    series->setBarWidth(0.9);
    for (QBarSet* set : sets)
        series->append(set);
    chart.addSeries(series);
    // Bars are centred on whole numbers, so half a unit more at each end keeps the first and the
    // last from being cut.
    labels->setRange(-0.5, static_cast<qreal>(count) - 0.5);
    labels->setGridLineVisible(false);
    // The steps leave each year's label its room.
    labels->setTruncateLabels(false);
    chart.addAxis(labels, Qt::AlignBottom);
    series->attachAxis(labels);
    chart.addAxis(counts, Qt::AlignLeft);
    series->attachAxis(counts);
    // The markers exist only once the series is in the chart, and come in the order of its sets.
    const QList<QLegendMarker*> markers = chart.legend()->markers(series);
    for (std::size_t kind = 0; kind < sets.size(); ++kind)
        markers[static_cast<qsizetype>(kind)]->setVisible(used[kind]);
}

void addRanking(QChart& chart, const BarChartData& data, const Palette& colors)
{
    const std::size_t count = data.bars.size();
    QBarSet* set = makeSet(data.countName, colors.count, count);
    QStringList labels;
    for (std::size_t i = 0; i < count; ++i) {
        // A horizontal series starts at the bottom: of three bars, number 2 is set first and
        // number 0 last, on top.
        const std::size_t position = count - 1 - i;
        set->replace(static_cast<qsizetype>(i), data.bars[position].value);
        labels << data.bars[position].label;
    }
    auto* series = new QHorizontalBarSeries;
    series->setBarWidth(0.8);
    series->append(set);
    chart.addSeries(series);
    auto* names = new QBarCategoryAxis;
    names->append(labels);
    names->setGridLineVisible(false);
    // A place's name is what the bar is about: whole, the bars take the room left.
    names->setTruncateLabels(false);
    chart.addAxis(names, Qt::AlignLeft);
    series->attachAxis(names);
    QValueAxis* counts = makeCountAxis(highestCount(data.bars));
    chart.addAxis(counts, Qt::AlignBottom);
    series->attachAxis(counts);
    chart.legend()->hide();
}

} // namespace

QChart* makeBarChart(const BarChartData& data, ChartLook look)
{
    auto* chart = new QChart;
    // Set before any series is added, since a change of theme overwrites the colours a series was
    // given.
    chart->setTheme(look == ChartLook::Dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(data.title);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    const Palette colors = paletteOf(look);
    if (data.shape == BarChartData::Shape::Timeline)
        addTimeline(*chart, data, colors);
    else
        addRanking(*chart, data, colors);
    return chart;
}

} // namespace birth
