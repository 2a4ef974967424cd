#include "ui/family/PedigreeScene.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "shared/text/RecordText.h"
#include "ui/family/LinkTexts.h"

namespace birth {

namespace {

// In average characters and lines of the scene's font: most names fit a box.
constexpr double kBoxCharacters = 26;
constexpr double kColumnGapCharacters = 4;
constexpr double kRowGapLines = 0.6;
constexpr double kPaddingLines = 0.35;

struct Place {
    int generation = 0;
    double row = 0;
};

// Each entry's column and row: an ancestor without parents of its own takes the next
// row, a child stands midway between its parents, so no two boxes overlap and the
// chart is no taller than its outermost ancestors.
class PedigreeLayout {
  public:
    explicit PedigreeLayout(const PedigreeTree& tree) : m_tree(tree), m_places(tree.size())
    {
        if (!tree.empty())
            place(0, 0);
    }

    const std::vector<Place>& places() const { return m_places; }

  private:
    double place(std::int32_t index, int generation)
    {
        const PedigreeEntry& entry = m_tree[static_cast<std::size_t>(index)];
        std::vector<double> parentRows;
        // Parents come after their children: an index that does not is no parent.
        for (const std::int32_t parent : {entry.father, entry.mother}) {
            if (parent > index && static_cast<std::size_t>(parent) < m_tree.size())
                parentRows.push_back(place(parent, generation + 1));
        }
        const double row = parentRows.empty() ? m_nextRow++ : (parentRows.front() + parentRows.back()) / 2;
        m_places[static_cast<std::size_t>(index)] = {generation, row};
        return row;
    }

    const PedigreeTree& m_tree;
    std::vector<Place> m_places;
    double m_nextRow = 0;
};

QColor textColour(const QPalette& palette, AncestorLink link)
{
    return link == AncestorLink::Linked ? palette.color(QPalette::Text)
                                        : palette.color(QPalette::PlaceholderText);
}

} // namespace

PersonBox::PersonBox(const PedigreeEntry& entry, QString detail, QSizeF size, bool shown)
    : m_entry(entry), m_detail(std::move(detail)), m_size(size), m_shown(shown)
{
    if (m_entry.record && !m_shown)
        setCursor(Qt::PointingHandCursor);
    setToolTip(m_detail.isEmpty() ? m_entry.name : m_entry.name + QLatin1Char('\n') + m_detail);
}

QRectF PersonBox::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QPen PersonBox::borderPen() const
{
    const QPalette palette = scene() ? scene()->palette() : QPalette();
    QPen pen(m_entry.link == AncestorLink::Linked ? palette.color(QPalette::Text)
                                                  : palette.color(QPalette::Mid));
    pen.setWidthF(m_shown ? 2 : 1);
    if (m_entry.link == AncestorLink::Possible)
        pen.setStyle(Qt::DashLine);
    return pen;
}

void PersonBox::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QPalette palette = scene()->palette();
    const QPen border = borderPen();
    const double inset = border.widthF() / 2;
    painter->setPen(border);
    painter->setBrush(palette.brush(m_shown ? QPalette::AlternateBase : QPalette::Base));
    const double radius = m_size.height() / 8;
    painter->drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);

    const QFontMetricsF metrics(painter->font());
    const double padding = metrics.lineSpacing() * kPaddingLines;
    const QRectF text = boundingRect().adjusted(padding, padding, -padding, -padding);
    QFont nameFont = painter->font();
    nameFont.setBold(m_shown);
    painter->setFont(nameFont);
    painter->setPen(textColour(palette, m_entry.link));
    const QFontMetricsF nameMetrics(nameFont);
    painter->drawText(QRectF(text.topLeft(), QSizeF(text.width(), nameMetrics.lineSpacing())),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      nameMetrics.elidedText(m_entry.name, Qt::ElideRight, text.width()));
    QFont detailFont = painter->font();
    detailFont.setBold(false);
    painter->setFont(detailFont);
    painter->setPen(
        palette.color(m_entry.link == AncestorLink::Linked ? QPalette::Text : QPalette::PlaceholderText));
    painter->drawText(
        QRectF(text.left(), text.bottom() - metrics.lineSpacing(), text.width(), metrics.lineSpacing()),
        Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(m_detail, Qt::ElideRight, text.width()));
}

