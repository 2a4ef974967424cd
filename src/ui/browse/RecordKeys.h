#pragma once
// The window's keys, seen before the focused control's: the arrow keys, Home and
// End move through the records even from a choice box, and Ctrl+C copies the
// record even from a text field.

#include <QObject>

#include "core/browse/Navigation.h"

class QKeyEvent;
class QWidget;

namespace birth {

class RecordKeys : public QObject {
    Q_OBJECT

  public:
    // Watches the key presses of every control in `window` while it is enabled.
    explicit RecordKeys(QWidget* window);
    ~RecordKeys() override;

    void setEnabled(bool enabled);

  signals:
    void moveRequested(birth::Move move);
    void copyRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool handleKey(const QKeyEvent& event);

    QWidget* m_window;
    bool m_enabled = false;
};

} // namespace birth
