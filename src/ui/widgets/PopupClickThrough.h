#pragma once
// A click outside an open pop-up list closes the list and then does what it does
// with the list closed: Find, Go, a tab, a move button, a menu. Left to itself the
// toolkit spends that click on closing the list, so every button wanted two.

#include <QObject>

class QMouseEvent;
class QWidget;

namespace birth {

class PopupClickThrough : public QObject {
    Q_OBJECT

  public:
    // Watches `popup` for as long as it lives.
    static void install(QWidget* popup);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit PopupClickThrough(QWidget* popup);
    bool closeAndPressAgain(const QMouseEvent& press);

    QWidget* m_popup;
};

} // namespace birth
