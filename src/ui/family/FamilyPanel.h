#pragma once
// The family panel: a dock of the main window for the record shown. Above, the
// outline of its family: its parents with their own birth records (a possible link
// lists the records that fit), its brothers and sisters in birth order, itself among
// them in bold, and the families in which it is a parent with the children born
// there. Below, the chart of its ancestors (AncestorsChart). A click on an entry
// with a record, or Enter on it, asks the window to show that record; the window
// fills the panel anew whenever the shown record changes.
//
//   outline, chart     -> recordChosen(record)
//   chart's Print      -> printChartRequested()
//   Escape             closes

#include <QDockWidget>
#include <vector>

#include "core/records/Conversions.h"
#include "ui/family/PedigreeTree.h"
#include "ui/widgets/DockRoom.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace birth {

class AncestorsChart;
class BirthRecord;
class Dialogs;
struct Family;
struct OwnBirth;

class FamilyPanel : public QDockWidget {
    Q_OBJECT

  public:
    FamilyPanel(Dialogs& dialogs, MonthNames monthNames, QWidget* parent);

    // Shows the panel with the focus in the outline.
    void open();
    // While the register's families are worked out: a word that they are, nothing listed.
    void showPreparing();
    // `family` is the one `shown` is a child of (null when its parents are both
    // unnamed); `asParent` those in which it is the father or the mother.
    void showFamily(const BirthRecord& shown, const Family* family,
                    const std::vector<const Family*>& asParent, const PedigreeTree& ancestors);
    // Nothing listed: the records it showed are going.
    void clear();

    AncestorsChart& chart() const { return *m_chart; }

  signals:
    void recordChosen(const birth::BirthRecord* record);
    void printChartRequested();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private slots:
    void chooseItem(QTreeWidgetItem* item);

  private:
    void showParents(const BirthRecord& shown, const Family* family);
    void addParent(QTreeWidgetItem* section, const QString& role, std::string_view written,
                   const OwnBirth* birth, const BirthRecord& child);
    void showBrothersAndSisters(const BirthRecord& shown, const Family* family);
    void showChildren(const BirthRecord& shown, const Family& family);
    QTreeWidgetItem* addSection(const QString& title);
    QTreeWidgetItem* addRecordRow(QTreeWidgetItem* parent, const QString& name, const BirthRecord& record);
    QTreeWidgetItem* addNote(QTreeWidgetItem* parent, const QString& name, const QString& note);
    void setHeading(const QString& text);

    // A copy of its own: the window's goes before the window's child widgets do.
    const MonthNames m_monthNames;
    QLabel* m_heading = nullptr;
    QTreeWidget* m_outline = nullptr;
    AncestorsChart* m_chart = nullptr;
    // The width the panel opens at: the outline's columns side by side.
    int m_wantedWidth = 0;
    DockRoom m_room;
};

} // namespace birth
