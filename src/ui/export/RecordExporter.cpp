#include "ui/export/RecordExporter.h"

#include <QDir>
#include <QProgressDialog>
#include <QWidget>

#include "core/records/Records.h"
#include "shared/export/ExportWords.h"
#include "shared/files/FileNames.h"
#include "ui/export/ExportDialog.h"
#include "ui/widgets/Dialogs.h"

namespace birth {

RecordExporter::RecordExporter(Dialogs& dialogs, const Collation& collation, QWidget* window)
    : QObject(window), m_dialogs(dialogs), m_collation(collation), m_window(window)
{
}

void RecordExporter::run(const ExportLists& lists, const QString& booksFolder)
{
    ExportDialog dialog(
        {lists.shown ? 1u : 0u, lists.printList.size(), lists.found.size(), lists.all.count()}, m_window);
    m_dialogs.runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    const std::optional<QString> path = chooseFile(booksFolder);
    if (!path)
        return;
    const std::optional<ExportFormat> format = exportFormatFor(*path);
    if (!format) {
        m_dialogs.showError(m_window, tr("\"%1\" is neither a GEDCOM file (.ged) nor a CSV file (.csv); "
                                         "nothing was written.")
                                          .arg(shownPath(*path)));
        return;
    }
    const ExportTarget target = examineExportTarget(toFileName(*path), toFileName(booksFolder));
    if (target.refused()) {
        m_dialogs.showError(m_window,
                            tr("\"%1\" is %2. An export writes only to a regular file or a new name, "
                               "never over a book; nothing was written.")
                                .arg(shownPath(*path), refusedTargetText(target.kind)));
        return;
    }

    const std::vector<const BirthRecord*> shown{lists.shown};
    const RecordSequence all = lists.all.order();
    const RecordSequence* records = &all;
    const RecordSequence print = lists.printList;
    const RecordSequence found = lists.found;
    const RecordSequence one = shown;
    switch (dialog.choice()) {
    case ExportChoice::ShownRecord:
        records = &one;
        break;
    case ExportChoice::PrintList:
        records = &print;
        break;
    case ExportChoice::FoundRecords:
        records = &found;
        break;
    case ExportChoice::EveryRecord:
        break;
    }

    const SaveResult saved = save(target, *format, *records);
    if (saved.outcome == ExportOutcome::Cancelled)
        m_dialogs.showInformation(m_window, tr("The export was cancelled; nothing was written."));
    else if (saved.outcome == ExportOutcome::WriteFailed)
        m_dialogs.showError(
            m_window,
            tr("The export could not be written to \"%1\"; nothing was written.").arg(shownPath(*path)),
            saved.error);
}

std::optional<QString> RecordExporter::chooseFile(const QString& booksFolder)
{
    const QString start = m_lastFile.isEmpty() ? QDir(booksFolder).filePath(tr("births.ged")) : m_lastFile;
    const std::optional<QString> path =
        m_dialogs.chooseSaveFile(m_window, tr("Export"), start,
                                 tr("GEDCOM for family-tree programs (*.ged);;CSV for spreadsheets (*.csv)"));
    if (path)
        m_lastFile = *path;
    return path;
}

SaveResult RecordExporter::save(const ExportTarget& target, ExportFormat format,
                                const RecordSequence& records)
{
    // Shown only when the export takes longer than half a second.
    QProgressDialog progress(tr("Exporting %n record(s)…", nullptr, static_cast<int>(records.size())),
                             tr("Cancel"), 0, static_cast<int>(records.size()), m_window);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(tr("Export"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // The export says what it counts up to, which may be more than the records.
    const ExportProgress report = [&progress](std::size_t done, std::size_t total) {
        progress.setMaximum(static_cast<int>(total));
        progress.setValue(static_cast<int>(std::min(done, total)));
        return !progress.wasCanceled();
    };
    return saveExport(target, format, records, exportTexts(QLocale::system()), m_collation, report);
}

} // namespace birth
