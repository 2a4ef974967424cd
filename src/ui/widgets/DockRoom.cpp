#include "ui/widgets/DockRoom.h"

#include <QDockWidget>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <utility>

namespace birth {

namespace {
// The edge of the window the panel is docked at grows: sideways at the left or right.
bool growsSideways(Qt::DockWidgetArea area)
{
    return area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
}
// The other panels docked at the window's sides (or at its top and bottom), and the
// room each takes across.
std::pair<QList<QDockWidget*>, QList<int>> panelsBeside(QMainWindow& window, const QDockWidget& panel,
                                                        bool sideways)
{
    QList<QDockWidget*> panels;
    QList<int> sizes;
    for (QDockWidget* other : window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == &panel || other->isHidden() || other->isFloating() ||
            growsSideways(window.dockWidgetArea(other)) != sideways)
            continue;
        panels << other;
        sizes << (sideways ? other->width() : other->height());
    }
    return {panels, sizes};
}

} // namespace

void DockRoom::take(int wantedWidth, int wantedHeight)
{
    auto* window = qobject_cast<QMainWindow*>(m_panel.parentWidget());
    if (!window || m_panel.isFloating() || window->isMaximized() || window->isFullScreen() ||
        !window->screen())
        return;
    m_taken = true;
    const bool sideways = growsSideways(window->dockWidgetArea(&m_panel));
    const QRect screen = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QSize frameExtra = frame.size() - window->size();
    const QSize before = window->size();
    // The panels open before keep their room: the window grows for this one alone.
    auto [panels, sizes] = panelsBeside(*window, m_panel, sideways);
    // A panel that needs or wants more height than the window has makes it taller, for
    // as long as the panel is there.
    m_panel.show();
    window->layout()->activate();
    QSize grown = before.expandedTo(window->minimumSize())
                      .expandedTo(QSize(0, wantedHeight))
                      .boundedTo(screen.size() - frameExtra);
    m_addedHeight = sideways ? grown.height() - before.height() : 0;
    if (sideways)
        grown.setWidth(std::min(before.width() + wantedWidth, screen.width() - frameExtra.width()));
    else
        grown.setHeight(
            std::min(before.height() + m_panel.sizeHint().height(), screen.height() - frameExtra.height()));
    const QSize taken = grown - before;
    window->resize(grown);
    // Kept on the screen where it fits: the window moves back from the edge it would pass.
    const QSize grownFrame = grown + frameExtra;
    window->move(std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - grownFrame.width())),
                 std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - grownFrame.height())));
    panels.prepend(&m_panel);
    sizes.prepend(sideways ? taken.width() : taken.height());
    window->resizeDocks(panels, sizes, sideways ? Qt::Horizontal : Qt::Vertical);
}

void DockRoom::giveBack()
{
    auto* window = qobject_cast<QMainWindow*>(m_panel.parentWidget());
    const bool taken = std::exchange(m_taken, false);
    if (!taken || !window || m_panel.isFloating() || window->isMaximized() || window->isFullScreen())
        return;
    const int separator = window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window);
    // The window's smallest size without the panel.
    window->layout()->invalidate();
    window->layout()->activate();
    if (growsSideways(window->dockWidgetArea(&m_panel)))
        window->resize(window->width() - m_panel.width() - separator,
                       window->height() - std::exchange(m_addedHeight, 0));
    else
        window->resize(window->width(), window->height() - m_panel.height() - separator);
}

} // namespace birth
