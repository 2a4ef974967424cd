/*
 * Lays a tree of ancestors out from left to right, child before parents, and draws it as boxes
 * joined by lines. setTree clears the scene, works out each entry's second line and one box size
 * for all, asks PedigreeLayout for columns and rows, then turns these into scene positions. Boxes
 * and lines draw themselves with the scene's font and palette. Along the way setTree keeps a
 * spoken line for each entry and the area of the first person and their parents. A click on a box
 * with a record comes back through chooseRecord as a signal.
 */
#include "ui/family/PedigreeScene.h"

#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <limits>

#include "shared/text/RecordText.h"
#include "ui/family/LinkTexts.h"

namespace birth {

namespace {

// In average characters and lines of the scene's font: the boxes are as wide as the
// longest name or date, within these bounds, longer ones cut short.
constexpr double kNarrowestBox = 20;
constexpr double kWidestBox = 40;
constexpr double kColumnGapCharacters = 4;
constexpr double kRowGapLines = 0.6;
constexpr double kPaddingLines = 0.35;

// A position in whole columns but fractional rows, since a child may stand between two parents.
// setTree multiplies both by the pitch of a box.
struct Place {
    int generation = 0;
    double row = 0;
};

// Each entry's column and row. A child stands midway between its parents, the
// father's line above the mother's, each line as close to the other as their boxes
// allow column by column (an ancestor without parents of their own leaves the
// columns beyond free for the other line), so that no two boxes overlap and the
// chart is no taller than its fullest column needs.
class PedigreeLayout {
  public:
    explicit PedigreeLayout(const PedigreeTree& tree) : m_tree(tree), m_places(tree.size())
    {
        // place reads entry 0 at once, so an empty tree has to stop here.
        if (tree.empty())
            return;
        std::vector<std::size_t> members;
        place(0, 0, members);
        // The first line placed starts at row 0, but a tall mother's line may reach above it. With
        // a father who has no parents and a mother with four grandparents in the chart, the father
        // is at 0, the mother at 1 and her topmost grandparent at -0.5; everything then moves down
        // by 0.5.
        double top = 0;
        for (const std::size_t member : members)
            top = std::min(top, m_places[member].row);
        for (const std::size_t member : members)
            m_places[member].row -= top;
    }

    const std::vector<Place>& places() const { return m_places; }

  private:
    // The highest and lowest row a line takes in each column, its own first.
    struct Contour {
        // Index 0 is the column of the line's own person and each further index one generation
        // back. Both lists have the same length.
        std::vector<double> top;
        std::vector<double> bottom;
    };

    // Places the line of `index`; `members` gains its entries.
    Contour place(std::int32_t index, int generation, std::vector<std::size_t>& members)
    {
        const auto at = static_cast<std::size_t>(index);
        members.push_back(at);
        std::vector<Contour> lines;
        // Where each parent's entries begin in members. They lie together from there on, which
        // lets a whole line be moved without walking the tree again.
        std::vector<std::size_t> firstMember;
        std::vector<double> rows;
        // Father first, so that his line is the upper one. The later index asked of a parent also
        // makes the recursion end.
        for (const std::int32_t parent : {m_tree[at].father, m_tree[at].mother}) {
            // Parents come after their children: an index that does not is no parent.
            if (parent <= index || static_cast<std::size_t>(parent) >= m_tree.size())
                continue;
            firstMember.push_back(members.size());
            lines.push_back(place(parent, generation + 1, members));
            rows.push_back(m_places[static_cast<std::size_t>(parent)].row);
        }
        // Both lines were placed as if alone, so they may overlap until the mother's is shifted.
        // Her places, her row and her contour all have to move by the same amount: the row sets
        // the child's place, and the contour is what the next generation down is spaced by.
        if (lines.size() == 2) {
            const double shift = shiftBelow(lines[0], lines[1]);
            for (std::size_t member = firstMember[1]; member < members.size(); ++member)
                m_places[members[member]].row += shift;
            rows[1] += shift;
            for (double& row : lines[1].top)
                row += shift;
            for (double& row : lines[1].bottom)
                row += shift;
        }
        // With one parent front and back are the same row, so the child stands level with that
        // parent; with none it starts at 0. Two parents at 0 and 1 put it at 0.5.
        const double row = rows.empty() ? 0 : (rows.front() + rows.back()) / 2;
        m_places[at] = {generation, row};
        Contour contour{{row}, {row}};
        for (const Contour& line : lines) {
            for (std::size_t column = 0; column < line.top.size(); ++column) {
                // The parents' columns are one further out than the child's, hence the + 1. The
                // first line to reach a column adds it, and a second line widens it.
                if (column + 1 >= contour.top.size()) {
                    contour.top.push_back(line.top[column]);
                    contour.bottom.push_back(line.bottom[column]);
                } else {
                    contour.top[column + 1] = std::min(contour.top[column + 1], line.top[column]);
                    contour.bottom[column + 1] = std::max(contour.bottom[column + 1], line.bottom[column]);
                }
            }
        }
        return contour;
    }

