#include "ui/find/FindPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/people/ParentsIndex.h"
#include "core/records/BirthRecord.h"
#include "ui/common/AppSettings.h"
#include "ui/common/DesignScale.h"
#include "ui/common/Fonts.h"
#include "ui/common/RecordText.h"
#include "ui/find/FoundRecordsModel.h"
#include "ui/find/MoreFindFields.h"

namespace birth {

namespace {

// At design scale: the panel, its columns and its distance from the main window.
constexpr int kDesignWidth = 780;
constexpr int kNarrowestWidth = 520;
constexpr int kDesignHeight = 440;
// Shares of the father and mother columns in what the date and the place in the book
// leave; the name column takes the rest and grows with the panel.
constexpr int kFatherShare = 30;
constexpr int kMotherShare = 32;
constexpr int kFrameAllowance = 40; // the panel's margins and the list's scroll bar
constexpr int kGapToWindow = 8;

const QString kMoreFieldsKey = QStringLiteral("findPanel/moreFieldsShown");

QString parentText(std::string_view parent, TextEncoding encoding, const QString& unknown)
{
    return isKnownParent(parent) ? fromRecordText(parent, encoding) : unknown;
}

} // namespace

FindPanel::FindPanel(const MonthNames& monthNames, QAction* otherBirthsAction, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_monthNames(monthNames), m_model(new FoundRecordsModel(monthNames, this))
{
    setObjectName(QStringLiteral("findPanel"));
    setWindowTitle(tr("Find Name"));
    setFont(windowFont());
    createControls(otherBirthsAction);
    resize(scaled(kDesignWidth), scaled(kDesignHeight));
    fitColumns();
}

void FindPanel::createControls(QAction* otherBirthsAction)
{
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("findNameEdit"));
    m_nameEdit->setPlaceholderText(tr("Last name, then first names, such as: smith jo"));
    m_nameEdit->setAccessibleName(tr("Name to find"));
    m_nameEdit->setClearButtonEnabled(true);
    m_nameEdit->installEventFilter(this);

    m_soundsLikeBox = new QCheckBox(tr("Surname sounds like"), this);
    m_soundsLikeBox->setObjectName(QStringLiteral("soundsLikeBox"));
    m_soundsLikeBox->setToolTip(
        tr("Finds the last names that sound like the first word (Daitch-Mokotoff Soundex): Smith, Smyth, "
           "Schmidt"));

    m_otherBirthsButton = new QToolButton(this);
    m_otherBirthsButton->setObjectName(QStringLiteral("otherBirthsButton"));
    m_otherBirthsButton->setDefaultAction(otherBirthsAction);
    m_otherBirthsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);

    m_moreButton = new QToolButton(this);
    m_moreButton->setObjectName(QStringLiteral("moreButton"));
    m_moreButton->setText(tr("More"));
    m_moreButton->setToolTip(tr("Born from and to, place, parent and first-name variants"));
    m_moreButton->setCheckable(true);
    m_moreButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_moreButton->setArrowType(Qt::RightArrow);
    m_moreFields = new MoreFindFields(this);
    m_moreFields->hide();

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("findHeading"));
    m_heading->setTextFormat(Qt::PlainText);

    m_resultsView = new QTreeView(this);
    m_resultsView->setObjectName(QStringLiteral("foundRecordsView"));
    m_resultsView->setAccessibleName(tr("Records found"));
    m_resultsView->setModel(m_model);
    m_resultsView->setRootIsDecorated(false);
    m_resultsView->setItemsExpandable(false);
    m_resultsView->setUniformRowHeights(true);
    m_resultsView->setAllColumnsShowFocus(true);
    m_resultsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultsView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_resultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultsView->header()->setSectionsMovable(false);
    m_resultsView->header()->setStretchLastSection(false);
    m_resultsView->header()->setSectionResizeMode(FoundRecordsModel::NameColumn, QHeaderView::Stretch);

    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("findCloseButton"));
    m_closeButton->setAutoDefault(false);

    auto* nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(m_nameEdit);
    arrangeControls(nameLabel);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &FindPanel::searchChanged);
    connect(m_nameEdit, &QLineEdit::returnPressed, this, &FindPanel::showFirstMatch);
    connect(m_soundsLikeBox, &QCheckBox::toggled, this, &FindPanel::searchChanged);
    connect(m_moreFields, &MoreFindFields::changed, this, &FindPanel::searchChanged);
    m_moreButton->setChecked(appSettings().value(kMoreFieldsKey, false).toBool());
    showMoreFields(m_moreButton->isChecked());
    connect(m_moreButton, &QToolButton::toggled, this, &FindPanel::showMoreFields);
    connect(m_resultsView, &QTreeView::activated, this, &FindPanel::chooseRecordAt);
    connect(m_resultsView, &QTreeView::clicked, this, &FindPanel::chooseRecordAt);
    connect(m_closeButton, &QPushButton::clicked, this, &FindPanel::close);
}

