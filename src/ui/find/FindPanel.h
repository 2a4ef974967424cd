#pragma once
// The find panel: a dock of the main window, at its right unless the user moved it.
// Opened docked, it makes the window wider by its own width, so that the record keeps
// its room; closed, it gives that room back. It lists either the records whose names
// fit the text typed (as the user types) or the births to the parents of the record
// shown, and asks the window to show the record selected in the list. A click on a
// column's heading sorts the list by it, a second click the other way. The panel
// remembers the widths of its columns from one run to the next; the window keeps its
// place (QMainWindow::saveState).
//
//   text field  -> peopleSearchChanged(query)              Enter: the first match, Down: into the list
//   More        shows the fields beyond the name (MoreFindFields), remembered between runs
//   list        -> recordChosen(record)                   the row selected, by key or click
//   Escape, Close                                         closes, the focus back where it was

#include <QDockWidget>
#include <QPointer>
#include <array>
#include <vector>

#include "core/family/Generations.h"
#include "core/people/PeopleQuery.h"
#include "core/records/Conversions.h"
#include "ui/find/FoundRecordsModel.h"
#include "ui/widgets/DockRoom.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QToolButton;
class QTreeView;

namespace birth {

class BirthRecord;
class MoreFindFields;
class Collation;

class FindPanel : public QDockWidget {
    Q_OBJECT

  public:
    // `otherBirthsAction` is the window's command, offered here as a button too;
    // `collation` is the pick lists', by which the list sorts its names.
    FindPanel(MonthNames monthNames, const Collation& collation, QAction* otherBirthsAction, QWidget* parent);

    // Shows the panel with the focus in the text field, its text selected; a list of
    // births gives way to the names that fit the text.
    void openForTyping();
    // Shows the panel with the focus in the list.
    void openForList();

    void showNameMatches(std::vector<const BirthRecord*> records);
    // The births to the parents of `shown`, which is marked among them: its family's,
    // then, greyed below them, those to other couples of the same names.
    void showBirths(ParentsBirths births, const BirthRecord& shown);
    // Until the register's families are built: an empty list, so that no row of the
    // list before can be chosen meanwhile, under a heading that says why.
    void showBirthsPreparing();
    // Records the register overview lists for a bar or a row, under `heading`; they
    // come in book order.
    void showListed(const QString& heading, std::vector<const BirthRecord*> records);
    // The records the list shows, top to bottom.
    const std::vector<const BirthRecord*>& listedRecords() const;
    // Whether the panel is open on a list of births, which follows the record shown.
    bool showsBirths() const;
    // As before its first opening: hidden, nothing typed, nothing listed.
    void startOver();
    // The hints name a name and a place of `record`, one of the register open.
    void showExamplesFrom(const BirthRecord& record);

  signals:
    void peopleSearchChanged(const birth::PeopleQuery& query);
    void recordChosen(const birth::BirthRecord* record);
    // The records the panel lists while it is shown, top to bottom, whenever they or
    // their order change; none once it hides.
    void listChanged(const std::vector<const birth::BirthRecord*>& records);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private slots:
    void tellListed();
    void searchChanged();
    void showMoreFields(bool shown);
    void showFirstMatch();
    void chooseRecordAt(const QModelIndex& index);
    void followCurrentRow(const QModelIndex& current);
    void noteColumnWidthSet(int column);
    void selectMarkedRow();

  private:
    void createControls(QAction* otherBirthsAction);
    void arrangeControls(QLabel* nameLabel);
    void setStartingColumnWidths();
    void widenColumnsToRows();
    void restoreColumnWidths();
    void saveColumnWidths() const;
    void openWithFocusOn(QWidget* control);
    void markShownRecord(const BirthRecord& shown);
    void selectRow(int row);
    void clearFieldsQuietly();
    void setHeading(const QString& text);
    QString birthsHeading(const ParentsBirths& births, const BirthRecord& shown) const;
    PeopleQuery query() const;
    bool isAnyFieldFilled() const;
    void showSortOrder();

    // A copy of its own: the window's goes before the window's child widgets do.
    const MonthNames m_monthNames;
    FoundRecordsModel* m_model = nullptr;
    QLineEdit* m_nameEdit = nullptr;
    QCheckBox* m_soundsLikeBox = nullptr;
    QToolButton* m_otherBirthsButton = nullptr;
    QToolButton* m_moreButton = nullptr;
    MoreFindFields* m_moreFields = nullptr;
    QLabel* m_heading = nullptr;
    QTreeView* m_resultsView = nullptr;
    QPushButton* m_closeButton = nullptr;
    bool m_showsBirths = false;
    // The width the panel opens at, its columns side by side.
    int m_wantedWidth = 0;
    DockRoom m_room;
    // Where the focus was before the panel opened.
    QPointer<QWidget> m_focusBefore;
    // A row selected by the panel itself, not by the user: the record is shown already.
    bool m_markingRow = false;
    // Columns whose width the user set, or brought from the last run: they keep it.
    std::array<bool, FoundRecordsModel::ColumnCount> m_widthSet{};
    bool m_fittingColumns = false;
};

} // namespace birth
