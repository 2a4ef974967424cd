#include "ui/family/PedigreeView.h"

#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/family/PedigreeScene.h"

namespace birth {

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kSmallestZoom = 0.05;
constexpr double kLargestZoom = 4;
// Below this the names are too small to read: a larger chart opens at this size.
constexpr double kReadableZoom = 0.75;

// The chart's letters sized in the scene's units, the screen's logical pixels, so
// that they scale with the boxes on any device: a printer or a PDF file of 1200 dots
// to the inch draws them as large as the screen, in proportion.
QFont sceneFont(const QFont& font, const QPaintDevice& screen)
{
    QFont sized = font;
    if (font.pointSizeF() > 0)
        sized.setPixelSize(qRound(font.pointSizeF() * screen.logicalDpiY() / 72.0));
    return sized;
}

} // namespace

PedigreeView::PedigreeView(QWidget* parent) : QGraphicsView(parent), m_scene(new PedigreeScene(this))
{
    setObjectName(QStringLiteral("ancestorsChart"));
    setAccessibleName(tr("Ancestors chart"));
    setScene(m_scene);
    m_scene->setPalette(palette());
    m_scene->setFont(sceneFont(font(), *this));
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void PedigreeView::setTree(const PedigreeTree& tree)
{
    m_tree = tree;
    m_scene->setTree(tree);
    setAccessibleDescription(m_scene->spokenLines().join(QLatin1Char('\n')));
    showStart();
}

// A chart opens whole where its boxes stay readable; a larger one readable, from its
// left end, level with the record shown and its parents, the rest a scroll away.
void PedigreeView::showStart()
{
    fitAll();
    if (zoom() >= kReadableZoom)
        return;
    setZoom(kReadableZoom);
    const QRectF nearest = m_scene->nearestArea();
    const double halfWidth = viewport()->width() / kReadableZoom / 2;
    centerOn(m_scene->sceneRect().left() + halfWidth, nearest.center().y());
}

void PedigreeView::zoomIn()
{
    zoomBy(kZoomStep);
}

void PedigreeView::zoomOut()
{
    zoomBy(1 / kZoomStep);
}

void PedigreeView::fitAll()
{
    const QRectF chart = m_scene->sceneRect();
    const QSizeF room = viewport()->size();
    if (chart.isEmpty() || room.isEmpty()) {
        setZoom(1);
        return;
    }
    setZoom(std::min({1.0, room.width() / chart.width(), room.height() / chart.height()}));
    centerOn(chart.center());
    m_followsSize = true;
}

void PedigreeView::zoomBy(double factor)
{
    m_followsSize = false;
    setZoom(zoom() * factor);
}

void PedigreeView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    if (m_followsSize)
        showStart();
}

void PedigreeView::setZoom(double zoom)
{
    const double bounded = std::clamp(zoom, kSmallestZoom, kLargestZoom);
    if (qFuzzyCompare(bounded, this->zoom()))
        return;
    setTransform(QTransform::fromScale(bounded, bounded));
    emit zoomChanged(bounded);
}

void PedigreeView::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    // A notch of the wheel is 120; a touchpad sends less at a time.
    zoomBy(std::pow(kZoomStep, event->angleDelta().y() / 120.0));
    event->accept();
}

// The chart takes the view's colours and letters, a dark palette's too.
void PedigreeView::changeEvent(QEvent* event)
{
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        m_scene->setPalette(palette());
    if (event->type() == QEvent::FontChange) {
        m_scene->setFont(sceneFont(font(), *this));
        setTree(m_tree);
    }
}

} // namespace birth
