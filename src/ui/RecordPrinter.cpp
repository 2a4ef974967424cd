#include "ui/RecordPrinter.h"

#include <QPainter>
#include <QPrinter>

#include "core/output/PrintLayout.h"
#include "core/text/TextRoutines.h"
#include "ui/RecordPanel.h"

namespace birth {

namespace {

PrintableArea printableArea(const QPrinter& printer)
{
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    return {page.width(), page.height(), printer.pageLayout().orientation() == QPageLayout::Landscape};
}

// The panel's font two points larger; values are printed in its plain style.
void usePanelFont(QPainter& painter, QFont font, const QColor& color, bool plainStyle)
{
    font.setPointSizeF(font.pointSizeF() + 2);
    if (plainStyle) {
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
    }
    painter.setFont(font);
    painter.setPen(color);
}

// Text with its top-left corner at (x, y).
void drawTextAt(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

} // namespace

RecordPrinter::RecordPrinter(const RecordPanel& panel, const QString& title) : m_panel(panel), m_title(title)
{
}

QString RecordPrinter::print(QPrinter& printer, std::size_t count,
                             const std::function<void(std::size_t)>& showRecord) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return tr("The printer could not be started.");
    QString failure;
    for (std::size_t i = 0; i < count; ++i) {
        showRecord(i);
        const bool upperHalf = isEven(static_cast<std::int64_t>(i));
        drawRecord(painter, printer, upperHalf);
        if (!upperHalf && i + 1 < count && !printer.newPage()) {
            failure = tr("The printer could not start a new page.");
            break;
        }
    }
    if (!painter.end() && failure.isEmpty())
        failure = tr("The printer reported an error while finishing the document.");
    return failure;
}

void RecordPrinter::drawRecord(QPainter& painter, const QPrinter& printer, bool upperHalf) const
{
    const PrintableArea area = printableArea(printer);
    usePanelFont(painter, m_panel.captionFont(), m_panel.textColor(), false);
    const int anchor = inchesToPixels(area, 2.5);
    const int h = painter.fontMetrics().height();
    const int top = inchesToPixels(area, upperHalf ? 0.75 : 5.25);

    drawTextAt(painter, titleLeft(anchor, painter.fontMetrics().horizontalAdvance(m_title)), top, m_title);
    const std::array<int, kPrintedRows> tops = rowTops(top, h);
    for (std::size_t i = 0; i < kShownRows.size(); ++i) {
        const QString caption = m_panel.caption(kShownRows[i]);
        drawTextAt(painter, anchor - painter.fontMetrics().horizontalAdvance(caption), tops[i], caption);
    }

    usePanelFont(painter, m_panel.valueFont(), m_panel.textColor(), true);
    const int valueColumn = anchor + painter.fontMetrics().horizontalAdvance(QLatin1Char('W'));
    for (std::size_t i = 0; i < kShownRows.size(); ++i)
        drawTextAt(painter, valueColumn, tops[i], m_panel.value(kShownRows[i]));
}

} // namespace birth
