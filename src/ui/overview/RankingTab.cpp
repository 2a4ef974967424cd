/*
 * Shows one list of counted texts at a time, as bars and as a table, and tells the records of the
 * text chosen in either. showLists keeps the lists and calls showKind, which points m_shown at the
 * chosen one and refills both views; the box calls showKind too. Table cells and chooseText read
 * m_shown later, so it must stay the list that the views were filled from.
 */
#include "ui/overview/RankingTab.h"

#include <QComboBox>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "ui/overview/BarChartView.h"
#include "ui/overview/OverviewTable.h"

namespace birth {

namespace {
// The chart's bars; the table lists them all.
constexpr std::size_t kChartedTexts = 30;
} // namespace

RankingTab::RankingTab(const QString& name, std::vector<Kind> kinds, QWidget* parent)
    : QWidget(parent), m_kinds(std::move(kinds)), m_chart(new BarChartView(this)),
      m_table(new OverviewTable(name + QStringLiteral("Table"), this))
{
    m_chart->setObjectName(name + QStringLiteral("Chart"));
    // Room for each bar's label; the chart scrolls in a panel lower than that.
    m_chart->setMinimumHeight(fontMetrics().height() * static_cast<int>(kChartedTexts) * 4 / 3);
    auto* chartArea = new QScrollArea(this);
    chartArea->setWidget(m_chart);
    chartArea->setWidgetResizable(true);
    chartArea->setFrameShape(QFrame::NoFrame);
    chartArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chartArea->setMinimumHeight(readableChartHeight(*this));
    QWidget* splitter = chartAboveTable(chartArea, m_table, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // With a single kind m_kindBox stays null, which showKind takes as the first kind.
    if (m_kinds.size() > 1) {
        m_kindBox = new QComboBox(this);
        m_kindBox->setObjectName(name + QStringLiteral("KindBox"));
        for (const Kind& kind : m_kinds)
            m_kindBox->addItem(kind.title);
        layout->addWidget(m_kindBox);
        // Connected after the items are added: the first item changes the current index, and
        // showKind would then read m_lists while it is still empty.
        connect(m_kindBox, &QComboBox::currentIndexChanged, this, &RankingTab::showKind);
    }
    layout->addWidget(splitter);
    // Bars are the list's first texts in the list's order, so a bar's number and a table row mean
    // the same text and one method serves both.
    connect(m_chart, &BarChartView::barClicked, this, &RankingTab::chooseText);
    connect(m_table, &OverviewTable::rowChosen, this, &RankingTab::chooseText);
}

void RankingTab::showLists(std::vector<const std::vector<TextCount>*> lists)
{
    // Needs a list for each kind, in the order of m_kinds, as showKind uses one index for both.
    m_lists = std::move(lists);
    showKind();
}

const BarChartData& RankingTab::chart() const
{
    return m_chart->data();
}

QString RankingTab::textOf(const TextCount& count) const
{
    return QString::fromStdString(count.text);
}

void RankingTab::showKind()
{
    // A box with no current item gives -1, which max turns into the first kind.
    const auto kind = static_cast<std::size_t>(m_kindBox ? std::max(0, m_kindBox->currentIndex()) : 0);
    m_shown = m_lists[kind];
    BarChartData data;
    data.shape = BarChartData::Shape::Ranking;
    data.title = m_kinds[kind].title;
    data.countName = tr("Entries");
    // A list of 500 texts gives 30 bars, one of 12 gives 12; an empty list gives none.
    for (std::size_t i = 0; i < std::min(kChartedTexts, m_shown->size()); ++i)
        data.bars.push_back({textOf((*m_shown)[i]), static_cast<double>((*m_shown)[i].records.size())});
    m_chart->showChart(std::move(data));
    std::vector<OverviewTableModel::Column> columns = {
        {m_kinds[kind].heading,
         [this](int row) -> QVariant { return textOf((*m_shown)[static_cast<std::size_t>(row)]); }},
        {tr("Entries"),
         [this](int row) -> QVariant {
             return static_cast<qulonglong>((*m_shown)[static_cast<std::size_t>(row)].records.size());
         }},
    };
    m_table->setTable(std::move(columns), static_cast<int>(m_shown->size()));
}

// The heading and the records come from the same entry, so the number in the heading matches the
// records sent with it.
void RankingTab::chooseText(int row)
{
    const TextCount& count = (*m_shown)[static_cast<std::size_t>(row)];
    emit recordsChosen(tr("%1: %L2 entries").arg(textOf(count)).arg(count.records.size()),
                       {count.records.begin(), count.records.end()});
}

} // namespace birth
