#pragma once
// The ancestors chart on screen: its scene in a view that scrolls, drags with the
// mouse and zooms (Ctrl with the wheel, zoomIn/zoomOut, fitAll). A new tree is
// fitted to the view, never drawn larger than its natural size, nor so small that
// its names cannot be read: a large one opens at the record shown. The chart told in
// words is the view's accessible description.

#include <QGraphicsView>

#include "ui/family/PedigreeTree.h"

namespace birth {

class PedigreeScene;

class PedigreeView : public QGraphicsView {
    Q_OBJECT

  public:
    explicit PedigreeView(QWidget* parent);

    PedigreeScene& chart() const { return *m_scene; }
    void setTree(const PedigreeTree& tree);
    // The scale the chart is drawn at, 1 for its natural size.
    double zoom() const { return transform().m11(); }

  public slots:
    void zoomIn();
    void zoomOut();
    // The whole chart in view, up to its natural size.
    void fitAll();

  signals:
    void zoomChanged(double zoom);

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void showStart();
    void zoomBy(double factor);
    void setZoom(double zoom);

    PedigreeScene* m_scene;
    // Laid out again when the letters change.
    PedigreeTree m_tree;
    // Until the user zooms, the chart is fitted anew as the view changes size.
    bool m_followsSize = true;
};

} // namespace birth
