// The record panel: a record's values with the names a screen reader hears, the rows
// of the sort order in blue and only those, and the arrow at the first of them.
#include "ui/browse/RecordPanel.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "RecordMaking.h"
#include "core/records/Records.h"
#include "ui/widgets/ElidedLabel.h"

namespace birth::testing {
namespace {

// A name that no label carries fails the test with that name in the message, so a renamed label is
// easy to trace.
QLabel* label(const RecordPanel& panel, const QString& name)
{
    auto* found = panel.findChild<QLabel*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

// Reads the colour from the role a label draws its text in, so it finds blue captions and blue
// values alike. The names are sorted because findChildren() returns them in the order of the
// widget tree, and the caller sorts its expected names the same way.
QStringList blueLabels(const RecordPanel& panel)
{
    QStringList blue;
    for (const QLabel* each : panel.findChildren<QLabel*>())
        if (each->palette().color(QPalette::WindowText) == QColor(Qt::blue))
            blue.append(each->objectName());
    blue.sort();
    return blue;
}

TEST(RecordPanel, ShowsARecordAndClearsItWithTheNamesAScreenReaderHears)
{
    Records records;
    const BirthRecord& record = testrecords::addRecord(
        records,
        {{RecordField::LastName, "Hale"}, {RecordField::FirstName, "Ann"}, {RecordField::Book, "2"}});
    // The record has no birth date, so the month names can stay empty.
    RecordPanel panel(MonthNames{}, nullptr);
    panel.showRecord(record);
    EXPECT_EQ(label(panel, QStringLiteral("lastNameValue"))->text(), QStringLiteral("Hale"));
    EXPECT_EQ(label(panel, QStringLiteral("lastNameValue"))->accessibleName(),
              QStringLiteral("Last Name: Hale"));
    EXPECT_EQ(label(panel, QStringLiteral("bookValue"))->text(), QStringLiteral("2"));

    panel.clear();
    EXPECT_EQ(label(panel, QStringLiteral("lastNameValue"))->text(), QString());
    // Clearing leaves the field's name to be heard, with neither the value nor the blank that
    // stood before it.
    EXPECT_EQ(label(panel, QStringLiteral("lastNameValue"))->accessibleName(), QStringLiteral("Last Name:"));
    EXPECT_EQ(label(panel, QStringLiteral("bookValue"))->text(), QString());
}

// A value keeps its whole text; shown in a row too narrow for it, it ends in "…"
// with the whole text in its tooltip, and shows whole once the panel is wide enough.
TEST(RecordPanel, AValueLongerThanItsRowEndsInAnEllipsisWithItsWholeTextInItsTooltip)
{
    const struct {
        const char* name;
        const char* place;
        bool elidedAtFirst;
    } rows[] = {
        {"a place that fits", "Deer Creek", false},
        {"fifty wide letters", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Records records;
        const BirthRecord& record = testrecords::addRecord(records, {{RecordField::BirthPlace, row.place}});
        RecordPanel panel(MonthNames{}, nullptr);
        // The panel has to be on screen for its layout to give the labels real widths, and whether
        // a value is elided depends on that width.
        panel.show();
        panel.showRecord(record);
        // label() returns a plain QLabel, and the cast is not checked at run time: the panel must
        // build this value as an ElidedLabel.
        const auto* value = static_cast<const ElidedLabel*>(label(panel, QStringLiteral("birthPlaceValue")));
        const QString whole = QString::fromLatin1(row.place);
        EXPECT_EQ(value->text(), whole);
        EXPECT_EQ(value->isElided(), row.elidedAtFirst);
        // The tooltip is there only while the text is cut; a value that fits has an empty one.
        EXPECT_EQ(value->toolTip(), row.elidedAtFirst ? whole : QString());
        EXPECT_EQ(value->accessibleName(), QStringLiteral("Place of Birth: ") + whole);

        // Taken before the panel grows, so that the growth can be checked exactly: the captions
        // keep their width, and all 1000 pixels go to the value.
        const int narrow = value->width();
        panel.resize(panel.width() + 1000, panel.height());
        EXPECT_EQ(value->width(), narrow + 1000) << "the value takes the width the panel grows by";
        EXPECT_FALSE(value->isElided());
        EXPECT_EQ(value->toolTip(), QString());
    }
}

TEST(RecordPanel, OnlyTheRowsOfTheLastOrderHighlightedAreBlue)
{
    struct Row {
        SortOrder order;
        QStringList rows; // caption and value of each, by the rows' object names
        // The first row of the order as the panel lays it out, which is not the first in the list
        // beside it: that one is alphabetical. Name lists firstName first, yet the arrow stands at
        // lastNameValue; BookPage lists line first, yet the arrow stands at pageValue.
        const char* arrowAt;
    };
    const Row rows[] = {
        {SortOrder::Name, {QStringLiteral("firstName"), QStringLiteral("lastName")}, "lastNameValue"},
        {SortOrder::BirthDate, {QStringLiteral("birthDate")}, "birthDateValue"},
        {SortOrder::BookPage, {QStringLiteral("line"), QStringLiteral("page")}, "pageValue"},
        {SortOrder::Father, {QStringLiteral("father")}, "fatherValue"},
        {SortOrder::Mother, {QStringLiteral("mother")}, "motherValue"},
        {SortOrder::BirthPlace, {QStringLiteral("birthPlace")}, "birthPlaceValue"},
        {SortOrder::Residence, {QStringLiteral("residence")}, "residenceValue"},
    };
    RecordPanel panel(MonthNames{}, nullptr);
    for (const Row& row : rows) {
        // After another order, whose rows must turn black again.
        panel.highlightSortField(row.order == SortOrder::Name ? SortOrder::Residence : SortOrder::Name);
        panel.highlightSortField(row.order);
        // Each row name stands for two labels: "father" gives "fatherCaption" and "fatherValue".
        // The comparison is with every blue label in the panel, so one left blue by the order
        // before fails it as surely as one missing.
        QStringList expected;
        for (const QString& name : row.rows)
            expected << name + QStringLiteral("Caption") << name + QStringLiteral("Value");
        expected.sort();
        EXPECT_EQ(blueLabels(panel), expected) << row.arrowAt;

        panel.showSortIndicator(row.order);
        const QLabel* arrow = label(panel, QStringLiteral("sortIndicator"));
        // isHidden() tells whether the arrow itself was hidden. isVisible() would not do here, as
        // this panel is never shown and its children therefore count as invisible.
        EXPECT_FALSE(arrow->isHidden()) << row.arrowAt;
        // y() is measured from the parent widget, so the comparison holds only while the arrow and
        // the values share one parent.
        EXPECT_EQ(arrow->y(), label(panel, QLatin1String(row.arrowAt))->y()) << row.arrowAt;
        panel.hideSortIndicator();
        EXPECT_TRUE(arrow->isHidden()) << row.arrowAt;
    }
}

} // namespace
} // namespace birth::testing
