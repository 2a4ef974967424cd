#include "ui/find/FindPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>

#include "core/people/KnownParents.h"
#include "core/records/BirthRecord.h"
#include "shared/files/UserSettings.h"
#include "shared/text/RecordText.h"
#include "ui/find/MoreFindFields.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/DockRoom.h"
#include "ui/widgets/Fonts.h"

namespace birth {

namespace {

// At design scale: the panel's margins and the list's scroll bar.
constexpr int kFrameAllowance = 40;
// In average characters: the name and parent columns' width before anything is
// listed, which most names fit, and the widest a column grows to by itself.
constexpr int kStartingNameWidth = 26;
constexpr int kWidestColumn = 40;
// The rows whose texts a column is widened to: about as many as the list shows.
constexpr int kMeasuredRows = 40;
// However little room the window leaves, the list keeps this many rows in view, More open or not.
constexpr int kRowsAlwaysShown = 8;

const QString kColumnWidthsKey = QStringLiteral("findPanel/columnWidths");

// The list's texts as the marked row shows them, in bold, which is the wider.
QFontMetrics valueMetrics(const QWidget& list)
{
    QFont bold = list.font();
    bold.setBold(true);
    return QFontMetrics(bold);
}

const QString kMoreFieldsKey = QStringLiteral("findPanel/moreFieldsShown");

QString parentText(std::string_view parent, TextEncoding encoding, const QString& unknown)
{
    return isKnownParent(parent) ? fromRecordText(parent, encoding) : unknown;
}

// A name as a user types it: the last name, then the first letters of the first name, as in "smith jo".
QString typedNameOf(const BirthRecord& record)
{
    const QString last = fromRecordText(record.lastName(), record.encoding()).trimmed();
    const QString first = fromRecordText(record.firstName(), record.encoding()).trimmed();
    if (last.isEmpty())
        return QString();
    return (first.isEmpty() ? last : last + QLatin1Char(' ') + first.left(2)).toLower();
}

QString placeOf(const BirthRecord& record)
{
    const QString born = fromRecordText(record.birthPlace(), record.encoding()).trimmed();
    return (born.isEmpty() ? fromRecordText(record.residence(), record.encoding()).trimmed() : born)
        .toLower();
}

// Whether `a` and `b` hold the same records, in any order.
bool sameRecords(std::vector<const BirthRecord*> a, std::vector<const BirthRecord*> b)
{
    std::sort(a.begin(), a.end(), std::less<>());
    std::sort(b.begin(), b.end(), std::less<>());
    return a == b;
}

} // namespace

FindPanel::FindPanel(MonthNames monthNames, const Collation& collation, QAction* otherBirthsAction,
                     QWidget* parent)
    : QDockWidget(parent), m_monthNames(std::move(monthNames)),
      m_model(new FoundRecordsModel(m_monthNames, collation, this)), m_room(*this)
{
    setObjectName(QStringLiteral("findPanel"));
    setWindowTitle(tr("Find Name"));
    setFont(windowFont());
    setWidget(new QWidget(this));
    createControls(otherBirthsAction);
    setStartingColumnWidths();
    restoreColumnWidths();
    connect(m_model, &QAbstractItemModel::modelReset, this, &FindPanel::tellListed);
    connect(this, &QDockWidget::visibilityChanged, this, &FindPanel::tellListed);
}

void FindPanel::tellListed()
{
    emit listChanged(isVisible() ? listedRecords() : std::vector<const BirthRecord*>{});
}

void FindPanel::createControls(QAction* otherBirthsAction)
{
    m_nameEdit = new QLineEdit(widget());
    m_nameEdit->setObjectName(QStringLiteral("findNameEdit"));
    m_nameEdit->setPlaceholderText(tr("Last name, then first names"));
    m_nameEdit->setAccessibleName(tr("Name to find"));
    enableNamedClearButton(m_nameEdit);
    m_nameEdit->installEventFilter(this);

    m_soundsLikeBox = new QCheckBox(tr("Surname sounds like"), widget());
    m_soundsLikeBox->setObjectName(QStringLiteral("soundsLikeBox"));
    m_soundsLikeBox->setToolTip(
        tr("Finds the last names that sound like the first word (Daitch-Mokotoff Soundex): Smith, Smyth, "
           "Schmidt"));

    m_otherBirthsButton = new QToolButton(widget());
    m_otherBirthsButton->setObjectName(QStringLiteral("otherBirthsButton"));
    m_otherBirthsButton->setDefaultAction(otherBirthsAction);
    m_otherBirthsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);

