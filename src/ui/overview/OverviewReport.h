#pragma once
// The overview printed as a report: the register's title atop every page, then its
// parts top to bottom, each where the page has room for it, else on the next:
// headings, lines of text, charts, and tables (a heading row, then rows as far as
// asked; those left out are counted under the table).

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "ui/overview/BarChart.h"

class QAbstractItemModel;
class QPainter;
class QPrinter;

namespace birth {

enum class PrintResult;

struct ReportPart {
    enum class Kind { Heading, Text, Chart, Table };
    Kind kind = Kind::Text;
    QString text = {};
    BarChartData chart = {};
    // Of the page's height below the title.
    double chartShare = 0.45;
    const QAbstractItemModel* table = nullptr;
    int tableRows = 40;
    // Begins a new page, whatever room is left.
    bool newPage = false;
};

class OverviewReport {
    Q_DECLARE_TR_FUNCTIONS(birth::OverviewReport)

  public:
    OverviewReport(QString title, std::vector<ReportPart> parts);

    PrintResult print(QPrinter& printer) const;

  private:
    const QString m_title;
    const std::vector<ReportPart> m_parts;
};

} // namespace birth
