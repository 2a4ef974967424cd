#include "ui/browse/SearchTabs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <algorithm>
#include <array>
#include <utility>

#include "core/records/RecordParser.h"
#include "shared/text/RecordText.h"
#include "ui/browse/LetterStrip.h"
#include "ui/widgets/ChoiceBox.h"
#include "ui/widgets/Controls.h"
#include "ui/widgets/DesignScale.h"

namespace birth {

namespace {

// The order each tab sorts by, tab by tab from the left.
constexpr std::array kOrderOfTab{SortOrder::Name,     SortOrder::BirthDate, SortOrder::BookPage,
                                 SortOrder::Father,   SortOrder::Mother,    SortOrder::BirthPlace,
                                 SortOrder::Residence};

int tabOf(SortOrder order)
{
    return static_cast<int>(std::find(kOrderOfTab.begin(), kOrderOfTab.end(), order) - kOrderOfTab.begin());
}

// The width of the tab pages. The tab control lays its pages out only once it is
// shown, so its style is asked where it will put them.
int tabSheetWidth(const QTabWidget* tabs)
{
    QStyleOptionTabWidgetFrame option;
    option.initFrom(tabs);
    option.lineWidth = tabs->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tabs);
    option.shape = tabs->tabBar()->shape();
    option.tabBarSize = tabs->tabBar()->sizeHint();
    return tabs->style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, tabs).width();
}

// A plain string list model: one item object per entry would cost more than the
// parsing for tens of thousands of names.
void fillBox(QComboBox* box, const std::vector<EncodedText>& entries)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(entries.size()));
    for (const EncodedText& entry : entries)
        texts.append(fromRecordText(entry));
    box->setModel(new QStringListModel(texts, box));
    box->setCurrentIndex(texts.isEmpty() ? -1 : 0);
}

} // namespace

SearchTabs::SearchTabs(MonthNames monthNames, QWidget* parent)
    : QTabWidget(parent), m_monthNames(std::move(monthNames))
{
    setObjectName(QStringLiteral("sortTabs"));
    setGeometry(scaled(29, 408, 541, 115));
    setToolTip(tr("Sorts records by tab name field & allows searching"));
    // Seven tabs share 541 design pixels: keep them compact enough to show at once.
    tabBar()->setStyleSheet(
        QStringLiteral("QTabBar::tab { padding: 3px 4px; margin-right: 0px; border: 1px solid palette(mid);"
                       " border-bottom: none; border-top-left-radius: 3px; border-top-right-radius: 3px;"
                       " background: palette(button); }"
                       "QTabBar::tab:selected { background: palette(window); }"));

    QWidget* nameTab = addPage(QStringLiteral("nameTab"), tr("Name"));
    createBirthDateTab();
    createBookPageTab();
    createFieldSearchTabs();
    // Sized once every tab is in, from the width the pages will have.
    m_letterStrip = new LetterStrip(tabSheetWidth(this), nameTab);
    connect(m_letterStrip, &LetterStrip::letterChosen, this, &SearchTabs::letterChosen);
    fillDateBoxes();
    nameBoxes();
    connect(this, &QTabWidget::currentChanged, this, [this](int tab) {
        if (!m_showingOrder)
            emit sortOrderChosen(kOrderOfTab[static_cast<std::size_t>(tab)]);
    });
}

SortOrder SearchTabs::order() const
{
    return kOrderOfTab[static_cast<std::size_t>(currentIndex())];
}

void SearchTabs::showOrder(SortOrder order)
{
    const QScopedValueRollback showing(m_showingOrder, true);
    setCurrentIndex(tabOf(order));
}

// A screen reader names an editable box by its current text; its text field, which
// holds the focus, can be told what it is for.
void SearchTabs::nameBoxes()
{
    const std::pair<QComboBox*, QString> names[] = {
        {m_monthBox, tr("Month")},         {m_dayBox, tr("Day")},
        {m_yearBox, tr("Year")},           {m_bookBox, tr("Book")},
        {m_pageBox, tr("Page")},           {m_fatherBox, tr("Father")},
        {m_motherBox, tr("Mother")},       {m_birthPlaceBox, tr("Birth place")},
        {m_residenceBox, tr("Residence")},
    };
    for (const auto& [box, name] : names) {
        box->setAccessibleName(name);
        box->lineEdit()->setAccessibleName(name);
    }
}

