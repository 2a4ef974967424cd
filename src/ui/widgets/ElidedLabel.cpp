/*
 * Paints the text cut short when it is wider than the contents area, and leaves the painting to
 * QLabel otherwise. The tooltip is worked out again on each resize and in showText(); setText()
 * alone would leave the old one.
 */
#include "ui/widgets/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace birth {

void ElidedLabel::showText(const QString& text)
{
    setText(text);
    updateToolTip();
}

bool ElidedLabel::isElided() const
{
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void ElidedLabel::paintEvent(QPaintEvent* event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    // drawItemText() takes the alignment literally, so it is mirrored here for right-to-left
    // layouts.
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                          isEnabled(), fontMetrics().elidedText(text(), Qt::ElideRight, area.width()),
                          foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ElidedLabel::updateToolTip()
{
    setToolTip(isElided() ? text() : QString());
}

} // namespace birth
