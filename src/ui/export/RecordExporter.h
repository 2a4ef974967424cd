#pragma once
// File > Export…: asks which records and which file, then writes them with a
// progress dialog that can stop the export; says why when nothing was written.

#include <QLocale>
#include <QObject>
#include <QString>
#include <vector>

#include "shared/export/ExportFile.h"

class QWidget;

namespace birth {

class BirthRecord;
class Collation;
class Dialogs;
class Records;

// The lists an export may take its records from, as the window holds them.
struct ExportLists {
    const BirthRecord* shown = nullptr;
    const std::vector<const BirthRecord*>& printList;
    const std::vector<const BirthRecord*>& found;
    const Records& all; // in the current order
};

class RecordExporter : public QObject {
    Q_OBJECT

  public:
    RecordExporter(Dialogs& dialogs, const Collation& collation, QWidget* window);

    // `booksFolder` holds the open books, which are never written over, nor is any other book.
    void run(const ExportLists& lists, const QString& booksFolder);

  private:
    std::optional<QString> chooseFile(const QString& booksFolder);
    SaveResult save(const ExportTarget& target, ExportFormat format, const RecordSequence& records);

    Dialogs& m_dialogs;
    const Collation& m_collation;
    QWidget* m_window;
    QString m_lastFile; // where the file dialog opens next
};

} // namespace birth