QWidget* SearchTabs::addPage(const QString& name, const QString& caption)
{
    auto* page = new QWidget;
    page->setObjectName(name);
    addTab(page, caption);
    return page;
}

void SearchTabs::createBirthDateTab()
{
    QWidget* page = addPage(QStringLiteral("birthDateTab"), tr("Birth date"));
    makeLabel(page, QStringLiteral("monthCaption"), tr("Month"), scaled(12, 8, 140, 16));
    makeLabel(page, QStringLiteral("dayCaption"), tr("Day"), scaled(170, 8, 60, 16));
    makeLabel(page, QStringLiteral("yearCaption"), tr("Year"), scaled(248, 8, 80, 16));
    m_monthBox =
        makeChoiceBox(page, QStringLiteral("monthBox"), tr("Select the month"), scaled(12, 26, 145, 23));
    m_dayBox = makeChoiceBox(page, QStringLiteral("dayBox"), tr("Select the day"), scaled(170, 26, 65, 23));
    m_yearBox =
        makeChoiceBox(page, QStringLiteral("yearBox"), tr("Select the year"), scaled(248, 26, 80, 23));
    m_findDateButton = makeButton(page, QStringLiteral("findDateButton"), tr("Find"), tr("Find the date"),
                                  scaled(345, 25, 80, 25));
    m_newSearchButton = makeButton(page, QStringLiteral("newSearchButton"), tr("New search"),
                                   tr("Reset the search to start anew"), scaled(435, 25, 85, 25));
    for (ChoiceBox* box : {m_monthBox, m_dayBox, m_yearBox})
        connect(box, &ChoiceBox::entered, m_findDateButton, &QPushButton::click);
    connect(m_findDateButton, &QPushButton::clicked, this, &SearchTabs::findBirthDateRequested);
    connect(m_newSearchButton, &QPushButton::clicked, this, &SearchTabs::newDateSearchRequested);
}

void SearchTabs::createBookPageTab()
{
    QWidget* page = addPage(QStringLiteral("bookPageTab"), tr("Book/Page"));
    makeLabel(page, QStringLiteral("bookNumberCaption"), tr("Book Number:"), scaled(12, 8, 100, 16));
    makeLabel(page, QStringLiteral("pageNumberCaption"), tr("Page Number:"), scaled(120, 8, 100, 16));
    m_bookBox =
        makeChoiceBox(page, QStringLiteral("bookBox"), tr("Select the page number"), scaled(12, 26, 90, 23));
    m_pageBox =
        makeChoiceBox(page, QStringLiteral("pageBox"), tr("Select the page number"), scaled(120, 26, 90, 23));
    m_goButton =
        makeButton(page, QStringLiteral("goButton"), tr("Go"), tr("Go to the page"), scaled(228, 25, 75, 25));
    connect(m_bookBox, &ChoiceBox::entered, m_goButton, &QPushButton::click);
    connect(m_pageBox, &ChoiceBox::entered, m_goButton, &QPushButton::click);
    connect(m_goButton, &QPushButton::clicked, this,
            [this] { emit goToPageRequested(m_bookBox->currentText(), m_pageBox->currentText()); });
}

void SearchTabs::createFieldSearchTabs()
{
    struct FieldTab {
        SearchField field;
        const char* name; // object names: <name>Tab, <name>Box
        const char* buttonName;
        QString caption;
        QString boxHint;
        QString buttonHint;
        ChoiceBox** box;
        QPushButton** button;
    };
    const FieldTab tabs[] = {
        {SearchField::Father, "father", "findFatherButton", tr("Father"), tr("Select the father's name"),
         tr("Find the father"), &m_fatherBox, &m_findFatherButton},
        {SearchField::Mother, "mother", "findMotherButton", tr("Mother"), tr("Select the Mother's name"),
         tr("Find the Mother"), &m_motherBox, &m_findMotherButton},
        {SearchField::BirthPlace, "birthPlace", "findBirthPlaceButton", tr("Birth place"),
         tr("Select the place of birth"), tr("Find the place of birth"), &m_birthPlaceBox,
         &m_findBirthPlaceButton},
        {SearchField::Residence, "residence", "findResidenceButton", tr("Residence"),
         tr("Select the residence"), tr("Find the residence"), &m_residenceBox, &m_findResidenceButton},
    };
    for (const FieldTab& tab : tabs) {
        const QString name = QLatin1String(tab.name);
        QWidget* page = addPage(name + QStringLiteral("Tab"), tab.caption);
        ChoiceBox* box =
            makeChoiceBox(page, name + QStringLiteral("Box"), tab.boxHint, scaled(12, 26, 380, 23));
        QPushButton* button = makeButton(page, QLatin1String(tab.buttonName), tr("Find"), tab.buttonHint,
                                         scaled(410, 25, 75, 25));
        connect(box, &ChoiceBox::entered, button, &QPushButton::click);
        connect(button, &QPushButton::clicked, this,
                [this, box, field = tab.field] { emit findRequested(field, box->currentText()); });
        *tab.box = box;
        *tab.button = button;
    }
}