    m_moreButton = new QToolButton(widget());
    m_moreButton->setObjectName(QStringLiteral("moreButton"));
    m_moreButton->setText(tr("More"));
    m_moreButton->setToolTip(tr("Born from and to, place, parent and first-name variants"));
    m_moreButton->setCheckable(true);
    m_moreButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_moreButton->setArrowType(Qt::RightArrow);
    m_moreFields = new MoreFindFields(widget());
    m_moreFields->hide();

    m_heading = new QLabel(widget());
    m_heading->setObjectName(QStringLiteral("findHeading"));
    m_heading->setTextFormat(Qt::PlainText);

    m_resultsView = new QTreeView(widget());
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
    m_resultsView->header()->setStretchLastSection(true);
    m_resultsView->header()->setSortIndicator(FoundRecordsModel::NameColumn, Qt::AscendingOrder);
    m_resultsView->setSortingEnabled(true);
    const int rowHeight = valueMetrics(*m_resultsView).height() + scaled(4);
    m_resultsView->setMinimumHeight(m_resultsView->header()->sizeHint().height() +
                                    kRowsAlwaysShown * rowHeight + 2 * m_resultsView->frameWidth());

    m_closeButton = new QPushButton(tr("Close"), widget());
    m_closeButton->setObjectName(QStringLiteral("findCloseButton"));
    m_closeButton->setAutoDefault(false);

    auto* nameLabel = new QLabel(tr("&Name:"), widget());
    nameLabel->setBuddy(m_nameEdit);
    arrangeControls(nameLabel);

    connect(m_nameEdit, &QLineEdit::textChanged, this, &FindPanel::searchChanged);
    connect(m_nameEdit, &QLineEdit::returnPressed, this, &FindPanel::showFirstMatch);
    connect(m_soundsLikeBox, &QCheckBox::toggled, this, &FindPanel::searchChanged);
    connect(m_moreFields, &MoreFindFields::changed, this, &FindPanel::searchChanged);
    if (const std::unique_ptr<QSettings> settings = userSettings())
        m_moreButton->setChecked(settings->value(kMoreFieldsKey, false).toBool());
    showMoreFields(m_moreButton->isChecked());
    connect(m_moreButton, &QToolButton::toggled, this, &FindPanel::showMoreFields);
    connect(m_resultsView, &QTreeView::activated, this, &FindPanel::chooseRecordAt);
    connect(m_resultsView, &QTreeView::clicked, this, &FindPanel::chooseRecordAt);
    connect(m_resultsView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &FindPanel::followCurrentRow);
    connect(m_closeButton, &QPushButton::clicked, this, &FindPanel::close);
    connect(m_resultsView->header(), &QHeaderView::sectionResized, this, &FindPanel::noteColumnWidthSet);
    connect(m_resultsView->header(), &QHeaderView::sortIndicatorChanged, this, &FindPanel::selectMarkedRow);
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

    auto* layout = new QVBoxLayout(widget());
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
    if (isHidden()) {
        m_focusBefore = QApplication::focusWidget();
        m_room.take(m_wantedWidth);
    }
    show();
    raise();
    activateWindow();
    control->setFocus(Qt::ShortcutFocusReason);
}

void FindPanel::showNameMatches(std::vector<const BirthRecord*> records)
{
    m_showsBirths = false;
    setWindowTitle(tr("Find Name"));
    const std::size_t count = records.size();
    m_model->setRecords(std::move(records), FoundColumn::Name);
    showSortOrder();
    widenColumnsToRows();
    if (!isAnyFieldFilled())
        setHeading(QString());
    else if (count == 1)
        setHeading(tr("1 record"));
    else
        setHeading(tr("%1 records").arg(locale().toString(static_cast<qulonglong>(count))));
}