    // How far down the lower line moves to stand a row below the upper one in every column both take.
    static double shiftBelow(const Contour& upper, const Contour& lower)
    {
        // Starts at minus infinity so that a negative shift can win, which draws a lower line up.
        // Each contour has at least its own column, so the result is finite. An upper line with
        // bottoms 0.5 and 1 over a lower one with tops 0.5 and 0 gives 1 and 2, so the shift is 2.
        double shift = -std::numeric_limits<double>::infinity();
        for (std::size_t column = 0; column < std::min(upper.bottom.size(), lower.top.size()); ++column)
            shift = std::max(shift, upper.bottom[column] + 1 - lower.top[column]);
        return shift;
    }

    const PedigreeTree& m_tree;
    std::vector<Place> m_places;
};

// The widest name (the record shown's in bold) or second line of the boxes.
double widestText(const PedigreeTree& tree, const QStringList& details, const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    const QFontMetricsF plain(font);
    // The first name is measured in bold because its box draws it so, and bold letters usually run
    // wider.
    double widest = tree.empty() ? 0 : QFontMetricsF(bold).horizontalAdvance(tree.front().name);
    for (std::size_t index = 1; index < tree.size(); ++index)
        widest = std::max(widest, plain.horizontalAdvance(tree[index].name));
    for (const QString& detail : details)
        widest = std::max(widest, plain.horizontalAdvance(detail));
    // With an average character of 7 the text is held between 140 and 280, whatever the names.
    // paint cuts longer text short with dots.
    return std::clamp(widest, kNarrowestBox * plain.averageCharWidth(),
                      kWidestBox * plain.averageCharWidth());
}

QColor textColour(const QPalette& palette, AncestorLink link)
{
    return link == AncestorLink::Linked ? palette.color(QPalette::Text)
                                        : palette.color(QPalette::PlaceholderText);
}

} // namespace

PersonBox::PersonBox(const PedigreeEntry& entry, QString detail, QSizeF size, bool shown)
    : m_entry(entry), m_detail(std::move(detail)), m_size(size), m_shown(shown)
{
    // The hand shows just where a click leads somewhere: the person already shown has nothing to
    // open.
    if (m_entry.record && !m_shown)
        setCursor(Qt::PointingHandCursor);
    // The tooltip holds the full texts, which the box itself may have to cut short.
    setToolTip(m_detail.isEmpty() ? m_entry.name : m_entry.name + QLatin1Char('\n') + m_detail);
}

QRectF PersonBox::boundingRect() const
{
    return QRectF(QPointF(0, 0), m_size);
}

QPen PersonBox::borderPen() const
{
    // An item has no scene until it is added to one, so a default palette stands in until then.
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
    // A pen draws half its width to each side of the outline. Drawn in by that half, the border
    // stays inside boundingRect, as the scene needs to repaint it fully.
    const double inset = border.widthF() / 2;
    painter->setPen(border);
    painter->setBrush(palette.brush(m_shown ? QPalette::AlternateBase : QPalette::Base));
    const double radius = m_size.height() / 8;
    painter->drawRoundedRect(boundingRect().adjusted(inset, inset, -inset, -inset), radius, radius);

    // The scene's letters, whatever the device's: a printer's are sized for its own dots.
    painter->setFont(scene()->font());
    const QFontMetricsF metrics(painter->font());
    // The same padding by which setTree enlarged the box, so that two lines of text fit exactly.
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
    // The font was taken from the painter after the name set it, so bold has to be switched off
    // again for the second line.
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
    // Reached only after a press the box accepted. Moving off the box before letting go calls the
    // choice off.
    if (contains(event->pos()))
        static_cast<PedigreeScene*>(scene())->chooseRecord(m_entry.record);
}

ParentLine::ParentLine(QPointF child, QPointF parent, AncestorLink link) : m_link(link)
{
    // The line turns halfway between the columns. From a child's edge at (200, 27) to a parent's
    // at (228, 60) it runs level to x = 214, down to 60, then level again.
    const double middle = (child.x() + parent.x()) / 2;
    m_path.moveTo(child);
    m_path.lineTo(middle, child.y());
    m_path.lineTo(middle, parent.y());
    m_path.lineTo(parent);
    // Below the boxes, which stay at 0, so that a line never crosses a box's text.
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
    // The path has no thickness of its own, so the area is widened by 1 to hold the stroke.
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
    // Deletes the old boxes and lines, so pointers to them are not to be kept across a call.
    clear();
    const QFontMetricsF metrics(font());
    const double padding = metrics.lineSpacing() * kPaddingLines;
    // One text for each entry in the tree's order, as they are looked up by index below.
    QStringList details;
    for (const PedigreeEntry& entry : tree)
        details << detailOf(entry);
    // One size for all boxes, so that columns and rows line up. At a line spacing of 20 the
    // padding is 7 and the height 2 * 20 + 2 * 7 = 54; the row pitch adds 0.6 lines and comes to
    // 66.
    const QSizeF box(widestText(tree, details, font()) + 2 * padding,
                     2 * metrics.lineSpacing() + 2 * padding);
    const double columnPitch = box.width() + metrics.averageCharWidth() * kColumnGapCharacters;
    const double rowPitch = box.height() + metrics.lineSpacing() * kRowGapLines;
    const std::vector<Place> places = PedigreeLayout(tree).places();
    const auto topLeftOf = [&](std::size_t index) {
        return QPointF(places[index].generation * columnPitch, places[index].row * rowPitch);
    };
    std::vector<PersonBox*> boxes;
    for (std::size_t index = 0; index < tree.size(); ++index) {
        boxes.push_back(new PersonBox(tree[index], details[static_cast<qsizetype>(index)], box, index == 0));
        boxes.back()->setPos(topLeftOf(index));
        addItem(boxes.back());
    }
    const auto said = [&boxes](std::size_t index) {
        const PersonBox& item = *boxes[index];
        return item.detail().isEmpty() ? item.entry().name
                                       : item.entry().name + QStringLiteral(", ") + item.detail();
    };
    // Sized to the whole tree so that the index is the entry's own. An entry that no child names
    // as a parent keeps an empty line, except the first, which is filled here.
    QStringList spoken(static_cast<qsizetype>(tree.size()));
    if (!tree.empty())
        spoken[0] = said(0);
    for (std::size_t index = 0; index < tree.size(); ++index) {
        for (const std::int32_t parent : {tree[index].father, tree[index].mother}) {
            // The same test as in PedigreeLayout, so that lines are drawn between just those
            // entries the layout joined.
            if (parent <= static_cast<std::int32_t>(index) || static_cast<std::size_t>(parent) >= tree.size())
                continue;
            const auto parentIndex = static_cast<std::size_t>(parent);
            // From the middle of the child's right side to the middle of the parent's left side.
            // The line takes the parent's link, so that it is dashed where the parent's box is.
            addItem(new ParentLine(topLeftOf(index) + QPointF(box.width(), box.height() / 2),
                                   topLeftOf(parentIndex) + QPointF(0, box.height() / 2),
                                   tree[parentIndex].link));
            const QString role =
                parent == tree[index].father ? tr("Father of %1: %2") : tr("Mother of %1: %2");
            spoken[parent] = role.arg(tree[index].name, said(parentIndex));
        }
    }
    m_spokenLines = spoken;
    // Reset first, so that an empty tree leaves no area from the one before.
    m_nearestArea = QRectF();
    if (!boxes.empty()) {
        m_nearestArea = boxes.front()->sceneBoundingRect();
        for (const std::int32_t parent : {tree.front().father, tree.front().mother})
            if (parent > 0 && static_cast<std::size_t>(parent) < boxes.size())
                m_nearestArea |= boxes[static_cast<std::size_t>(parent)]->sceneBoundingRect();
    }
    // Set outright on each call: the rectangle a scene finds by itself grows but never shrinks,
    // and a small tree after a large one would keep the large one's room.
    setSceneRect(itemsBoundingRect().adjusted(-padding, -padding, padding, padding));
}

QString PedigreeScene::detailOf(const PedigreeEntry& entry) const
{
    switch (entry.link) {
    case AncestorLink::Linked:
        // A person met before in the chart says so after the date, or in its place when there is
        // none.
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
    // Boxes without a record pass null, which asks for nothing.
    if (record)
        emit recordChosen(record);
}

void PedigreeScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    // Filled from the palette, so that the ground matches the boxes and text, which take their
    // colours there too.
    painter->fillRect(rect, palette().base());
}

} // namespace birth
