#pragma once
// The record counter and the six move buttons under it: first, jump back,
// previous, next, jump forward, last. A right click on a jump button asks for
// the number of records a jump skips.

#include <QWidget>
#include <array>

#include "core/browse/Navigation.h"

class QFrame;
class QLabel;
class QToolButton;

namespace birth {

class Dialogs;

class NavigationBar : public QWidget {
    Q_OBJECT

  public:
    NavigationBar(Dialogs& dialogs, QWidget* parent);

    std::int32_t jumpCount() const { return m_jumpCount; }
    void setJumpCount(std::int32_t count);

    void setCounterText(const QString& text);
    // Puts the button row with its top-left corner at `buttonsTopLeft`, in the parent's
    // coordinates, and the counter above it at its designed height.
    void placeButtonsAt(QPoint buttonsTopLeft);
    QSize buttonRowSize() const;

  signals:
    void moveRequested(birth::Move move);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private slots:
    void askJumpCount();

  private:
    void createButtons();
    void updateJumpHints();

    Dialogs& m_dialogs;
    std::int32_t m_jumpCount = kStartJumpCount;
    QLabel* m_counter = nullptr;
    QFrame* m_buttonRow = nullptr;
    QToolButton* m_jumpBackButton = nullptr;
    QToolButton* m_jumpForwardButton = nullptr;
};

} // namespace birth
