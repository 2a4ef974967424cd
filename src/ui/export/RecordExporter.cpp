#include "ui/export/RecordExporter.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProgressDialog>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include "core/records/Records.h"
#include "shared/export/ExportFormatTexts.h"
#include "shared/export/ExportWords.h"
#include "shared/files/FileNames.h"
#include "ui/export/ExportDialog.h"
#include "ui/export/ExportTask.h"
#include "ui/widgets/Dialogs.h"

namespace birth {

RecordExporter::RecordExporter(Dialogs& dialogs, const Collation& collation, QWidget* window)
    : QObject(window), m_dialogs(dialogs), m_collation(collation), m_window(window)
{
    setObjectName(QStringLiteral("recordExporter"));
    // The export says what it counts up to, which may be more than the records.
    connect(&m_watcher, &QFutureWatcherBase::progressRangeChanged, this, [this](int minimum, int maximum) {
        if (m_progress)
            m_progress->setRange(minimum, maximum);
    });
    connect(&m_watcher, &QFutureWatcherBase::progressValueChanged, this, [this](int value) {
        if (m_progress)
            m_progress->setValue(value);
    });
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &RecordExporter::showOutcome);
}

RecordExporter::~RecordExporter()
{
    stop();
}

void RecordExporter::run(const ExportLists& lists, const QString& booksFolder, const RegisterDetails& details)
{
    // The format of the file written last comes first again.
    const ExportFormat* lastFormat = exportFormatFor(m_lastFile);
    ExportDialog dialog(
        {lists.shown ? 1u : 0u, lists.printList.size(), lists.found.size(), lists.all.count()},
        lastFormat ? *lastFormat : exportFormats().front(), m_window);
    m_dialogs.runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    const ExportFormat& format = dialog.format();
    const std::optional<QString> path = chooseFile(booksFolder, details, format);
    if (!path)
        return;
    const ExportTarget target = examineExportTarget(toFileName(*path), toFileName(booksFolder));
    if (target.refused()) {
        m_dialogs.showError(m_window,
                            tr("\"%1\" is %2. An export writes only to a regular file or a new name, "
                               "never over a book; nothing was written.")
                                .arg(shownPath(*path), refusedTargetText(target.kind)));
        return;
    }

    // The list as it is now: the window may sort or change it while the export writes.
    const RecordSequence all = lists.all.order();
    std::vector<const BirthRecord*> records;
    switch (dialog.choice()) {
    case ExportChoice::ShownRecord:
        records.assign(1, lists.shown);
        break;
    case ExportChoice::PrintList:
        records = lists.printList;
        break;
    case ExportChoice::FoundRecords:
        records = lists.found;
        break;
    case ExportChoice::EveryRecord:
        records.assign(all.begin(), all.end());
        break;
    }
    m_path = *path;
    start(target, format, std::move(records), exportTexts(QLocale(), details), lists);
}

void RecordExporter::stop()
{
    if (!isRunning())
        return;
    m_watcher.cancel();
    m_watcher.waitForFinished();
    end();
}

std::optional<QString> RecordExporter::chooseFile(const QString& booksFolder, const RegisterDetails& details,
                                                  const ExportFormat& format)
{
    const QString suffix = newFileSuffix(format);
    // A file of another format keeps its name, with the type of the one chosen.
    const QFileInfo last(m_lastFile);
    const QString start =
        m_lastFile.isEmpty() ? QDir(booksFolder).filePath(exportBaseName(details, tr("births")) + suffix)
        : exportFormatFor(m_lastFile) == &format ? m_lastFile
                                                 : last.dir().filePath(last.completeBaseName() + suffix);
    const std::optional<QString> path =
        m_dialogs.chooseSaveFile(m_window, tr("Export"), start, fileFilter(format));
    if (path)
        m_lastFile = *path;
    return path;
}

void RecordExporter::start(const ExportTarget& target, const ExportFormat& format,
                           std::vector<const BirthRecord*> records, ExportTexts texts,
                           const ExportLists& lists)
{
    // Shown only when the export takes longer than half a second.
    m_progress = std::make_unique<QProgressDialog>(
        tr("Exporting %n record(s)…", nullptr, static_cast<int>(records.size())), tr("Cancel"), 0,
        static_cast<int>(records.size()), m_window);
    m_progress->setObjectName(QStringLiteral("exportProgress"));
    m_progress->setWindowTitle(tr("Export"));
    m_progress->setMinimumDuration(500);
    connect(m_progress.get(), &QProgressDialog::canceled, &m_watcher, &QFutureWatcherBase::cancel);
    // A task cancelled before it begins never runs.
    m_result = std::make_shared<SaveResult>(SaveResult{ExportOutcome::Cancelled, {}});
    m_count = records.size();
    emit started();
    m_watcher.setFuture(QtConcurrent::run(
        [target, &format, records = std::move(records), texts = std::move(texts), &collation = m_collation,
         &all = lists.all, generations = lists.generations, result = m_result](QPromise<void>& promise) {
            *result = runExport(promise, [&](const ExportProgress& progress) {
                const ExportLinks links{generations(), all};
                return saveExport(target, format, records, texts, collation, &links, progress);
            });
        }));
}

void RecordExporter::showOutcome()
{
    if (!isRunning())
        return; // stopped
    const SaveResult saved = *m_result;
    m_progress.reset();
    if (saved.outcome == ExportOutcome::Cancelled)
        m_dialogs.showInformation(m_window, tr("The export was cancelled; nothing was written."));
    else if (saved.outcome == ExportOutcome::WriteFailed)
        m_dialogs.showError(
            m_window,
            tr("The export could not be written to \"%1\"; nothing was written.").arg(shownPath(m_path)),
            saved.error);
    else
        emit exported(m_count, m_path);
    end();
}

void RecordExporter::end()
{
    m_progress.reset();
    m_result.reset();
    m_path.clear();
    emit finished();
}

} // namespace birth
