#pragma once
// The print list box: how many records are queued, and the buttons that clear the
// list, print it two records to a page, and add the shown record to it.

#include <QFrame>
#include <QWidgetList>
#include <cstddef>

class QLabel;
class QPushButton;

namespace birth {

class PrintListPanel : public QFrame {
    Q_OBJECT

  public:
    explicit PrintListPanel(QWidget* parent);

    void setCount(std::size_t count);
    // The buttons in the order the Tab key visits them.
    QWidgetList focusOrder() const;

  signals:
    void clearRequested();
    void printRequested();
    void addRequested();

  private:
    QLabel* m_count = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_printButton = nullptr;
    QPushButton* m_addButton = nullptr;
};

} // namespace birth
