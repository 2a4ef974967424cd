#include "ui/browse/RecordPanel.h"

#include <QLabel>
#include <QPainter>
#include <utility>

#include "core/records/BirthRecord.h"
#include "shared/text/RecordRowTexts.h"
#include "shared/text/RowCaptions.h"
#include "ui/widgets/Artwork.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/ElidedLabel.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/StretchLayout.h"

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
constexpr std::array<RowLook, kRecordFieldCount> kRowLooks{{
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
const std::array<std::vector<RecordField>, kSortOrders.size()> kSortRows{{
    {RecordField::LastName, RecordField::FirstName},
    {RecordField::BirthDate},
    {RecordField::Page, RecordField::Line},
    {RecordField::Father},
    {RecordField::Mother},
    {RecordField::BirthPlace},
    {RecordField::Residence},
}};

void setTextColor(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

RecordPanel::RecordPanel(MonthNames monthNames, QWidget* parent)
    : QFrame(parent), m_monthNames(std::move(monthNames))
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
    // The lines and the values widen with the panel; the captions keep their place.
    auto* layout = new StretchLayout(this, size());
    createSeparators(*layout);
    createRows(*layout);
    createSortIndicator();
    clear();
}

void RecordPanel::createSeparators(StretchLayout& layout)
{
    const std::pair<const char*, int> separators[] = {
        {"bookSeparator", 65},    {"nameSeparator", 105},      {"sexSeparator", 145},
        {"parentSeparator", 188}, {"residenceSeparator", 232}, {"birthSeparator", 277},
    };
    for (const auto& [name, top] : separators) {
        layout.addWidget(
            makeFrame(this, QLatin1String(name), QFrame::HLine, scaledWithin(kDesignOrigin, 20, top, 559, 2)),
            {.growX = 1});
    }
}

void RecordPanel::createRows(StretchLayout& layout)
{
    for (std::size_t row = 0; row < kRecordFieldCount; ++row) {
        const RowLook& look = kRowLooks[row];
        const QString name = QLatin1String(look.name);
        const QString caption = rowCaption(static_cast<RecordField>(row));
        m_captions[row] = makeLabel(
            this, name + QStringLiteral("Caption"), caption,
            scaledWithin(kDesignOrigin, kCaptionLeft, look.top, kCaptionRight - kCaptionLeft, kRowHeight),
            Qt::AlignRight | Qt::AlignVCenter);
        auto* value = new ElidedLabel(this);
        value->setObjectName(name + QStringLiteral("Value"));
        value->setTextFormat(Qt::PlainText);
        value->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        value->setGeometry(scaledWithin(kDesignOrigin, kValueLeft, look.top, kValueWidth, kRowHeight));
        value->setFont(birth::valueFont());
        layout.addWidget(value, {.growX = 1});
        m_values[row] = value;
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
    const RecordRowTexts rows = recordRowTexts(record, m_monthNames);
    for (const RecordField row : kShownRows) {
        ElidedLabel* label = valueLabel(row);
        label->showText(rows.values[rowIndex(row)]);
        // A screen reader hears each field whole: "Last Name: Smith".
        label->setAccessibleName(captionLabel(row)->text() + QLatin1Char(' ') + label->text());
    }
}

void RecordPanel::clear()
{
    for (const RecordField row : kShownRows) {
        valueLabel(row)->showText(QString());
        valueLabel(row)->setAccessibleName(captionLabel(row)->text());
    }
}

void RecordPanel::highlightSortField(SortOrder highlighted)
{
    for (const SortOrder order : kSortOrders) {
        const QColor color = order == highlighted ? Qt::blue : Qt::black;
        for (const RecordField row : kSortRows[static_cast<std::size_t>(order)]) {
            setTextColor(valueLabel(row), color);
            setTextColor(captionLabel(row), color);
        }
    }
}

void RecordPanel::showSortIndicator(SortOrder order)
{
    const RecordField row = kSortRows[static_cast<std::size_t>(order)].front();
    m_sortIndicator->move(m_sortIndicator->x(), valueLabel(row)->y());
    m_sortIndicator->show();
}

void RecordPanel::hideSortIndicator()
{
    m_sortIndicator->hide();
}

QFont RecordPanel::captionFont() const
{
    return captionLabel(RecordField::Page)->font();
}

QFont RecordPanel::valueFont() const
{
    return valueLabel(RecordField::Page)->font();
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
