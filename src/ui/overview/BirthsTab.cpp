/*
 * Shows births by year as a chart and by decade as a table, and turns a click in either into the
 * records behind it. showBirths keeps a pointer to the data and fills both parts; the click
 * handlers and the table's columns read through that pointer later. Both handlers work by
 * position: indexes below the number of years or decades mean one of those, and the one after them
 * means the entries without a readable year.
 */
#include "ui/overview/BirthsTab.h"

#include <QVBoxLayout>
#include <algorithm>

#include "ui/overview/BarChartView.h"
#include "ui/overview/OverviewTable.h"

namespace birth {

namespace {

std::vector<const BirthRecord*> listOf(RecordSpan records)
{
    return {records.begin(), records.end()};
}

// Both ends belong to the gap: one from 1801 to 1804 holds 1801 and 1804. The result points into
// `gaps`, or is null when no gap holds the year.
const NumberGap* gapHolding(const std::vector<NumberGap>& gaps, int year)
{
    const auto gap =
        std::ranges::find_if(gaps, [year](const NumberGap& g) { return g.first <= year && year <= g.last; });
    return gap == gaps.end() ? nullptr : &*gap;
}

} // namespace

BirthsTab::BirthsTab(QWidget* parent)
    : QWidget(parent), m_chart(new BarChartView(this)),
      m_decades(new OverviewTable(QStringLiteral("decadeTable"), this))
{
    m_chart->setObjectName(QStringLiteral("yearChart"));
    QWidget* splitter = chartAboveTable(m_chart, m_decades, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    connect(m_chart, &BarChartView::barClicked, this, &BirthsTab::chooseBar);
    connect(m_decades, &OverviewTable::rowChosen, this, &BirthsTab::chooseDecade);
}

void BirthsTab::showBirths(const BirthsOverTime& births)
{
    // Set before the table is filled, as its columns look the rows up through m_births.
    m_births = &births;
    m_chart->showChart(chartOf(births));
    listDecades();
}

const BarChartData& BirthsTab::chart() const
{
    return m_chart->data();
}

const QAbstractItemModel& BirthsTab::decades() const
{
    return m_decades->table();
}

BarChartData BirthsTab::chartOf(const BirthsOverTime& births) const
{
    BarChartData data;
    data.shape = BarChartData::Shape::Timeline;
    data.title = tr("Births per year");
    data.countName = tr("Entries");
    data.gapName = tr("No entry");
    data.unplacedName = tr("No readable year");
    // One bar for each element of years, in the same order, with the unplaced bar after them:
    // chooseBar depends on these positions.
    for (const YearBar& year : births.years)
        data.bars.push_back({QString::number(year.year), static_cast<double>(year.records.size()),
                             year.records.empty() ? BarKind::Gap : BarKind::Count});
    if (!births.withoutYear.empty())
        data.bars.push_back({tr("none", "no readable year, under its bar"),
                             static_cast<double>(births.withoutYear.size()), BarKind::Unplaced});
    return data;
}

void BirthsTab::chooseBar(int bar)
{
    const auto index = static_cast<std::size_t>(bar);
    // With 80 years, bars 0 to 79 are years and bar 80 is the unplaced one.
    if (index >= m_births->years.size()) {
        emit recordsChosen(tr("Entries without a readable year: %L1").arg(m_births->withoutYear.size()),
                           listOf(m_births->withoutYear));
        return;
    }
    const YearBar& year = m_births->years[index];
    if (!year.records.empty()) {
        // %1 leaves the year without a group separator, while %L2 writes the count in the locale's
        // way, as in "Births of 1845: 1,234".
        emit recordsChosen(tr("Births of %1: %L2").arg(year.year).arg(year.records.size()),
                           listOf(year.records));
        return;
    }
    // The band of any year in a gap leads to the same record, the gap's next; when that is null,
    // the click does nothing.
    if (const NumberGap* gap = gapHolding(m_births->gaps, year.year); gap && gap->next)
        emit recordChosen(gap->next);
}

void BirthsTab::listDecades()
{
    const std::vector<DecadeRow>& decades = m_births->decades;
    const auto rows = static_cast<int>(decades.size());
    const bool withoutYear = !m_births->withoutYear.empty();
    // The entries without a readable year have a row of their own, the last.
    const auto countsAt = [this, rows](int row) {
        return row < rows ? m_births->decades[static_cast<std::size_t>(row)].counts
                          : m_births->withoutYearCounts;
    };
    // The cells are computed when the table asks for them, not now. The functions capture `rows`
    // by value, so the table must be set anew whenever m_births changes, as showBirths does.
    std::vector<OverviewTableModel::Column> columns = {
        {tr("Decade"),
         [this, rows](int row) -> QVariant {
             return row < rows
                        ? QVariant(tr("%1s").arg(m_births->decades[static_cast<std::size_t>(row)].decade))
                        : QVariant(tr("No readable year"));
         }},
        {tr("Entries"), [countsAt](int row) -> QVariant { return countsAt(row).entries(); }},
        {tr("Boys"), [countsAt](int row) -> QVariant { return countsAt(row).boys; }},
        {tr("Girls"), [countsAt](int row) -> QVariant { return countsAt(row).girls; }},
        {tr("Sex not written"), [countsAt](int row) -> QVariant { return countsAt(row).notWritten; }},
    };
    m_decades->setTable(std::move(columns), rows + (withoutYear ? 1 : 0));
}

void BirthsTab::chooseDecade(int row)
{
    const auto index = static_cast<std::size_t>(row);
    if (index >= m_births->decades.size()) {
        // The extra row stands for the same entries as the unplaced bar, so it passes on that
        // bar's index, the number of years.
        chooseBar(static_cast<int>(m_births->years.size()));
        return;
    }
    const DecadeRow& decade = m_births->decades[index];
    emit recordsChosen(tr("Births of the %1s: %L2").arg(decade.decade).arg(decade.records.size()),
                       listOf(decade.records));
}

} // namespace birth
