/*
 * Brings records, or pages drawn by a caller, to a printer or a preview. The shown record and the
 * Print List both go through printRecords, which opens the preview or passes the drawing to
 * runPrintJob; printPages passes a caller's drawing to the same runPrintJob. Preview and print
 * share drawRecords, so both lay out the records in the same way.
 */
#include "ui/print/PrintJobs.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QWidget>

#include "core/browse/BrowseSession.h"
#include "shared/text/RecordRowTexts.h"
#include "shared/text/RecordText.h"
#include "ui/browse/RecordPanel.h"
#include "ui/print/RecordPrinter.h"
#include "ui/widgets/Dialogs.h"
#include "ui/widgets/RepaintBeforeWork.h"

namespace birth {

// Session, dialogs, month names and panel are kept as references and must outlive this object,
// which its parent, the window, deletes.
PrintJobs::PrintJobs(const BrowseSession& session, Dialogs& dialogs, const MonthNames& monthNames,
                     const RecordPanel& recordPanel, QWidget& window)
    : QObject(&window), m_session(session), m_dialogs(dialogs), m_monthNames(monthNames),
      m_recordPanel(recordPanel), m_window(window)
{
}

void PrintJobs::printShownRecord()
{
    // A list of one, so that a single record takes the same way as the Print List; the list lives
    // until printRecords returns.
    printRecords(Output::Printer, shownRecordDocumentName(), {&m_session.shownRecord()});
}

void PrintJobs::previewShownRecord()
{
    printRecords(Output::Preview, shownRecordDocumentName(), {&m_session.shownRecord()});
}

void PrintJobs::printPrintList()
{
    printPrintListTo(Output::Printer);
}

void PrintJobs::previewPrintList()
{
    printPrintListTo(Output::Preview);
}

void PrintJobs::printPrintListTo(Output output)
{
    // Tested before a printer is set up, so an empty list opens neither the print dialog nor a
    // preview.
    if (m_session.printList().empty()) {
        m_dialogs.showInformation(&m_window, tr("The Print List is empty."));
        return;
    }
    printRecords(output, printListDocumentName(), m_session.printList());
}

void PrintJobs::printRecords(Output output, const QString& documentName,
                             const std::vector<const BirthRecord*>& records)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (output == Output::Preview) {
        QPrintPreviewDialog preview(&printer, &m_window);
        preview.setObjectName(QStringLiteral("printPreview"));
        preview.setWindowTitle(tr("Print Preview"));
        // The preview asks for its pages by this signal, and may do so more than once, so the
        // records are drawn anew each time. The lambda holds `records` by reference, which relies
        // on runModal returning only when the dialog is done.
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this, &records](QPrinter* target) { drawRecords(*target, records); });
        m_dialogs.runModal(preview);
        return;
    }
    runPrintJob(printer, [this, &records](QPrinter& target) { return drawRecords(target, records); });
}

void PrintJobs::printPages(const QString& documentName, QPageLayout::Orientation orientation,
                           const std::function<PrintResult(QPrinter&)>& draw)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    // Set before runPrintJob passes the printer to choosePrinter, so the dialog gets it with this
    // orientation.
    printer.setPageOrientation(orientation);
    runPrintJob(printer, draw);
}

void PrintJobs::runPrintJob(QPrinter& printer, const std::function<PrintResult(QPrinter&)>& draw)
{
    // Without a chosen printer the job ends here: nothing is drawn and no message shown.
    if (!m_dialogs.choosePrinter(&m_window, printer))
        return;
    // The window repaints where the print dialog was before the job takes over.
    repaintBeforeWork();
    const PrintResult result = draw(printer);
    // Each result but Printed is told to the user, for records and for a caller's pages alike.
    if (result != PrintResult::Printed)
        m_dialogs.showError(&m_window, tr("Printing failed. ") + RecordPrinter::failureText(result));
}

PrintResult PrintJobs::drawRecords(QPrinter& printer, const std::vector<const BirthRecord*>& records)
{
    // Made anew for each drawing, so it takes the window's title and the panel's fonts as they are
    // now. The texts of a record are made when the printer asks for its index, which must be below
    // records.size().
    const RecordPrinter recordPrinter(m_window.windowTitle(), m_recordPanel.captionFont(),
                                      m_recordPanel.valueFont());
    return recordPrinter.print(printer, records.size(),
                               [&](std::size_t i) { return recordRowTexts(*records[i], m_monthNames); });
}

QString PrintJobs::shownRecordDocumentName() const
{
    const BirthRecord& record = m_session.shownRecord();
    return m_window.windowTitle() + tr(" - Book %1, page %2, line %3")
                                        .arg(fromRecordText(record.book(), record.encoding()),
                                             fromRecordText(record.page(), record.encoding()),
                                             fromRecordText(record.line(), record.encoding()));
}

QString PrintJobs::printListDocumentName() const
{
    const std::size_t listed = m_session.printList().size();
    // One record has a wording of its own; 25 give " - 25 records". A count of 0 does not get
    // here, as printPrintListTo returns first.
    const QString count = listed == 1 ? tr(" - 1 record") : tr(" - %1 records").arg(listed);
    return m_window.windowTitle() + count;
}

} // namespace birth
