#pragma once
// Print and Print Preview of the shown record and of the print list: the printer
// dialog or the preview window, the document's name the printer queue shows, and the
// box that says why a job failed. The pages are drawn by RecordPrinter.

#include <QObject>
#include <QPageLayout>
#include <QString>
#include <functional>
#include <vector>

#include "core/records/Conversions.h"

class QPrinter;
class QWidget;

namespace birth {

class BirthRecord;
class BrowseSession;
class Dialogs;
enum class PrintResult;
class RecordPanel;

class PrintJobs : public QObject {
    Q_OBJECT

  public:
    // The pages take the window's title and the record panel's fonts; the boxes open
    // over `window`.
    PrintJobs(const BrowseSession& session, Dialogs& dialogs, const MonthNames& monthNames,
              const RecordPanel& recordPanel, QWidget& window);

  public slots:
    void printShownRecord();
    void previewShownRecord();
    // The print list's records, or a word that it is empty.
    void printPrintList();
    void previewPrintList();

  public:
    // A print job of the program's own for other pages, such as a chart: the printer
    // dialog, then `draw` on the printer chosen, and the box that says why it failed.
    void printPages(const QString& documentName, QPageLayout::Orientation orientation,
                    const std::function<PrintResult(QPrinter&)>& draw);

  private:
    enum class Output { Printer, Preview };
    void printPrintListTo(Output output);
    // Prints `records` two to a page, or shows those pages in a preview.
    void printRecords(Output output, const QString& documentName,
                      const std::vector<const BirthRecord*>& records);
    void runPrintJob(QPrinter& printer, const std::function<PrintResult(QPrinter&)>& draw);
    PrintResult drawRecords(QPrinter& printer, const std::vector<const BirthRecord*>& records);
    QString shownRecordDocumentName() const;
    QString printListDocumentName() const;

    const BrowseSession& m_session;
    Dialogs& m_dialogs;
    const MonthNames& m_monthNames;
    const RecordPanel& m_recordPanel;
    QWidget& m_window;
};

} // namespace birth
