/*
 * Builds the dock that shows one record's family as an outline above the chart of its ancestors.
 * showFamily empties the outline and fills it section by section, through addSection for titles,
 * addRecordRow for rows that lead to a record and addNote for plain words. A record row carries a
 * pointer to its record, which chooseItem reads back and sends on as recordChosen, the same signal
 * the chart's boxes end in. The rows own no records, so clear must run before the records shown
 * are destroyed.
 */
#include "ui/family/FamilyPanel.h"

#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/family/Generations.h"
#include "core/people/KnownParents.h"
#include "core/records/BirthRecord.h"
#include "shared/text/DisplayText.h"
#include "shared/text/RecordText.h"
#include "ui/family/AncestorsChart.h"
#include "ui/family/LinkTexts.h"
#include "ui/widgets/DesignScale.h"
#include "ui/widgets/Fonts.h"

namespace birth {

namespace {

// Where a row in the outline keeps the pointer to its record. Sections and notes leave it unset.
constexpr int kRecordRole = Qt::UserRole;
enum Column { NameColumn, BirthDateColumn, PlaceInBookColumn, ColumnCount };

// In average characters: the columns as most names, dates and places need.
constexpr int kNameCharacters = 30;
constexpr int kDateCharacters = 18;
constexpr int kPlaceCharacters = 12;
// In lines of text: the outline's share of the panel and the chart's, a family of ten
// or so in view.
constexpr int kOutlineRows = 12;
constexpr int kChartRows = 16;
// At design scale: the panel's margins and the outline's scroll bar.
constexpr int kFrameAllowance = 40;

// Null for a row without a record. The type asked for must be the very one addRecordRow stores,
// const included, or the value comes back null.
const BirthRecord* recordOf(const QTreeWidgetItem& item)
{
    return item.data(NameColumn, kRecordRole).value<const BirthRecord*>();
}

// The other parent of a family's children, as the first child's record writes it.
std::string_view otherParentOf(const BirthRecord& parent, const Family& family)
{
    // front() needs a family with at least one child; showChildren returns early for an empty one.
    const BirthRecord& child = *family.children.front();
    // The parent is recognised by the address of the linked record, not by name. When the father's
    // link is another record or none, the father's name is the answer.
    return family.father.record == &parent ? child.mother() : child.father();
}

} // namespace

FamilyPanel::FamilyPanel(Dialogs& dialogs, MonthNames monthNames, QWidget* parent)
    : QDockWidget(parent), m_monthNames(std::move(monthNames)), m_room(*this)
{
    setObjectName(QStringLiteral("familyPanel"));
    setWindowTitle(tr("Family"));
    setFont(windowFont());
    // Comes before the parts below, which take widget() as their parent: until this call it is
    // null.
    setWidget(new QWidget(this));

    m_heading = new QLabel(widget());
    m_heading->setObjectName(QStringLiteral("familyHeading"));
    // Names come from records, so they are shown as they stand and never read as markup.
    m_heading->setTextFormat(Qt::PlainText);
    m_heading->setWordWrap(true);

    m_outline = new QTreeWidget(widget());
    m_outline->setObjectName(QStringLiteral("familyOutline"));
    m_outline->setAccessibleName(tr("Family of the record shown"));
    m_outline->setColumnCount(ColumnCount);
    m_outline->setHeaderLabels({tr("Name"), tr("Date of birth"), tr("Book/Page/Line")});
    // Lets the outline measure one row for all, which holds as long as each row is one line of
    // text.
    m_outline->setUniformRowHeights(true);
    m_outline->setAllColumnsShowFocus(true);
    // The outline stays open as filled: showFamily expands it, and the user can't fold a section
    // away.
    m_outline->setItemsExpandable(false);
    m_outline->setRootIsDecorated(false);
    m_outline->setIndentation(m_outline->fontMetrics().averageCharWidth() * 2);
    // The names take the room the dates and places leave, which are shown whole.
    QHeaderView* columns = m_outline->header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    columns->setSectionResizeMode(BirthDateColumn, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(PlaceInBookColumn, QHeaderView::ResizeToContents);
    // The width comes from the font, so that it grows with larger letters. With an average
    // character of 7 pixels the columns want 7 * (30 + 18 + 12) = 420, and the scaled allowance is
    // added to that.
    const int character = m_outline->fontMetrics().averageCharWidth();
    m_wantedWidth =
        character * (kNameCharacters + kDateCharacters + kPlaceCharacters) + scaled(kFrameAllowance);

    m_chart = new AncestorsChart(dialogs, widget());
    auto* splitter = new QSplitter(Qt::Vertical, widget());
    splitter->setObjectName(QStringLiteral("familySplitter"));
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_outline);
    splitter->addWidget(m_chart);
    // The chart takes the larger part: an outline of a few rows scrolls as it must.
    splitter->setStretchFactor(1, 1);
    const int row = m_outline->fontMetrics().lineSpacing();
    // The splitter shares out the height it has in the proportion 12 to 16 when the two don't add
    // up to it.
    splitter->setSizes({kOutlineRows * row, kChartRows * row});

    auto* layout = new QVBoxLayout(widget());
    layout->addWidget(m_heading);
    layout->addWidget(splitter, 1);

    connect(m_outline, &QTreeWidget::itemClicked, this, &FamilyPanel::chooseItem);
    connect(m_outline, &QTreeWidget::itemActivated, this, &FamilyPanel::chooseItem);
    connect(m_chart, &AncestorsChart::recordChosen, this, &FamilyPanel::recordChosen);
    connect(m_chart, &AncestorsChart::printRequested, this, &FamilyPanel::printChartRequested);
}

void FamilyPanel::open()
{
    // Room is taken only when the panel comes out of hiding, and before show, so that the dock has
    // it when it appears. A second call with the panel already open just brings it forward and
    // moves the focus.
    if (isHidden())
        m_room.take(m_wantedWidth);
    show();
    raise();
    activateWindow();
    m_outline->setFocus(Qt::ShortcutFocusReason);
}

void FamilyPanel::showPreparing()
{
    // Goes first, since clear also empties the heading.
    clear();
    setHeading(tr("The register's families are being prepared…"));
}

void FamilyPanel::clear()
{
    m_outline->clear();
    // An empty tree also removes the boxes, which hold record pointers just as the rows do.
    m_chart->setTree({});
    setHeading(QString());
}

void FamilyPanel::showFamily(const BirthRecord& shown, const Family* family,
                             const std::vector<const Family*>& asParent, const PedigreeTree& ancestors)
{
    // Removes the old rows first, as the sections below are appended to what is there. Their order
    // here is their order on screen.
    m_outline->clear();
    setHeading(tr("Family of %1").arg(listedNameOf(shown)));
    showParents(shown, family);
    showBrothersAndSisters(shown, family);
    for (const Family* children : asParent)
        showChildren(shown, *children);
    // Has to come after the rows are added: new items start folded, and the user has no means to
    // open them.
    m_outline->expandAll();
    m_chart->setTree(ancestors);
}

void FamilyPanel::showParents(const BirthRecord& shown, const Family* family)
{
    QTreeWidgetItem* section = addSection(tr("Parents"));
    // Without a family the names are still read from the shown record, with no birth to go with
    // them. A parent not known gets "not named" in either case.
    addParent(section, tr("Father: %1"), shown.father(), family ? &family->father : nullptr, shown);
    addParent(section, tr("Mother: %1"), shown.mother(), family ? &family->mother : nullptr, shown);
}

// A parent linked is named as their own record names them; another as the child's
// record writes it, with the records that might be theirs.
void FamilyPanel::addParent(QTreeWidgetItem* section, const QString& role, std::string_view written,
                            const OwnBirth* birth, const BirthRecord& child)
{
    // Tested before any link, so that a placeholder for an unknown parent isn't shown as a name.
    if (!isKnownParent(written)) {
        addNote(section, role.arg(tr("not named")), QString());
        return;
    }
    // The name is text of the child's record, so the child's encoding is the one to read it with,
    // even where the parent has a record in another book.
    const QString name = fromRecordText(written, child.encoding());
    if (birth && birth->linked()) {
        addRecordRow(section, role.arg(listedNameOf(*birth->record)), *birth->record);
        return;
    }
    if (!birth || birth->possible.empty()) {
        addNote(section, role.arg(name), noBirthRecordText());
        return;
    }
    // The records that fit become rows beneath the note. The note itself has no record, so a click
    // on it does nothing, while a click on one of them shows it.
    QTreeWidgetItem* parent = addNote(section, role.arg(name), possibleRecordsText(birth->possible.size()));
    for (const BirthRecord* possible : birth->possible)
        addRecordRow(parent, listedNameOf(*possible), *possible);
}

void FamilyPanel::showBrothersAndSisters(const BirthRecord& shown, const Family* family)
{
    QTreeWidgetItem* section = addSection(tr("Brothers and sisters"));
    if (!family) {
        addNote(section, tr("Both parents are unknown."), QString());
        return;
    }
    // The family's children include the record shown, so one child means no brothers or sisters.
    if (family->children.size() == 1) {
        addNote(section, tr("None in the register"), QString());
        return;
    }
    for (const BirthRecord* child : family->children) {
        QTreeWidgetItem* row = addRecordRow(section, listedNameOf(*child), *child);
        // Compared by address: the list has to point at the same object that is passed as shown,
        // or no row is marked.
        if (child == &shown) {
            QFont bold = row->font(NameColumn);
            bold.setBold(true);
            for (int column = 0; column < ColumnCount; ++column)
                row->setFont(column, bold);
            // Bold type can't be heard, so the same fact is given to screen readers in words.
            row->setData(NameColumn, Qt::AccessibleDescriptionRole, tr("the record shown"));
        }
    }
}

void FamilyPanel::showChildren(const BirthRecord& shown, const Family& family)
{
    // Must stay ahead of the calls below, which read the first child.
    if (family.children.empty())
        return;
    const std::string_view other = otherParentOf(shown, family);
    const BirthRecord& child = *family.children.front();
    QTreeWidgetItem* section =
        addSection(isKnownParent(other) ? tr("Children with %1").arg(fromRecordText(other, child.encoding()))
                                        : tr("Children with an unnamed parent"));
    for (const BirthRecord* born : family.children)
        addRecordRow(section, listedNameOf(*born), *born);
}

QTreeWidgetItem* FamilyPanel::addSection(const QString& title)
{
    auto* section = new QTreeWidgetItem(m_outline, {title});
    section->setFirstColumnSpanned(true);
    // Enabled but not selectable, so that a title looks normal and can't be picked as if it were
    // an entry.
    section->setFlags(Qt::ItemIsEnabled);
    QFont bold = section->font(NameColumn);
    bold.setBold(true);
    section->setFont(NameColumn, bold);
    return section;
}

QTreeWidgetItem* FamilyPanel::addRecordRow(QTreeWidgetItem* parent, const QString& name,
                                           const BirthRecord& record)
{
    auto* row = new QTreeWidgetItem(
        parent, {name, shownBirthDate(record.keptBirthDate(), m_monthNames), placeInBookOf(record)});
    // Only the address is kept. The record must live as long as the row, and the reference passed
    // in must not be to a temporary or a copy.
    row->setData(NameColumn, kRecordRole, QVariant::fromValue(&record));
    row->setToolTip(NameColumn, tr("Shows this record"));
    return row;
}

QTreeWidgetItem* FamilyPanel::addNote(QTreeWidgetItem* parent, const QString& name, const QString& note)
{
    auto* row = new QTreeWidgetItem(parent, {name, note});
    row->setFlags(Qt::ItemIsEnabled);
    // The note stands in the date column, in the paler colour of placeholder text, so that it
    // isn't taken for a date.
    row->setForeground(BirthDateColumn, palette().brush(QPalette::PlaceholderText));
    return row;
}

void FamilyPanel::setHeading(const QString& text)
{
    m_heading->setText(text);
    // An empty heading is hidden rather than left blank, so that the outline gets its height.
    m_heading->setVisible(!text.isEmpty());
    m_outline->setAccessibleDescription(text);
}

void FamilyPanel::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    // A window minimised hides the panel too, which keeps its room.
    if (!event->spontaneous())
        m_room.giveBack();
}

void FamilyPanel::chooseItem(QTreeWidgetItem* item)
{
    // Titles and notes give null and are passed over, as is a null item.
    if (const BirthRecord* record = item ? recordOf(*item) : nullptr)
        emit recordChosen(record);
}

void FamilyPanel::keyPressEvent(QKeyEvent* event)
{
    // Plain Escape only: with a modifier the key goes on to the dock's own handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QDockWidget::keyPressEvent(event);
}

} // namespace birth
