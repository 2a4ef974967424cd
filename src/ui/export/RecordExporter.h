#pragma once
// File > Export…: asks which records, in which format and to which file, then writes them as a task off
// the window's thread, so that the window goes on answering; a progress dialog tells
// how far it is, and its Cancel stops it at once. Says why when nothing was written.
// The export writes the register's generations, each parent linked to their own
// birth (ExportLinks.h).

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "shared/export/ExportFile.h"
#include "shared/files/RegisterDetails.h"

class QProgressDialog;
class QWidget;

namespace birth {

class BirthRecord;
class Collation;
class Dialogs;
class Generations;
class Records;

// The lists an export may take its records from, as the window holds them, and the
// generations of all of them, which the export asks for off the window's thread:
// they wait for the build under way when it has not ended.
struct ExportLists {
    const BirthRecord* shown = nullptr;
    const std::vector<const BirthRecord*>& printList;
    const std::vector<const BirthRecord*>& found;
    const Records& all; // in the current order
    std::function<const Generations&()> generations;
};

class RecordExporter : public QObject {
    Q_OBJECT

  public:
    // The records written and `collation` must stay until the export has finished
    // (see stop()).
    RecordExporter(Dialogs& dialogs, const Collation& collation, QWidget* window);
    ~RecordExporter() override;

    // `booksFolder` holds the open books, which are never written over, nor is any other
    // book; the export names the register as `details` do. Returns once the export
    // has begun; `finished` follows.
    void run(const ExportLists& lists, const QString& booksFolder, const RegisterDetails& details);
    // From `started` until `finished`.
    bool isRunning() const { return m_progress != nullptr; }
    // Cancels a running export and waits for its end, without a word: before its
    // records go.
    void stop();

  signals:
    void started();
    // `count` records went into the file at `path` (FileNames.h), just before `finished`.
    void exported(std::size_t count, const QString& path);
    // What came of it was shown.
    void finished();

  private:
    // Opens where the last file was written, with the type of `format`.
    std::optional<QString> chooseFile(const QString& booksFolder, const RegisterDetails& details,
                                      const ExportFormat& format);
    // `format` is a row of exportFormats(), which outlive any export.
    void start(const ExportTarget& target, const ExportFormat& format,
               std::vector<const BirthRecord*> records, ExportTexts texts, const ExportLists& lists);
    void showOutcome();
    void end();

    Dialogs& m_dialogs;
    const Collation& m_collation;
    QWidget* m_window;
    QString m_lastFile;      // where the file dialog opens next
    QString m_path;          // of the export running
    std::size_t m_count = 0; // of its records
    QFutureWatcher<void> m_watcher;
    // What the running export came to, once it has finished: cancelled until it ends otherwise.
    std::shared_ptr<SaveResult> m_result;
    std::unique_ptr<QProgressDialog> m_progress; // while it runs
};

} // namespace birth
