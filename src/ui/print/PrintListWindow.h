#pragma once
// The print list's entries, one a line in the order they print, beside the main
// window: a selected entry can be removed. It stays open and follows the list.

#include <QDialog>
#include <QStringList>
#include <vector>

class QListWidget;
class QPushButton;

namespace birth {

class BirthRecord;

class PrintListWindow : public QDialog {
    Q_OBJECT

  public:
    explicit PrintListWindow(QWidget* mainWindow);

    // One line a record, "Smith, John: Book 1, page 001, line 3"; the selected line
    // stays where it was when an entry goes.
    void setRecords(const std::vector<const BirthRecord*>& records);
    QStringList entries() const;

  signals:
    // `entry` counted from 0, in the list's order.
    void removeRequested(int entry);

  private slots:
    void removeSelected();
    void enableRemove();

  private:
    QListWidget* m_list = nullptr;
    QPushButton* m_removeButton = nullptr;
};

} // namespace birth
