// Printing the shown record, and the print list two records to a page.

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QTabWidget>

#include "app/Dialogs.h"
#include "app/RecordText.h"
#include "app/TForm1.h"
#include "output/PrintLayout.h"
#include "records/TextRoutines.h"

namespace birth {

namespace {

PrintableArea printableArea(const QPrinter& printer)
{
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    return {page.width(), page.height(), printer.pageLayout().orientation() == QPageLayout::Landscape};
}

// A label's font, 2 points larger, in the label's colour.
void useLabelFont(QPainter& canvas, const QLabel& label, bool plainStyle)
{
    QFont font = label.font();
    font.setPointSizeF(font.pointSizeF() + 2);
    if (plainStyle) {
        font.setBold(false);
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
    }
    canvas.setFont(font);
    canvas.setPen(label.palette().color(QPalette::WindowText));
}

// Text with its top-left corner at (x, y).
void drawTextAt(QPainter& canvas, int x, int y, const QString& text)
{
    canvas.drawText(x, y + canvas.fontMetrics().ascent(), text);
}

QString recordDocumentName(const QString& caption, const BirthRecord& record)
{
    return caption + QStringLiteral(" - Book %1, page %2, line %3")
                         .arg(fromRecordText(record.Book.view()), fromRecordText(record.Page.view()),
                              fromRecordText(record.LineNo.view()));
}

QString listDocumentName(const QString& caption, std::size_t count)
{
    return caption + (count == 1 ? QStringLiteral(" - 1 record") : QStringLiteral(" - %1 records").arg(count));
}

} // namespace

void TForm1::PrintRecord(QPainter& canvas, QPrinter& printer, bool upperHalf)
{
    const PrintableArea area = printableArea(printer);
    useLabelFont(canvas, *Label1, false);
    const int anchor = InchesToPixels(area, 2.5);
    const int h = canvas.fontMetrics().height();
    const int top = InchesToPixels(area, upperHalf ? 0.75 : 5.25);

    drawTextAt(canvas, titleLeft(anchor, canvas.fontMetrics().horizontalAdvance(windowTitle())), top, windowTitle());
    const std::array<const QLabel*, kPrintedRows> captions{Label23, Label1, Label2, Label3, Label4,
                                                           Label5,  Label6, Label7, Label8, Label9,
                                                           Label10, Label11, Label12, Label13, Label14};
    const std::array<const QLabel*, kPrintedRows> values{lblBook, lblPage,  lblLine, lblLName, lblFName,
                                                         lblSex,  lblRace,  lblFather, lblMother, lblRes,
                                                         lblOcc,  lblDOB,   lblPlace, lblDate,  lblNotes};
    const std::array<int, kPrintedRows> tops = rowTops(top, h);
    for (std::size_t row = 0; row < kPrintedRows; ++row) {
        const QString caption = captions[row]->text();
        drawTextAt(canvas, anchor - canvas.fontMetrics().horizontalAdvance(caption), tops[row], caption);
    }

    useLabelFont(canvas, *lblPage, true);
    const int valueColumn = anchor + canvas.fontMetrics().horizontalAdvance(QLatin1Char('W'));
    for (std::size_t row = 0; row < kPrintedRows; ++row)
        drawTextAt(canvas, valueColumn, tops[row], values[row]->text());
}

void TForm1::printJob(const QString& documentName, const std::vector<const BirthRecord*>& records)
{
    // No records: the one the window shows, as it shows it.
    const std::size_t count = records.empty() ? 1 : records.size();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (!m_dialogs.choosePrinter(this, printer))
        return;

    HighlightSortField(-1);
    QApplication::processEvents();
    QPainter canvas;
    QString failure;
    if (!canvas.begin(&printer)) {
        failure = QStringLiteral("The printer could not be started.");
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            if (!records.empty()) {
                CurrentRecord = records[i];
                LoadLabels(this, *CurrentRecord);
            }
            PrintRecord(canvas, printer, IsEven(static_cast<std::int64_t>(i)));
            if (!IsEven(static_cast<std::int64_t>(i)) && i + 1 < count && !printer.newPage()) {
                failure = QStringLiteral("The printer could not start a new page.");
                break;
            }
        }
        if (!canvas.end() && failure.isEmpty())
            failure = QStringLiteral("The printer reported an error while finishing the document.");
    }
    HighlightSortField(PageControl1->currentIndex());
    if (!failure.isEmpty())
        m_dialogs.showError(this, QStringLiteral("Printing failed. ") + failure);
}

void TForm1::btnPrintClick()
{
    printJob(recordDocumentName(windowTitle(), *CurrentRecord), {});
}

void TForm1::btnPrintPLClick()
{
    if (PrintList.empty()) {
        m_dialogs.showInformation(this, QStringLiteral("The Print List is empty."));
        return;
    }
    printJob(listDocumentName(windowTitle(), PrintList.size()), PrintList);
}

void TForm1::btnAddToPLClick()
{
    PrintList.push_back(Records->ref(static_cast<std::uint32_t>(CurrentIndex)));
    lblPLCount->setText(QString::number(PrintList.size()));
}

void TForm1::btnClearPLClick()
{
    PrintList.clear();
    lblPLCount->setText(QStringLiteral("0"));
}

} // namespace birth
