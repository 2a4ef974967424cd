/*
 * Works out each control's rectangle afresh from its recorded design place, so rounding does not
 * build up over repeated resizes. addWidget records the place and the share, setGeometry hands out
 * the room beyond the minimum size, and takeAt and the destructor settle who deletes the items.
 */
#include "ui/widgets/StretchLayout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace birth {

namespace {
int share(double part, int extra)
{
    return static_cast<int>(std::lround(part * extra));
}
} // namespace

StretchLayout::StretchLayout(QWidget* parent, QSize minimum) : QLayout(parent), m_minimum(minimum)
{
    setContentsMargins(0, 0, 0, 0);
}

StretchLayout::~StretchLayout()
{
    // Deletes the items only; the widgets belong to their parent widget.
    for (const Placed& placed : m_placed)
        delete placed.item;
}

void StretchLayout::addWidget(QWidget* widget, Stretch stretch)
{
    addChildWidget(widget);
    m_placed.push_back({new QWidgetItem(widget), widget->geometry(), stretch});
    invalidate();
}

// Items come only with their place, through addWidget.
void StretchLayout::addItem(QLayoutItem* item)
{
    m_placed.push_back({item, item->geometry(), {}});
}

// Layouts measure inside the widget's margins (a frame's line), the places are in the whole widget.
QSize StretchLayout::sizeHint() const
{
    return m_minimum.shrunkBy(parentWidget()->contentsMargins());
}

QSize StretchLayout::minimumSize() const
{
    return sizeHint();
}

void StretchLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    const QSize size = parentWidget()->size();
    // A widget smaller than the minimum counts as no extra, so controls keep their design places
    // instead of shrinking.
    const int extraWidth = std::max(0, size.width() - m_minimum.width());
    const int extraHeight = std::max(0, size.height() - m_minimum.height());
    for (const Placed& placed : m_placed) {
        const Stretch& stretch = placed.stretch;
        QRect place = placed.atMinimum;
        // With a minimum of 400 by 300 and a widget of 500 by 340 the extra is 100 and 40: moveX
        // 0.5 and moveY 1 shift a control by 50 and 40.
        place.translate(share(stretch.moveX, extraWidth), share(stretch.moveY, extraHeight));
        place.setSize(place.size() +
                      QSize(share(stretch.growX, extraWidth), share(stretch.growY, extraHeight)));
        // A widget goes exactly there; its item would hold it to its size hint's limits.
        if (QWidget* widget = placed.item->widget())
            widget->setGeometry(place);
        else
            placed.item->setGeometry(place);
    }
}

QLayoutItem* StretchLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_placed[static_cast<std::size_t>(index)].item : nullptr;
}

QLayoutItem* StretchLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    // The caller owns the item from here on, as the destructor no longer sees it.
    QLayoutItem* item = m_placed[static_cast<std::size_t>(index)].item;
    m_placed.erase(m_placed.begin() + index);
    return item;
}

int StretchLayout::count() const
{
    return static_cast<int>(m_placed.size());
}

} // namespace birth