QString SearchTabs::anyEntry()
{
    return tr("Any");
}

void SearchTabs::fillDateBoxes()
{
    QStringList months{anyEntry()};
    for (const std::u16string& name : m_monthNames)
        months.append(QString::fromStdU16String(name));
    m_monthBox->addItems(months);
    QStringList days{anyEntry()};
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    m_dayBox->addItems(days);
    m_monthBox->setCurrentIndex(0);
    m_dayBox->setCurrentIndex(0);
}

void SearchTabs::fillChoices(const SearchChoices& choices)
{
    fillBox(m_bookBox, {{"1"}, {"2"}});
    fillBox(m_pageBox, choices.pages);
    fillBox(m_motherBox, choices.mothers);
    fillBox(m_fatherBox, choices.fathers);
    fillBox(m_birthPlaceBox, choices.places);
    fillBox(m_residenceBox, choices.residences);
    fillYears(choices.years);
}

void SearchTabs::fillYears(const std::vector<std::string>& years)
{
    m_yearBox->clear();
    for (const std::string& year : years)
        m_yearBox->addItem(QString::fromLatin1(year));
    m_yearBox->insertItem(0, anyEntry());
    m_yearBox->setCurrentIndex(0);
}

void SearchTabs::setLetterTargets(const LetterTargets& targets)
{
    m_letterStrip->setTargets(targets);
}

void SearchTabs::selectPage(const QString& page)
{
    m_pageBox->setCurrentIndex(m_pageBox->findText(page, Qt::MatchFixedString));
}

void SearchTabs::restorePage(const QString& shownPage)
{
    const int shown = m_pageBox->findText(shownPage, Qt::MatchFixedString);
    m_pageBox->setCurrentIndex(shown);
    if (shown < 0)
        m_pageBox->setEditText(QString());
}

// The month box takes its "any" in any letter case, as it takes the month names; the
// day and year boxes only as listed.
DateChoice SearchTabs::dateChoice() const
{
    const QString month = m_monthBox->currentText();
    const QString day = m_dayBox->currentText();
    const QString year = m_yearBox->currentText();
    DateChoice choice;
    choice.anyMonth = month.compare(anyEntry(), Qt::CaseInsensitive) == 0;
    choice.anyDay = day == anyEntry();
    choice.anyYear = year == anyEntry();
    choice.month = choice.anyMonth ? 0 : resolveMonth(month.toStdU16String(), m_monthNames);
    choice.monthText = month.toStdString();
    choice.dayText = day.toStdString();
    choice.yearText = year.toStdString();
    return choice;
}

void SearchTabs::resetDateBoxes()
{
    m_dayBox->setCurrentIndex(0);
    m_monthBox->setCurrentIndex(0);
    m_yearBox->setCurrentIndex(0);
}

void SearchTabs::setDateSearchContinuing(bool continuing)
{
    m_findDateButton->setText(continuing ? tr("Find next") : tr("Find"));
}

QWidgetList SearchTabs::focusOrder()
{
    return {this,
            m_monthBox,
            m_dayBox,
            m_yearBox,
            m_findDateButton,
            m_newSearchButton,
            m_bookBox,
            m_pageBox,
            m_goButton,
            m_fatherBox,
            m_findFatherButton,
            m_motherBox,
            m_findMotherButton,
            m_birthPlaceBox,
            m_findBirthPlaceButton,
            m_residenceBox,
            m_findResidenceButton};
}

} // namespace birth
