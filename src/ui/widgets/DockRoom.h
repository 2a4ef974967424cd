#pragma once
// The room a docked panel takes in its main window. Opened docked, the panel makes
// the window wider by the panel's width (or taller at the top or bottom) as far as
// the screen has room, so that the window's own parts keep theirs; closed, it gives
// that room back, unless the user has made the window fill the screen or the panel
// a window of its own meanwhile.

class QDockWidget;

namespace birth {

class DockRoom {
  public:
    explicit DockRoom(QDockWidget& panel) : m_panel(panel) {}

    // As the panel opens: `wantedWidth` is what it takes at the left or right, where
    // the window grows to `wantedHeight` too.
    void take(int wantedWidth, int wantedHeight = 0);
    // As it closes.
    void giveBack();

  private:
    QDockWidget& m_panel;
    // Whether the window grew as the panel opened docked, to narrow again as it closes.
    bool m_taken = false;
    // What a panel taller than the window added to the window's height, at the left or right.
    int m_addedHeight = 0;
};

} // namespace birth
