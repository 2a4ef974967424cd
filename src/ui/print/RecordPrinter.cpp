#include "ui/print/RecordPrinter.h"

#include <QPainter>
#include <QPrinter>
#include <QTextOption>
#include <algorithm>

#include "core/output/PrintLayout.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

PrintableArea printableArea(const QPrinter& printer)
{
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    return {page.width(), page.height(), printer.pageLayout().orientation() == QPageLayout::Landscape};
}

// The panel's font two points larger; values are printed in its plain style.
void usePanelFont(QPainter& painter, QFont font, bool plainStyle)
{
    font.setPointSizeF(font.pointSizeF() + 2);
    if (plainStyle) {
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
}

// Text with its top-left corner at (x, y).
void drawTextAt(QPainter& painter, int x, int y, const QString& text)
{
    painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

// A value wider than the room left on the page wraps at its words, or anywhere in a
// word longer than a line.
QTextOption wrapping()
{
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// Where `text` goes with its top-left corner at (x, y) and `room` units to its right.
QRectF valueBox(QPainter& painter, int x, int y, int room, const QString& text)
{
    return painter.boundingRect(QRectF(x, y, room, painter.fontMetrics().height()), text, wrapping());
}

// A value that fits prints as it always did; a longer one wraps within `room`.
void drawValueAt(QPainter& painter, int x, int y, int room, const QString& text)
{
    if (painter.fontMetrics().horizontalAdvance(text) <= room)
        drawTextAt(painter, x, y, text);
    else
        painter.drawText(valueBox(painter, x, y, room, text), text, wrapping());
}

} // namespace

RecordPrinter::RecordPrinter(const QString& title, const QFont& captionFont, const QFont& valueFont)
    : m_title(title), m_captionFont(captionFont), m_valueFont(valueFont)
{
}

PrintResult RecordPrinter::print(QPrinter& printer, std::size_t count,
                                 const std::function<RecordRowTexts(std::size_t)>& rowsOf) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::NotStarted;
    PrintResult result = PrintResult::Printed;
    for (std::size_t i = 0; i < count; ++i) {
        const bool upperHalf = isEven(static_cast<std::int64_t>(i));
        drawRecord(painter, printer, rowsOf(i), upperHalf);
        if (!upperHalf && i + 1 < count && !printer.newPage()) {
            result = PrintResult::NoNewPage;
            break;
        }
    }
    // The first failure is the one to tell.
    if (!painter.end() && result == PrintResult::Printed)
        result = PrintResult::NotFinished;
    return result;
}

QString RecordPrinter::failureText(PrintResult result)
{
    switch (result) {
    case PrintResult::Printed:
        break;
    case PrintResult::NotStarted:
        return tr("The printer could not be started.");
    case PrintResult::NoNewPage:
        return tr("The printer could not start a new page.");
    case PrintResult::NotFinished:
        return tr("The printer reported an error while finishing the document.");
    }
    return {};
}

void RecordPrinter::drawRecord(QPainter& painter, const QPrinter& printer, const RecordRowTexts& rows,
                               bool upperHalf) const
{
    const PrintableArea area = printableArea(printer);
    usePanelFont(painter, m_captionFont, false);
    const int anchor = inchesToPixels(area, 2.5);
    const int h = painter.fontMetrics().height();
    const int top = inchesToPixels(area, upperHalf ? 0.75 : 5.25);
    std::array<int, kPrintedRows> tops = rowTops(top, h);

    usePanelFont(painter, m_valueFont, true);
    const int valueColumn = anchor + painter.fontMetrics().horizontalAdvance(QLatin1Char('W'));
    const int room = std::max(1, area.width - valueColumn);
    // The rows below a wrapped value move down by the lines it took more than one.
    int below = 0;
    for (std::size_t i = 0; i < kShownRows.size(); ++i) {
        tops[i] += below;
        const QString& value = rows.values[rowIndex(kShownRows[i])];
        if (painter.fontMetrics().horizontalAdvance(value) > room) {
            const int height =
                static_cast<int>(valueBox(painter, valueColumn, tops[i], room, value).height());
            below += std::max(0, height - painter.fontMetrics().height());
        }
    }

    usePanelFont(painter, m_captionFont, false);
    drawTextAt(painter, titleLeft(anchor, painter.fontMetrics().horizontalAdvance(m_title)), top, m_title);
    for (std::size_t i = 0; i < kShownRows.size(); ++i) {
        const QString& caption = rows.captions[rowIndex(kShownRows[i])];
        drawTextAt(painter, anchor - painter.fontMetrics().horizontalAdvance(caption), tops[i], caption);
    }

    usePanelFont(painter, m_valueFont, true);
    for (std::size_t i = 0; i < kShownRows.size(); ++i)
        drawValueAt(painter, valueColumn, tops[i], room, rows.values[rowIndex(kShownRows[i])]);
}

} // namespace birth