void PersonBox::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Taken only where a click shows something, so that a drag elsewhere scrolls the chart.
    if (m_entry.record && !m_shown && event->button() == Qt::LeftButton)
        event->accept();
    else
        event->ignore();
}

void PersonBox::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (contains(event->pos()))
        static_cast<PedigreeScene*>(scene())->chooseRecord(m_entry.record);
}

ParentLine::ParentLine(QPointF child, QPointF parent, AncestorLink link) : m_link(link)
{
    const double middle = (child.x() + parent.x()) / 2;
    m_path.moveTo(child);
    m_path.lineTo(middle, child.y());
    m_path.lineTo(middle, parent.y());
    m_path.lineTo(parent);
    setZValue(-1);
}

QPen ParentLine::pen() const
{
    const QPalette palette = scene() ? scene()->palette() : QPalette();
    QPen pen(palette.color(m_link == AncestorLink::Linked ? QPalette::Text : QPalette::Mid));
    pen.setStyle(m_link == AncestorLink::Possible ? Qt::DashLine : Qt::SolidLine);
    return pen;
}

QRectF ParentLine::boundingRect() const
{
    return m_path.boundingRect().adjusted(-1, -1, 1, 1);
}

void ParentLine::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setPen(pen());
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(m_path);
}

PedigreeScene::PedigreeScene(QObject* parent) : QGraphicsScene(parent) {}

void PedigreeScene::setTree(const PedigreeTree& tree)
{
    clear();
    const QFontMetricsF metrics(font());
    const double padding = metrics.lineSpacing() * kPaddingLines;
    const QSizeF box(metrics.averageCharWidth() * kBoxCharacters, 2 * metrics.lineSpacing() + 2 * padding);
    const double columnPitch = box.width() + metrics.averageCharWidth() * kColumnGapCharacters;
    const double rowPitch = box.height() + metrics.lineSpacing() * kRowGapLines;
    const std::vector<Place> places = PedigreeLayout(tree).places();
    const auto topLeftOf = [&](std::size_t index) {
        return QPointF(places[index].generation * columnPitch, places[index].row * rowPitch);
    };
    std::vector<PersonBox*> boxes;
    for (std::size_t index = 0; index < tree.size(); ++index) {
        boxes.push_back(new PersonBox(tree[index], detailOf(tree[index]), box, index == 0));
        boxes.back()->setPos(topLeftOf(index));
        addItem(boxes.back());
    }
    const auto said = [&boxes](std::size_t index) {
        const PersonBox& item = *boxes[index];
        return item.detail().isEmpty() ? item.entry().name
                                       : item.entry().name + QStringLiteral(", ") + item.detail();
    };
    QStringList spoken(static_cast<qsizetype>(tree.size()));
    if (!tree.empty())
        spoken[0] = said(0);
    for (std::size_t index = 0; index < tree.size(); ++index) {
        for (const std::int32_t parent : {tree[index].father, tree[index].mother}) {
            if (parent <= static_cast<std::int32_t>(index) || static_cast<std::size_t>(parent) >= tree.size())
                continue;
            const auto parentIndex = static_cast<std::size_t>(parent);
            addItem(new ParentLine(topLeftOf(index) + QPointF(box.width(), box.height() / 2),
                                   topLeftOf(parentIndex) + QPointF(0, box.height() / 2),
                                   tree[parentIndex].link));
            const QString role =
                parent == tree[index].father ? tr("Father of %1: %2") : tr("Mother of %1: %2");
            spoken[parent] = role.arg(tree[index].name, said(parentIndex));
        }
    }
    m_spokenLines = spoken;
    m_shownBox = boxes.empty() ? QRectF() : boxes.front()->sceneBoundingRect();
    setSceneRect(itemsBoundingRect().adjusted(-padding, -padding, padding, padding));
}

QString PedigreeScene::detailOf(const PedigreeEntry& entry) const
{
    switch (entry.link) {
    case AncestorLink::Linked:
        if (!entry.repeated)
            return entry.birthDate;
        return entry.birthDate.isEmpty() ? tr("shown before") : tr("%1, shown before").arg(entry.birthDate);
    case AncestorLink::Possible:
        return possibleRecordsText(entry.possible.size());
    case AncestorLink::NotLinked:
        return noBirthRecordText();
    }
    return {};
}

void PedigreeScene::chooseRecord(const BirthRecord* record)
{
    if (record)
        emit recordChosen(record);
}

void PedigreeScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->fillRect(rect, palette().base());
}

} // namespace birth
