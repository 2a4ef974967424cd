/*
 * Prints a list of headings, texts, charts and tables one below the other on as many pages as they
 * need. print opens the painter and sends each part to a drawing function, which asks PageFlow for
 * a strip of the page and draws at the top it returns. PageFlow holds the position reached and
 * turns the page when a strip does not fit. A page that cannot be opened sets a flag there, which
 * print checks to stop and choose its result.
 */
#include "ui/overview/OverviewReport.h"

#include <QAbstractItemModel>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <utility>

#include "ui/overview/ChartScene.h"
#include "ui/print/RecordPrinter.h"

namespace birth {

namespace {

constexpr qreal kTitlePoints = 14;
constexpr qreal kHeadingPoints = 12;
constexpr qreal kTextPoints = 9;
// A chart is laid out as on a screen of this many dots per inch, whose pixels its fonts are sized for.
constexpr qreal kLayoutDpi = 96;

QFont fontOf(qreal points, bool bold = false)
{
    // Sizes are in points, so text comes out equally large on paper at any printer resolution.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// One page after another, the title atop each; a part goes where the page has room.
class PageFlow {
  public:
    // The painter's origin is the corner of the printable area, so that area is moved to start at
    // 0, 0 and keeps its size. The painter must have begun on the printer already: that opened the
    // first page, which only needs its title here.
    PageFlow(QPainter& painter, QPrinter& printer, const QString& title)
        : m_painter(painter), m_printer(printer), m_title(title),
          m_page(printer.pageLayout()
                     .paintRectPixels(printer.resolution())
                     .translated(-printer.pageLayout().paintRectPixels(printer.resolution()).topLeft()))
    {
        startPage();
    }

    bool failed() const { return m_failed; }
    // The whole height below the title, however much of it is already used.
    qreal roomBelowTitle() const { return m_page.bottom() - m_bodyTop; }
    qreal width() const { return m_page.width(); }
    qreal resolution() const { return m_printer.resolution(); }

    // The top of `height` units of the page, on the next page when this one lacks them.
    qreal take(qreal height)
    {
        // With the bottom at 1000, the body from 100 and 900 reached, a strip of 200 would end at
        // 1100, so it goes to the next page and take returns 100. The second test lets a strip
        // taller than the body stay on a page still empty, as another page would give it no more
        // room.
        if (m_y + height > m_page.bottom() && m_y > m_bodyTop)
            nextPage();
        const qreal top = m_y;
        m_y += height;
        return top;
    }
    void nextPage()
    {
        // On failure the position stays where it was and only the flag tells, so callers have to
        // ask failed().
        if (!m_printer.newPage()) {
            m_failed = true;
            return;
        }
        startPage();
    }
    QPainter& painter() { return m_painter; }

  private:
    void startPage()
    {
        ++m_pageNumber;
        m_painter.setPen(Qt::black);
        m_painter.setFont(fontOf(kTitlePoints, true));
        const qreal titleHeight = m_painter.fontMetrics().height();
        m_painter.drawText(QRectF(0, 0, m_page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                           m_title);
        m_painter.setFont(fontOf(kTextPoints));
        m_painter.drawText(QRectF(0, 0, m_page.width(), titleHeight), Qt::AlignRight | Qt::AlignVCenter,
                           OverviewReport::tr("Page %1").arg(m_pageNumber));
        // A title 40 units high puts the start of the body at 64.
        m_bodyTop = titleHeight * 1.6;
        m_y = m_bodyTop;
    }

    QPainter& m_painter;
    QPrinter& m_printer;
    const QString m_title;
    const QRectF m_page;
    qreal m_bodyTop = 0;
    qreal m_y = 0;
    int m_pageNumber = 0;
    bool m_failed = false;
};

void drawLine(PageFlow& flow, const QString& text, const QFont& font)
{
    QPainter& painter = flow.painter();
    painter.setFont(font);
    const qreal height = painter.fontMetrics().height() * 1.3;
    const qreal top = flow.take(height);
    painter.drawText(QRectF(0, top, flow.width(), height), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void drawChart(PageFlow& flow, const ReportPart& part)
{
    // A share of the full body height, so a share up to 1 fits on one page, and take moves the
    // chart on if too little is left.
    const qreal height = flow.roomBelowTitle() * part.chartShare;
    const qreal top = flow.take(height);
    const QRectF target(0, top, flow.width(), height);
    // Converts printer dots to layout pixels: at 1200 dots per inch a target 9600 wide is laid out
    // 768 wide, and drawInto enlarges it 12.5 times. Fonts sized for the screen thus keep their
    // proportion to the paper.
    ChartScene(part.chart, target.size() * kLayoutDpi / flow.resolution()).drawInto(flow.painter(), target);
}

// A number as the screen's table shows it, in the window's language: "1,204".
QString cellText(const QVariant& value)
{
    bool isNumber = false;
    // A text of digits converts as well, so strings are ruled out below: a page "003" stays "003"
    // and is not turned into "3".
    const qulonglong number = value.toULongLong(&isNumber);
    return isNumber && value.typeId() != QMetaType::QString ? QLocale().toString(number) : value.toString();
}

// Columns as wide as their widest text, as far as the page reaches; the heading of a
// column of numbers stands at its right, as they do.
void drawTable(PageFlow& flow, const ReportPart& part)
{
    const QAbstractItemModel& table = *part.table;
    QPainter& painter = flow.painter();
    const int columns = table.columnCount();
    const int rows = std::min(table.rowCount(), part.tableRows);
    const QFont plain = fontOf(kTextPoints);
    const QFont bold = fontOf(kTextPoints, true);
    // Measured for the printer, as screen metrics would give widths in the wrong units.
    const QFontMetricsF plainMetrics(plain, painter.device());
    const QFontMetricsF boldMetrics(bold, painter.device());
    const qreal gap = plainMetrics.averageCharWidth() * 2;
    std::vector<qreal> widths(static_cast<std::size_t>(columns));
    std::vector<Qt::Alignment> alignments(static_cast<std::size_t>(columns), Qt::AlignLeft);
    for (int column = 0; column < columns; ++column) {
        qreal widest = boldMetrics.horizontalAdvance(table.headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < rows; ++row)
            widest =
                std::max(widest, plainMetrics.horizontalAdvance(cellText(table.index(row, column).data())));
        widths[static_cast<std::size_t>(column)] = widest + gap;
        // The first row decides how a whole column is aligned, its heading included. The mask
        // drops the vertical part, and a table without rows stays at the left.
        if (rows > 0)
            alignments[static_cast<std::size_t>(column)] =
                Qt::Alignment(table.index(0, column).data(Qt::TextAlignmentRole).toInt()) &
                Qt::AlignHorizontal_Mask;
    }
    const qreal rowHeight = plainMetrics.height() * 1.25;
    // Draws one row, with -1 for the headings. Columns that would start beyond the page are left
    // out.
    const auto drawRow = [&](int row) {
        const qreal top = flow.take(rowHeight);
        qreal x = 0;
        for (int column = 0; column < columns && x < flow.width(); ++column) {
            const auto at = static_cast<std::size_t>(column);
            const QString text = row < 0 ? table.headerData(column, Qt::Horizontal).toString()
                                         : cellText(table.index(row, column).data());
            // The last column that fits is cut to the room left: on a page 1000 wide, a column of
            // 300 starting at 900 with a gap of 20 gets 100 - 10 = 90, and its text is elided to
            // that.
            const QRectF cell(x, top, std::min(widths[at], flow.width() - x) - gap / 2, rowHeight);
            painter.drawText(
                cell, static_cast<int>(alignments[at] | Qt::AlignVCenter),
                painter.fontMetrics().elidedText(text, Qt::ElideRight, static_cast<int>(cell.width())));
            x += widths[at];
        }
    };
    painter.setFont(bold);
    drawRow(-1);
    painter.setFont(plain);
    for (int row = 0; row < rows && !flow.failed(); ++row)
        drawRow(row);
    // For 1,234 rows with 30 printed, this says that 1,204 more exist.
    if (table.rowCount() > rows)
        drawLine(flow, OverviewReport::tr("… and %L1 more").arg(table.rowCount() - rows), plain);
}

} // namespace

OverviewReport::OverviewReport(QString title, std::vector<ReportPart> parts)
    : m_title(std::move(title)), m_parts(std::move(parts))
{
}

PrintResult OverviewReport::print(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::NotStarted;
    PageFlow flow(painter, printer, m_title);
    for (const ReportPart& part : m_parts) {
        // This turns the page whatever room is left, unlike take. The check after it keeps the
        // part from being drawn over the old page if that fails.
        if (part.newPage)
            flow.nextPage();
        if (flow.failed())
            break;
        switch (part.kind) {
        case ReportPart::Kind::Heading:
            // Half a line of space above a heading.
            flow.take(painter.fontMetrics().height() * 0.5);
            drawLine(flow, part.text, fontOf(kHeadingPoints, true));
            break;
        case ReportPart::Kind::Text:
            drawLine(flow, part.text, fontOf(kTextPoints));
            break;
        case ReportPart::Kind::Chart:
            drawChart(flow, part);
            break;
        case ReportPart::Kind::Table:
            drawTable(flow, part);
            break;
        }
    }
    // A missing page decides the result, however the painter ends.
    if (flow.failed()) {
        painter.end();
        return PrintResult::NoNewPage;
    }
    // The print job is completed by end(), so its outcome counts too.
    return painter.end() ? PrintResult::Printed : PrintResult::NotFinished;
}

} // namespace birth
