#include "ui/RecordPanel.h"

#include <QLabel>
#include <QPainter>

#include "core/records/BirthRecord.h"
#include "ui/common/Artwork.h"
#include "ui/common/Controls.h"
#include "ui/common/DesignScale.h"
#include "ui/common/DisplayText.h"
#include "ui/common/Fonts.h"
#include "ui/common/RecordText.h"
#include "ui/common/RowCaptions.h"

namespace birth {

namespace {

constexpr int kCaptionLeft = 24;
constexpr int kCaptionRight = 164; // caption labels end here
constexpr int kValueLeft = 169;
constexpr int kValueWidth = 405;
constexpr int kRowHeight = 17;
const QColor kPanelColor(206, 224, 255);

struct RowLook {
    const char* name; // object names: <name>Caption, <name>Value
    int top;
};

// By rowIndex.
constexpr std::array<RowLook, kRecordRowCount> kRowLooks{{
    {"book", 11},
    {"page", 28},
    {"line", 45},
    {"lastName", 68},
    {"firstName", 85},
    {"sex", 108},
    {"color", 125},
    {"father", 149},
    {"mother", 167},
    {"residence", 192},
    {"occupation", 210},
    {"birthDate", 236},
    {"birthPlace", 254},
    {"recordDate", 283},
    {"notes", 301},
}};

// The rows each order sorts by, the first one where the sort indicator points.
const std::array<std::vector<RecordRow>, kSortOrders.size()> kSortRows{{
    {RecordRow::LastName, RecordRow::FirstName},
    {RecordRow::BirthDate},
    {RecordRow::Page, RecordRow::Line},
    {RecordRow::Father},
    {RecordRow::Mother},
    {RecordRow::BirthPlace},
    {RecordRow::Residence},
}};

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

RecordPanel::RecordPanel(const MonthNames& monthNames, QWidget* parent)
    : QFrame(parent), m_monthNames(monthNames)
{
    setObjectName(QStringLiteral("recordPanel"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setLineWidth(2);
    setGeometry(scaled(kDesignOrigin.x(), kDesignOrigin.y(), 563, 324));
    // The panel paints its own pale blue, so its text colour is its own too: a dark
    // desktop theme's white text would vanish on it.
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, Qt::black);
    setPalette(colors);
    createSeparators();
    createRows();
    createSortIndicator();
    clear();
}

void RecordPanel::createSeparators()
{
    const std::pair<const char*, int> separators[] = {
        {"bookSeparator", 65},    {"nameSeparator", 105},      {"sexSeparator", 145},
        {"parentSeparator", 188}, {"residenceSeparator", 232}, {"birthSeparator", 277},
    };
    for (const auto& [name, top] : separators)
        makeFrame(this, QLatin1String(name), QFrame::HLine, scaledWithin(kDesignOrigin, 20, top, 559, 2));
}

void RecordPanel::createRows()
{
    for (std::size_t row = 0; row < kRecordRowCount; ++row) {
        const RowLook& look = kRowLooks[row];
        const QString name = QLatin1String(look.name);
        const QString caption = rowCaption(static_cast<RecordRow>(row));
        m_captions[row] = makeLabel(
            this, name + QStringLiteral("Caption"), caption,
            scaledWithin(kDesignOrigin, kCaptionLeft, look.top, kCaptionRight - kCaptionLeft, kRowHeight),
            Qt::AlignRight | Qt::AlignVCenter);
        m_values[row] = makeLabel(this, name + QStringLiteral("Value"), QString(),
                                  scaledWithin(kDesignOrigin, kValueLeft, look.top, kValueWidth, kRowHeight));
        m_values[row]->setFont(birth::valueFont());
    }
}

void RecordPanel::createSortIndicator()
{
    m_sortIndicator = new QLabel(this);
    m_sortIndicator->setObjectName(QStringLiteral("sortIndicator"));
    m_sortIndicator->setGeometry(scaledWithin(kDesignOrigin, kValueLeft, 5, 100, 50));
    m_sortIndicator->setScaledContents(true);
    m_sortIndicator->setPixmap(sortIndicatorPixmap(m_sortIndicator->size(), devicePixelRatioF()));
    m_sortIndicator->setAccessibleName(tr("Sorting this field"));
    m_sortIndicator->hide();
}

void RecordPanel::showRecord(const BirthRecord& record)
{
    const auto show = [this](RecordRow row, const QString& text) {
        QLabel* label = valueLabel(row);
        label->setText(text);
        // A screen reader hears each field whole: "Last Name: Smith".
        label->setAccessibleName(caption(row) + QLatin1Char(' ') + text);
    };
    const auto text = [&record](RecordField field) {
        return fromRecordText(record.text(field), record.encoding());
    };
    show(RecordRow::Book, text(RecordField::Book));
    show(RecordRow::Page, text(RecordField::Page));
    show(RecordRow::Line, text(RecordField::Line));
    show(RecordRow::FirstName, text(RecordField::FirstName));
    show(RecordRow::LastName, text(RecordField::LastName));
    show(RecordRow::Sex, sexText(text(RecordField::Sex)));
    show(RecordRow::Color, text(RecordField::Color));
    show(RecordRow::Father, text(RecordField::Father));
    show(RecordRow::Mother, text(RecordField::Mother));
    show(RecordRow::Residence, text(RecordField::Residence));
    show(RecordRow::Occupation, text(RecordField::Occupation));
    show(RecordRow::BirthDate, QString::fromStdU16String(formatBirthDate(record.birthDate(), m_monthNames)));
    show(RecordRow::BirthPlace, text(RecordField::BirthPlace));
    show(RecordRow::RecordDate, text(RecordField::RecordDate));
    show(RecordRow::Notes, text(RecordField::Notes));
}

void RecordPanel::clear()
{
    for (const RecordRow row : kShownRows) {
        valueLabel(row)->clear();
        valueLabel(row)->setAccessibleName(caption(row));
    }
}

QString RecordPanel::caption(RecordRow row) const
{
    return captionLabel(row)->text();
}

QString RecordPanel::value(RecordRow row) const
{
    return valueLabel(row)->text();
}

QString RecordPanel::clipboardText(const QString& title) const
{
    RowTexts captions;
    RowTexts values;
    for (const RecordRow row : kShownRows) {
        captions[rowIndex(row)] = caption(row).toStdU16String();
        values[rowIndex(row)] = value(row).toStdU16String();
    }
    return QString::fromStdU16String(birth::clipboardText(title.toStdU16String(), captions, values));
}

void RecordPanel::highlightSortField(SortOrder order)
{
    colourSortRows(order);
}

void RecordPanel::clearSortHighlight()
{
    colourSortRows(std::nullopt);
}

void RecordPanel::colourSortRows(std::optional<SortOrder> highlighted)
{
    for (const SortOrder order : kSortOrders) {
        const QColor color = order == highlighted ? Qt::blue : Qt::black;
        for (const RecordRow row : kSortRows[static_cast<std::size_t>(order)]) {
            setTextColor(valueLabel(row), color);
            setTextColor(captionLabel(row), color);
        }
    }
}

void RecordPanel::showSortIndicator(SortOrder order)
{
    const RecordRow row = kSortRows[static_cast<std::size_t>(order)].front();
    m_sortIndicator->move(m_sortIndicator->x(), valueLabel(row)->y());
    m_sortIndicator->show();
}

void RecordPanel::hideSortIndicator()
{
    m_sortIndicator->hide();
}

QFont RecordPanel::captionFont() const
{
    return captionLabel(RecordRow::Page)->font();
}

QFont RecordPanel::valueFont() const
{
    return valueLabel(RecordRow::Page)->font();
}

QColor RecordPanel::textColor() const
{
    return captionLabel(RecordRow::Page)->palette().color(QPalette::WindowText);
}

void RecordPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.fillRect(rect(), kPanelColor);
    }
    QFrame::paintEvent(event);
}

} // namespace birth