void FindPanel::arrangeControls(QLabel* nameLabel)
{
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_nameEdit, 1);
    auto* optionRow = new QHBoxLayout;
    optionRow->addWidget(m_soundsLikeBox);
    optionRow->addWidget(m_moreButton);
    optionRow->addStretch(1);
    optionRow->addWidget(m_otherBirthsButton);
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(m_closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(optionRow);
    layout->addWidget(m_moreFields);
    layout->addWidget(m_heading);
    layout->addWidget(m_resultsView, 1);
    layout->addLayout(closeRow);
}

void FindPanel::openForTyping()
{
    if (m_showsBirths)
        searchChanged();
    openWithFocusOn(m_nameEdit);
    m_nameEdit->selectAll();
}

void FindPanel::openForList()
{
    openWithFocusOn(m_resultsView);
}

void FindPanel::openWithFocusOn(QWidget* control)
{
    show();
    raise();
    activateWindow();
    control->setFocus(Qt::ShortcutFocusReason);
}

void FindPanel::showNameMatches(std::vector<const BirthRecord*> records)
{
    m_showsBirths = false;
    const std::size_t count = records.size();
    m_model->setRecords(std::move(records));
    if (!isAnyFieldFilled())
        setHeading(QString());
    else if (count == 1)
        setHeading(tr("1 record"));
    else
        setHeading(tr("%1 records").arg(locale().toString(static_cast<qulonglong>(count))));
}

void FindPanel::showBirths(std::vector<const BirthRecord*> births, const BirthRecord& shown)
{
    m_showsBirths = true;
    if (births.empty()) {
        setHeading(tr("Both parents of the record shown are unknown."));
    } else {
        setHeading(tr("Births to %1 and %2: %3")
                       .arg(parentText(shown.father(), shown.encoding(), tr("an unknown father")),
                            parentText(shown.mother(), shown.encoding(), tr("an unknown mother")),
                            locale().toString(static_cast<qulonglong>(births.size()))));
    }
    m_model->setRecords(std::move(births), &shown);
    selectRow(m_model->markedRow());
}

// The heading also describes the list to a screen reader.
void FindPanel::setHeading(const QString& text)
{
    m_heading->setText(text);
    m_resultsView->setAccessibleDescription(text);
}

bool FindPanel::showsBirths() const
{
    return m_showsBirths && isVisible();
}

void FindPanel::startOver()
{
    hide();
    {
        // Nothing to search: the records the panel found in are going.
        const QSignalBlocker editBlocker(m_nameEdit);
        const QSignalBlocker boxBlocker(m_soundsLikeBox);
        m_nameEdit->clear();
        m_soundsLikeBox->setChecked(false);
        m_moreFields->clear();
    }
    showNameMatches({});
}

void FindPanel::searchChanged()
{
    emit peopleSearchChanged(query());
}

// The fields beyond the name count only while they are shown: the simple panel finds as it always did.
PeopleQuery FindPanel::query() const
{
    PeopleQuery query;
    query.name = m_nameEdit->text().toStdU16String();
    query.surnameMatch = m_soundsLikeBox->isChecked() ? SurnameMatch::SoundsLike : SurnameMatch::Beginning;
    if (m_moreButton->isChecked())
        m_moreFields->fillIn(query);
    return query;
}

