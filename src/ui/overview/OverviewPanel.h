#pragma once
// The register overview: a dock of the main window, at its left unless the user moved
// it, for the whole register or one book (its book box):
//
//   Births      a bar for each year, gaps and the entries without a readable year; the decades
//   Pages       skipped pages, short pages, skipped and repeated line numbers
//   Places      places of birth or residences, most frequent first: 30 in a chart, all in a table
//   Surnames    the same of the surnames
//   Lines to check  each kind with its count, which can be hidden; the lines save as CSV
//
// A bar, a row or a page lists its records -> recordsChosen (the window lists them in
// the find panel); a gap, skipped pages or a line to check -> recordChosen. The
// chart shown saves as a picture or prints; Print Overview prints them all, with the
// tables, under the window's title. The overview is counted off the window's thread
// (OverviewTask) once the panel shows, for the folder open, anew for each folder.

#include <QDockWidget>
#include <memory>
#include <vector>

#include "core/records/Conversions.h"
#include "ui/overview/OverviewTask.h"
#include "ui/widgets/DockRoom.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace birth {

class BirthsTab;
class Dialogs;
class LinesToCheckTab;
class PagesTab;
class PrintJobs;
class RankingTab;
class Records;
struct BarChartData;

class OverviewPanel : public QDockWidget {
    Q_OBJECT

  public:
    OverviewPanel(Dialogs& dialogs, PrintJobs& printJobs, const MonthNames& monthNames, QWidget* parent);

    // The records of the folder just opened, which the panel counts when it shows;
    // `locale` folds the names the lines to check compare.
    void followFolder(const Records& records, const QString& folder, const std::string& locale);
    // Before the records go: a count under way is waited for, and nothing shows.
    void forgetRecords();
    // Whether the overview of the folder open is shown, not still counted.
    bool isReady() const { return m_result != nullptr; }

  public slots:
    void open();
    void saveChart();
    void printChart();
    void printOverview();

  signals:
    void recordsChosen(const QString& heading, const std::vector<const birth::BirthRecord*>& records);
    void recordChosen(const birth::BirthRecord* record);
    // The overview of the folder open is shown.
    void ready();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void createControls(const MonthNames& monthNames);
    void arrangeControls();
    void countIfWanted();
    void showResult(std::shared_ptr<const OverviewResult> result);
    void showBook();
    void fillBookBox();
    // The chart of the tab shown; null on a tab without one.
    const BarChartData* shownChart() const;
    void showChartButtons();
    QString documentName(const QString& what) const;

    Dialogs& m_dialogs;
    PrintJobs& m_printJobs;
    OverviewTask* m_task;
    DockRoom m_room;
    const Records* m_records = nullptr;
    QString m_folder;
    std::string m_locale;
    std::shared_ptr<const OverviewResult> m_result;
    QLabel* m_bookLabel = nullptr;
    QComboBox* m_bookBox = nullptr;
    QLabel* m_status = nullptr;
    QTabWidget* m_tabs = nullptr;
    BirthsTab* m_birthsTab = nullptr;
    PagesTab* m_pagesTab = nullptr;
    RankingTab* m_placesTab = nullptr;
    RankingTab* m_surnamesTab = nullptr;
    LinesToCheckTab* m_checksTab = nullptr;
    QPushButton* m_saveChartButton = nullptr;
    QPushButton* m_printChartButton = nullptr;
    QPushButton* m_printOverviewButton = nullptr;
    QPushButton* m_closeButton = nullptr;
};

} // namespace birth
