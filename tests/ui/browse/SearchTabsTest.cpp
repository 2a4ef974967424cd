// The search tabs: each tab asks for its order when the user chooses it, each Find and
// Go asks for the text in its boxes, and the date boxes read as the date search takes them.
#include "ui/browse/SearchTabs.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

namespace birth::testing {
namespace {

// findChild() searches at every depth, so a box or button inside a tab's page is found from the
// tabs themselves. The type must match too: asking for a QWidget finds the page of a tab, whatever
// its class.
template <typename Control> Control* controlNamed(const QWidget& tabs, const char* name)
{
    auto* control = tabs.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The position in this list gives a month its number, counted from 1: March stands third, and the
// date test below expects 3 for it.
MonthNames englishMonths()
{
    return {u"January", u"February", u"March",     u"April",   u"May",      u"June",
            u"July",    u"August",   u"September", u"October", u"November", u"December"};
}

// Each tab asks for its own order when the user chooses it; the program's own choice asks for none.
TEST(SearchTabs, EachTabAsksForItsOrderAndTheProgramsChoiceForNone)
{
    const MonthNames months{};
    SearchTabs tabs(months, nullptr);
    // A list rather than a last value, so that an order asked for twice does not pass for one
    // asked for once.
    std::vector<SortOrder> chosen;
    QObject::connect(&tabs, &SearchTabs::sortOrderChosen,
                     [&chosen](SortOrder order) { chosen.push_back(order); });
    // Putting forward the tab already in front changes nothing and would ask for nothing, so each
    // row must name another tab than the row before it.
    const std::pair<const char*, SortOrder> tabOrders[] = {
        {"birthDateTab", SortOrder::BirthDate},
        {"bookPageTab", SortOrder::BookPage},
        {"fatherTab", SortOrder::Father},
        {"motherTab", SortOrder::Mother},
        {"birthPlaceTab", SortOrder::BirthPlace},
        {"residenceTab", SortOrder::Residence},
        {"nameTab", SortOrder::Name},
    };
    for (const auto& [name, order] : tabOrders) {
        chosen.clear();
        // Changing the tab widget's current page stands in for the user's click; only showOrder()
        // below counts as the program's own choice.
        tabs.setCurrentWidget(controlNamed<QWidget>(tabs, name));
        EXPECT_EQ(chosen, std::vector<SortOrder>{order}) << name;
        EXPECT_EQ(tabs.order(), order) << name;
    }
    chosen.clear();
    // The loop ended on the Name tab, so Mother and then Name are both real changes of tab. If
    // showOrder() did not hold back the signal, either of them would leave an order in the list.
    tabs.showOrder(SortOrder::Mother);
    EXPECT_EQ(tabs.currentWidget()->objectName(), QStringLiteral("motherTab"));
    EXPECT_EQ(tabs.order(), SortOrder::Mother);
    tabs.showOrder(SortOrder::Name);
    EXPECT_TRUE(chosen.empty());
}

TEST(SearchTabs, EachFindAsksForItsFieldWithTheTextTyped)
{
    SearchTabs tabs(englishMonths(), nullptr);
    QSignalSpy finds(&tabs, &SearchTabs::findRequested);
    struct Row {
        const char* box;
        const char* button;
        SearchField field;
    };
    const Row rows[] = {
        {"fatherBox", "findFatherButton", SearchField::Father},
        {"motherBox", "findMotherButton", SearchField::Mother},
        {"birthPlaceBox", "findBirthPlaceButton", SearchField::BirthPlace},
        {"residenceBox", "findResidenceButton", SearchField::Residence},
    };
    for (const Row& row : rows) {
        finds.clear();
        // The box's own name ends the text, so each row types something different, such as "  de
        // Witt, Jan fatherBox". The leading blanks and the comma are there to show that nothing is
        // trimmed or taken apart on the way.
        const QString typed = QStringLiteral("  de Witt, Jan ") + QLatin1String(row.box);
        controlNamed<QComboBox>(tabs, row.box)->setEditText(typed);
        controlNamed<QPushButton>(tabs, row.button)->click();
        // The test must stop here if the count is wrong, because the next lines read the first
        // signal.
        ASSERT_EQ(finds.count(), 1) << row.button;
        EXPECT_EQ(finds.front()[0].value<SearchField>(), row.field) << row.button;
        EXPECT_EQ(finds.front()[1].toString(), typed) << row.button << ": as typed, blanks and all";
    }
}

TEST(SearchTabs, GoAsksForTheBookAndPageTyped)
{
    SearchTabs tabs(englishMonths(), nullptr);
    QSignalSpy pages(&tabs, &SearchTabs::goToPageRequested);
    controlNamed<QComboBox>(tabs, "bookBox")->setEditText(QStringLiteral("2"));
    // The leading zero must survive: the page is handed on as the text "017", not as the number
    // 17.
    controlNamed<QComboBox>(tabs, "pageBox")->setEditText(QStringLiteral("017"));
    controlNamed<QPushButton>(tabs, "goButton")->click();
    ASSERT_EQ(pages.count(), 1);
    EXPECT_EQ(pages.front()[0].toString(), QStringLiteral("2"));
    EXPECT_EQ(pages.front()[1].toString(), QStringLiteral("017"));
}

TEST(SearchTabs, TheDateBoxesReadAsTheDateSearchTakesThem)
{
    struct Row {
        const char* name;
        const char* month;
        const char* day;
        bool anyMonth;
        bool anyDay;
        // 1 to 12 for a month the names list, 0 when any month will do, and -1 for text that is
        // neither.
        int monthNumber;
    };
    // The two boxes follow different rules. The month is matched in any letter case, so "ANY"
    // still means any month, while the day means any day only when spelled "Any": with "any" the
    // choice has anyDay false.
    const Row rows[] = {
        {"as the boxes start", "Any", "Any", true, true, 0},
        {"a month in another letter case", "mARCH", "Any", false, true, 3},
        {"the month's any in capitals", "ANY", "7", true, false, 0},
        {"the day's any only as listed", "May", "any", false, false, 5},
        {"no month", "Smarch", "1", false, false, -1},
    };
    SearchTabs tabs(englishMonths(), nullptr);
    for (const Row& row : rows) {
        controlNamed<QComboBox>(tabs, "monthBox")->setEditText(QLatin1String(row.month));
        controlNamed<QComboBox>(tabs, "dayBox")->setEditText(QLatin1String(row.day));
        controlNamed<QComboBox>(tabs, "yearBox")->setEditText(QStringLiteral("Any"));
        const DateChoice choice = tabs.dateChoice();
        EXPECT_EQ(choice.anyMonth, row.anyMonth) << row.name;
        EXPECT_EQ(choice.anyDay, row.anyDay) << row.name;
        EXPECT_TRUE(choice.anyYear) << row.name;
        EXPECT_EQ(choice.month, row.monthNumber) << row.name;
        // The choice keeps the month as typed beside its number: "mARCH" gives 3 and stays
        // "mARCH".
        EXPECT_EQ(choice.monthText, row.month) << row.name;
        tabs.resetDateBoxes();
    }
}

} // namespace
} // namespace birth::testing
