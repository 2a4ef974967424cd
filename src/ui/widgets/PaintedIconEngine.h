#pragma once
// An icon painted on demand at the requested size, so that it never needs
// scaling; the disabled mode shows the same picture in light grey.

#include <QIconEngine>
#include <functional>

class QPainter;

namespace birth {

class PaintedIconEngine : public QIconEngine {
  public:
    // Paints the picture on a transparent square of gridSide x gridSide units.
    using Picture = std::function<void(QPainter&)>;

    PaintedIconEngine(qreal gridSide, Picture picture);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;

  private:
    qreal m_gridSide;
    Picture m_picture;
};

} // namespace birth