void FindPanel::showBirths(ParentsBirths births, const BirthRecord& shown)
{
    // The fields say what is listed: no search of a name stands above a list of births.
    clearFieldsQuietly();
    setWindowTitle(tr("Other Births to These Parents"));
    std::vector<const BirthRecord*> all = births.family;
    all.insert(all.end(), births.sameNames.begin(), births.sameNames.end());
    if (m_showsBirths && sameRecords(all, listedRecords())) {
        // A sister or brother of the list shown: the same list, in the order the user chose.
        markShownRecord(shown);
        return;
    }
    m_showsBirths = true;
    setHeading(birthsHeading(births, shown));
    m_model->setRecords(std::move(births.family), FoundColumn::BirthDate, &shown,
                        std::move(births.sameNames));
    showSortOrder();
    widenColumnsToRows();
    selectMarkedRow();
}

void FindPanel::showBirthsPreparing()
{
    clearFieldsQuietly();
    m_showsBirths = false;
    setWindowTitle(tr("Other Births to These Parents"));
    m_model->setRecords({}, FoundColumn::BirthDate);
    setHeading(tr("The register's families are being prepared…"));
}

QString FindPanel::birthsHeading(const ParentsBirths& births, const BirthRecord& shown) const
{
    if (births.empty())
        return tr("Both parents of the record shown are unknown.");
    const QString family = tr("Births to %1 and %2: %3")
                               .arg(parentText(shown.father(), shown.encoding(), tr("an unknown father")),
                                    parentText(shown.mother(), shown.encoding(), tr("an unknown mother")),
                                    locale().toString(static_cast<qulonglong>(births.family.size())));
    if (births.sameNames.empty())
        return family;
    return tr("%1; below them in grey, %2 to other couples of the same names")
        .arg(family, locale().toString(static_cast<qulonglong>(births.sameNames.size())));
}

void FindPanel::showListed(const QString& heading, std::vector<const BirthRecord*> records)
{
    // The fields say what is listed: no search of a name stands above these records.
    clearFieldsQuietly();
    m_showsBirths = false;
    setWindowTitle(tr("Records from the Overview"));
    m_model->setRecords(std::move(records), FoundColumn::PlaceInBook);
    showSortOrder();
    widenColumnsToRows();
    setHeading(heading);
}

void FindPanel::markShownRecord(const BirthRecord& shown)
{
    m_model->setMarked(&shown);
    selectMarkedRow();
}

// The heading marks the order the list came in when it is another kind of list.
void FindPanel::showSortOrder()
{
    const QSignalBlocker blocker(m_resultsView->header());
    m_resultsView->header()->setSortIndicator(m_model->sortColumn(), m_model->sortOrder());
}

void FindPanel::selectMarkedRow()
{
    const QScopedValueRollback marking(m_markingRow, true);
    selectRow(m_model->markedRow());
}

// The heading also describes the list to a screen reader.
void FindPanel::setHeading(const QString& text)
{
    m_heading->setText(text);
    m_resultsView->setAccessibleDescription(text);
}

const std::vector<const BirthRecord*>& FindPanel::listedRecords() const
{
    return m_model->records();
}

bool FindPanel::showsBirths() const
{
    return m_showsBirths && isVisible();
}

void FindPanel::startOver()
{
    hide();
    // Nothing to search: the records the panel found in are going.
    clearFieldsQuietly();
    {
        const QSignalBlocker boxBlocker(m_soundsLikeBox);
        m_soundsLikeBox->setChecked(false);
    }
    showNameMatches({});
}

void FindPanel::clearFieldsQuietly()
{
    const QSignalBlocker editBlocker(m_nameEdit);
    m_nameEdit->clear();
    m_moreFields->clear();
}

void FindPanel::showExamplesFrom(const BirthRecord& record)
{
    const QString name = typedNameOf(record);
    m_nameEdit->setPlaceholderText(name.isEmpty() ? tr("Last name, then first names")
                                                  : tr("Last name, then first names, such as: %1").arg(name));
    m_moreFields->showPlaceExample(placeOf(record));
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
    if (const std::unique_ptr<QSettings> settings = userSettings())
        settings->setValue(kMoreFieldsKey, shown);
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

// The record shown follows the row selected, by the arrow keys as by a click.
void FindPanel::followCurrentRow(const QModelIndex& current)
{
    if (!m_markingRow && current.isValid())
        chooseRecordAt(current);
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
    return QDockWidget::eventFilter(watched, event);
}

void FindPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDockWidget::keyPressEvent(event);
}

