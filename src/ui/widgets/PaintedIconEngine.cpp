/*
 * Paints an icon by running the stored picture function on a fresh transparent image of the size
 * asked for. paint() goes through pixmap(), so both show the same picture; the disabled mode is
 * greyed afterwards, and the on/off state changes nothing.
 */
#include "ui/widgets/PaintedIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <utility>

namespace birth {

namespace {
// Light enough to read as unavailable, dark enough to keep the shape visible
// on a button face.
QImage greyed(const QImage& picture)
{
    // Out of the premultiplied format, so that the colours read below are not already darkened by
    // their alpha.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Black becomes 104 and white 231; an opaque pixel's alpha drops from 255 to 191.
            const int grey = 104 + qGray(line[x]) / 2;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 3 / 4);
        }
    }
    return image;
}
} // namespace

PaintedIconEngine::PaintedIconEngine(qreal gridSide, Picture picture)
    : m_gridSide(gridSide), m_picture(std::move(picture))
{
}

void PaintedIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal ratio = painter->device()->devicePixelRatioF();
    // A 16 x 16 rectangle at ratio 2 is painted as 32 x 32 pixels, then marked with the ratio so
    // that it still covers 16 x 16.
    QPixmap picture = pixmap(rect.size() * ratio, mode, state);
    picture.setDevicePixelRatio(ratio);
    painter->drawPixmap(rect.topLeft(), picture);
}

QPixmap PaintedIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is read below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The largest square that fits, centred, so that a picture never stretches.
        const qreal side = qMin(size.width(), size.height());
        painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
        // For 32 x 24 pixels and a grid of 16, the side is 24, the shift 4 to the right and the
        // scale 1.5.
        painter.scale(side / m_gridSide, side / m_gridSide);
        m_picture(painter);
    }
    return QPixmap::fromImage(mode == QIcon::Disabled ? greyed(image) : image);
}

QIconEngine* PaintedIconEngine::clone() const
{
    return new PaintedIconEngine(m_gridSide, m_picture);
}

} // namespace birth
