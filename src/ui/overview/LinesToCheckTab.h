#pragma once
// The lines to check: each kind with its count, which a tick shows or hides, above
// the lines of the kinds shown, each with its book, page, line, text and why it is
// listed. A click on a line shows its record; the lines shown save as CSV.

#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/overview/LinesToCheck.h"
#include "core/records/Conversions.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

class QAbstractItemModel;

namespace birth {

class Dialogs;
class OverviewTable;

class LinesToCheckTab : public QWidget {
    Q_OBJECT

  public:
    LinesToCheckTab(Dialogs& dialogs, MonthNames monthNames, QWidget* parent);

    // The lines of `book` alone, or of every book; `checks` must outlive what the tab
    // shows of it, until the next call. `folder` is where a CSV file is first offered.
    void showLines(const LinesToCheck& checks, const std::optional<std::string>& book, const QString& folder);
    // The lines listed, top to bottom as given.
    const std::vector<const LineToCheck*>& listed() const { return m_listed; }
    const QAbstractItemModel& lines() const;
    // "Likely duplicates: 3", each kind's with its count.
    QStringList kindCounts() const;

  public slots:
    // Asks where, then writes the lines listed; a file that cannot be written is said so.
    void saveAsCsv();

  signals:
    void recordChosen(const birth::BirthRecord* record);

  private:
    void countKinds();
    void listLines();
    void chooseLine(int row);
    bool kindShown(CheckKind kind) const;
    QString kindCount(std::size_t kind) const;
    QString cellOf(const LineToCheck& line, int column) const;
    QByteArray csvText() const;

    Dialogs& m_dialogs;
    const MonthNames m_monthNames;
    const LinesToCheck* m_checks = nullptr;
    std::optional<std::string> m_book;
    QString m_folder;
    std::array<std::uint32_t, kCheckKindCount> m_counts{};
    std::vector<const LineToCheck*> m_listed;
    QListWidget* m_kinds;
    OverviewTable* m_table;
    QPushButton* m_saveButton;
};

} // namespace birth