void FindPanel::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    // A window minimised hides the panel too, which keeps its room.
    if (!event->spontaneous())
        m_room.giveBack();
    saveColumnWidths();
}

void FindPanel::closeEvent(QCloseEvent* event)
{
    QDockWidget::closeEvent(event);
    if (QWidget* window = parentWidget())
        window->activateWindow();
    if (m_focusBefore)
        m_focusBefore->setFocus(Qt::OtherFocusReason);
}

// Before anything is listed: the date and the place in the book as wide as their
// longest texts, the names as most names need; the panel as wide as its columns.
void FindPanel::setStartingColumnWidths()
{
    const QFontMetrics values = valueMetrics(*m_resultsView);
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
    const int nameWidth = kStartingNameWidth * values.averageCharWidth();
    const QScopedValueRollback fitting(m_fittingColumns, true);
    QHeaderView* columns = m_resultsView->header();
    columns->resizeSection(FoundRecordsModel::NameColumn, nameWidth + padding);
    columns->resizeSection(FoundRecordsModel::BirthDateColumn, dateWidth + padding);
    columns->resizeSection(FoundRecordsModel::FatherColumn, nameWidth + padding);
    columns->resizeSection(FoundRecordsModel::MotherColumn, nameWidth + padding);
    columns->resizeSection(FoundRecordsModel::PlaceInBookColumn, placeWidth + padding);
    m_wantedWidth = 3 * nameWidth + dateWidth + placeWidth + 5 * padding + scaled(kFrameAllowance);
}

// Each column the user left alone grows to the longest text of the first rows, up
// to a limit; none narrows, so that the columns stand still while the user types.
// The last column takes what room is left.
void FindPanel::widenColumnsToRows()
{
    const QFontMetrics values = valueMetrics(*m_resultsView);
    const int padding = 2 * values.averageCharWidth();
    const int widest = kWidestColumn * values.averageCharWidth();
    const int rows = std::min(m_model->rowCount(), kMeasuredRows);
    const QScopedValueRollback fitting(m_fittingColumns, true);
    QHeaderView* columns = m_resultsView->header();
    for (int column = 0; column + 1 < FoundRecordsModel::ColumnCount; ++column) {
        if (m_widthSet[static_cast<std::size_t>(column)])
            continue;
        int needed = 0;
        for (int row = 0; row < rows; ++row)
            needed =
                std::max(needed, values.horizontalAdvance(m_model->index(row, column).data().toString()));
        needed = std::min(needed + padding, widest);
        if (needed > columns->sectionSize(column))
            columns->resizeSection(column, needed);
    }
}

void FindPanel::noteColumnWidthSet(int column)
{
    if (!m_fittingColumns && column >= 0 && column < FoundRecordsModel::ColumnCount)
        m_widthSet[static_cast<std::size_t>(column)] = true;
}

void FindPanel::restoreColumnWidths()
{
    const std::unique_ptr<QSettings> settings = userSettings();
    if (!settings)
        return;
    const QVariantList widths = settings->value(kColumnWidthsKey).toList();
    QHeaderView* columns = m_resultsView->header();
    for (int column = 0; column + 1 < FoundRecordsModel::ColumnCount && column < widths.size(); ++column) {
        if (const int width = widths[column].toInt(); width > 0) {
            columns->resizeSection(column, width);
            m_widthSet[static_cast<std::size_t>(column)] = true;
        }
    }
}

void FindPanel::saveColumnWidths() const
{
    const std::unique_ptr<QSettings> settings = userSettings();
    if (!settings)
        return;
    QVariantList widths;
    for (int column = 0; column + 1 < FoundRecordsModel::ColumnCount; ++column)
        widths << m_resultsView->header()->sectionSize(column);
    settings->setValue(kColumnWidthsKey, widths);
}

} // namespace birth
