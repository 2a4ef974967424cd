#pragma once
// Texts of the overview by frequency, most frequent first: a bar chart of the first
// 30, above the whole list in a table. A tab may offer several lists (birth places
// and residences) to choose from. A bar or a row lists the records of its text.

#include <QWidget>
#include <vector>

#include "core/overview/RegisterOverview.h"
#include "ui/overview/BarChart.h"

class QComboBox;

namespace birth {

class BarChartView;
class OverviewTable;

class RankingTab : public QWidget {
    Q_OBJECT

  public:
    // One of the lists the tab shows: what its texts are, as a chart's title and a
    // column's heading say it.
    struct Kind {
        QString title;   // "Places of birth"
        QString heading; // "Place"
    };

    // With two kinds or more, a box chooses which one shows; `name` names the tab's controls.
    RankingTab(const QString& name, std::vector<Kind> kinds, QWidget* parent);

    // The lists of each kind, in their order; they must outlive what the tab shows of
    // them, until the next call.
    void showLists(std::vector<const std::vector<TextCount>*> lists);
    const BarChartData& chart() const;

  signals:
    void recordsChosen(const QString& heading, const std::vector<const birth::BirthRecord*>& records);

  private:
    void showKind();
    void chooseText(int row);
    QString textOf(const TextCount& count) const;

    const std::vector<Kind> m_kinds;
    std::vector<const std::vector<TextCount>*> m_lists;
    const std::vector<TextCount>* m_shown = nullptr;
    QComboBox* m_kindBox = nullptr;
    BarChartView* m_chart;
    OverviewTable* m_table;
};

} // namespace birth
