#pragma once
// The ancestors chart as a scene: a box for each entry of a PedigreeTree, the record
// shown at the left and each generation of parents a column further right, the
// father above the mother; lines join each box to its parents' boxes, dashed where
// the link is only possible. A box shows the name and the birth date, or that the
// link is possible or missing. The colours are the scene's palette's, read as it
// paints, so the same scene draws on screen and on paper; sizes follow its font.
//
//   setTree(tree)   boxes and lines anew
//   a click on a box with a record of its own -> recordChosen(record)

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QStringList>

#include "ui/family/PedigreeTree.h"

namespace birth {

class PedigreeScene;

// One entry's box.
class PersonBox : public QGraphicsItem {
  public:
    enum { Type = UserType + 1 };

    PersonBox(const PedigreeEntry& entry, QString detail, QSizeF size, bool shown);

    const PedigreeEntry& entry() const { return m_entry; }
    // The second line: the birth date, or what the link is.
    const QString& detail() const { return m_detail; }
    QPen borderPen() const;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

  private:
    const PedigreeEntry m_entry;
    const QString m_detail;
    const QSizeF m_size;
    // The record shown, at the root: drawn stronger, and no click to take.
    const bool m_shown;
};

// The line from a child's box to one of its parents' boxes.
class ParentLine : public QGraphicsItem {
  public:
    enum { Type = UserType + 2 };

    ParentLine(QPointF child, QPointF parent, AncestorLink link);

    AncestorLink link() const { return m_link; }
    QPen pen() const;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

  private:
    QPainterPath m_path;
    const AncestorLink m_link;
};

class PedigreeScene : public QGraphicsScene {
    Q_OBJECT

  public:
    explicit PedigreeScene(QObject* parent);

    void setTree(const PedigreeTree& tree);
    // The chart told in words, a line for each box, for a screen reader.
    const QStringList& spokenLines() const { return m_spokenLines; }
    // Where the record shown and its parents stand; empty without a tree.
    QRectF nearestArea() const { return m_nearestArea; }

    // From a box that was clicked.
    void chooseRecord(const BirthRecord* record);

  signals:
    void recordChosen(const birth::BirthRecord* record);

  protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;

  private:
    QString detailOf(const PedigreeEntry& entry) const;

    QStringList m_spokenLines;
    QRectF m_nearestArea;
};

} // namespace birth