bool FindPanel::isAnyFieldFilled() const
{
    return !m_nameEdit->text().isEmpty() || (m_moreButton->isChecked() && m_moreFields->isFilled());
}

void FindPanel::showMoreFields(bool shown)
{
    m_moreButton->setArrowType(shown ? Qt::DownArrow : Qt::RightArrow);
    m_moreFields->setVisible(shown);
    appSettings().setValue(kMoreFieldsKey, shown);
    if (m_moreFields->isFilled())
        searchChanged();
}

void FindPanel::showFirstMatch()
{
    if (m_model->rowCount() == 0)
        return;
    selectRow(0);
    emit recordChosen(m_model->recordAt(0));
}

void FindPanel::chooseRecordAt(const QModelIndex& index)
{
    if (const BirthRecord* record = m_model->recordAt(index.row()))
        emit recordChosen(record);
}

void FindPanel::selectRow(int row)
{
    if (row < 0)
        return;
    const QModelIndex index = m_model->index(row, 0);
    m_resultsView->setCurrentIndex(index);
    m_resultsView->scrollTo(index);
}

bool FindPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_nameEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && m_model->rowCount() > 0) {
        if (!m_resultsView->currentIndex().isValid())
            selectRow(0);
        m_resultsView->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FindPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FindPanel::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        placeBesideWindow();
    }
    QWidget::showEvent(event);
}

void FindPanel::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (QWidget* window = parentWidget())
        window->activateWindow();
}

// The date and the place in the book get the width of their longest text, in bold
// as the marked row shows it; the parents share the rest with the name.
void FindPanel::fitColumns()
{
    QFont bold = m_resultsView->font();
    bold.setBold(true);
    const QFontMetrics values(bold);
    const QFontMetrics header(m_resultsView->header()->font());
    const int padding = 2 * values.averageCharWidth();
    int dateWidth = 0;
    for (const std::u16string& month : m_monthNames)
        dateWidth = std::max(dateWidth, values.horizontalAdvance(QString::fromStdU16String(month) +
                                                                 QStringLiteral(" 30 1899 *")));
    const QString placeCaption =
        m_model->headerData(FoundRecordsModel::PlaceInBookColumn, Qt::Horizontal, Qt::DisplayRole).toString();
    const int placeWidth = std::max(values.horizontalAdvance(QStringLiteral("2/999/999")),
                                    header.horizontalAdvance(placeCaption));
    const int names = std::max(0, width() - scaled(kFrameAllowance) - dateWidth - placeWidth - 2 * padding);
    QHeaderView* columns = m_resultsView->header();
    columns->resizeSection(FoundRecordsModel::BirthDateColumn, dateWidth + padding);
    columns->resizeSection(FoundRecordsModel::FatherColumn, names * kFatherShare / 100);
    columns->resizeSection(FoundRecordsModel::MotherColumn, names * kMotherShare / 100);
    columns->resizeSection(FoundRecordsModel::PlaceInBookColumn, placeWidth + padding);
}

// Beside the main window, on the side with more room, and narrowed to that room when
// the screen is small; only a screen too small for that makes it overlap the window.
void FindPanel::placeBesideWindow()
{
    const QWidget* window = parentWidget();
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        return;
    const QRect beside = window->frameGeometry();
    const QRect room = screen->availableGeometry();
    const int gap = scaled(kGapToWindow);
    const int roomRight = room.right() - beside.right() - gap;
    const int roomLeft = beside.left() - room.left() - gap;
    const int panelWidth =
        std::clamp(std::max(roomLeft, roomRight), scaled(kNarrowestWidth), scaled(kDesignWidth));
    resize(panelWidth, height());
    fitColumns();
    const int x = roomRight >= roomLeft ? std::min(beside.right() + 1 + gap, room.right() + 1 - panelWidth)
                                        : std::max(beside.left() - gap - panelWidth, room.left());
    const int y = std::clamp(beside.top(), room.top(), std::max(room.top(), room.bottom() + 1 - height()));
    move(x, y);
}

} // namespace birth
