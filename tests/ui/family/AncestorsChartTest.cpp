// The ancestors chart drawn from a tree made here: where its boxes stand, which lines
// are dashed, what a box says and what a click on it shows, zooming, the screen's
// palette on screen and the paper's in files, and the three kinds of file it saves.

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "RecordMaking.h"
#include "ScriptedDialogs.h"
#include "ui/family/AncestorsChart.h"
#include "ui/family/PedigreeScene.h"
#include "ui/family/PedigreeView.h"

namespace birth::testing {
namespace {

using testrecords::addRecord;

// Ann's father John is linked, with his own father Adam linked and his mother only
// named; Ann's mother Eve has two records that fit, neither taken.
struct HaleFamily {
    // Must stand before the references below, which are filled in declaration order from records
    // added to it. They stay good only because adding a record leaves the earlier ones where they
    // are.
    Records records;
    const BirthRecord& ann =
        addRecord(records, {{RecordField::LastName, "Hale"}, {RecordField::FirstName, "Ann"}});
    const BirthRecord& john =
        addRecord(records, {{RecordField::LastName, "Hale"}, {RecordField::FirstName, "John"}});
    const BirthRecord& adam =
        addRecord(records, {{RecordField::LastName, "Hale"}, {RecordField::FirstName, "Adam"}});
    const BirthRecord& eve1 =
        addRecord(records, {{RecordField::LastName, "Ward"}, {RecordField::FirstName, "Eve"}});
    const BirthRecord& eve2 =
        addRecord(records, {{RecordField::LastName, "Ward"}, {RecordField::FirstName, "Eve"}});

    // Father and mother are positions in this same list: Ann at 0 has John at 1 and Eve at 2, and
    // John has Adam at 3 and Mary at 4. An entry without them has no parents in the chart. The
    // record pointers lead into this family, which must therefore outlive the tree.
    PedigreeTree tree() const
    {
        return {
            {.name = QStringLiteral("Hale, Ann"),
             .birthDate = QStringLiteral("May 1, 1885"),
             .record = &ann,
             .father = 1,
             .mother = 2},
            {.name = QStringLiteral("Hale, John"),
             .birthDate = QStringLiteral("March 2, 1850"),
             .record = &john,
             .father = 3,
             .mother = 4},
            {.name = QStringLiteral("Ward, Eve"), .possible = {&eve1, &eve2}, .link = AncestorLink::Possible},
            {.name = QStringLiteral("Hale, Adam"),
             .birthDate = QStringLiteral("June 3, 1820"),
             .record = &adam},
            {.name = QStringLiteral("Cole, Mary"), .link = AncestorLink::NotLinked},
        };
    }
};

struct ChartOnScreen {
    // Stands before the chart because the chart is built with it and asks its questions through
    // it.
    ScriptedDialogs dialogs;
    AncestorsChart chart{dialogs, nullptr};
    HaleFamily family;

    ChartOnScreen()
    {
        // The chart gets its size and is shown before the tree is set, so that the tree is fitted
        // to a view of real dimensions.
        chart.resize(900, 500);
        chart.show();
        chart.setTree(family.tree());
    }

    // The scene holds lines as well as boxes; the cast gives null for an item of another type, so
    // only the people are kept.
    std::vector<const PersonBox*> boxes() const
    {
        std::vector<const PersonBox*> found;
        for (const QGraphicsItem* item : chart.view().chart().items(Qt::AscendingOrder))
            if (const auto* box = qgraphicsitem_cast<const PersonBox*>(item))
                found.push_back(box);
        return found;
    }

    // Names are enough to tell the boxes apart, as no two entries of the family share one: Eve's
    // two possible records are a single entry. A name without a box is reported as a failure.
    const PersonBox* boxOf(const QString& name) const
    {
        for (const PersonBox* box : boxes())
            if (box->entry().name == name)
                return box;
        ADD_FAILURE() << "no box for " << name.toStdString();
        return nullptr;
    }

    // The box lies in scene coordinates and the mouse works in those of the viewport, the inner
    // widget that receives a graphics view's mouse events. The box's centre must therefore be in
    // view for the click to land on it.
    void click(const PersonBox& box)
    {
        PedigreeView& view = chart.view();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          view.mapFromScene(box.sceneBoundingRect().center()));
    }
};

TEST(AncestorsChart, ParentsStandRightOfTheirChildFatherAboveMotherAndPossibleLinksAreDashed)
{
    const ChartOnScreen screen;
    ASSERT_EQ(screen.boxes().size(), 5U);
    const QRectF ann = screen.boxOf(QStringLiteral("Hale, Ann"))->sceneBoundingRect();
    const QRectF john = screen.boxOf(QStringLiteral("Hale, John"))->sceneBoundingRect();
    const QRectF eve = screen.boxOf(QStringLiteral("Ward, Eve"))->sceneBoundingRect();
    const QRectF adam = screen.boxOf(QStringLiteral("Hale, Adam"))->sceneBoundingRect();
    const QRectF mary = screen.boxOf(QStringLiteral("Cole, Mary"))->sceneBoundingRect();
    EXPECT_GT(john.left(), ann.right());
    // Parents of one child begin at exactly the same x, since each generation has its own column.
    EXPECT_EQ(john.left(), eve.left());
    EXPECT_GT(adam.left(), john.right());
    EXPECT_LE(john.bottom(), eve.top()) << "father above mother";
    EXPECT_LE(adam.bottom(), mary.top());
    // y grows downwards, so John above has the smaller one; Ann's centre must lie between those of
    // her two parents.
    EXPECT_GT(ann.center().y(), john.center().y());
    EXPECT_LT(ann.center().y(), eve.center().y());
    // Compares every box with every other, which also covers pairs the checks above leave out,
    // such as Eve and Mary.
    for (const PersonBox* box : screen.boxes())
        for (const PersonBox* other : screen.boxes())
            EXPECT_TRUE(box == other || !box->sceneBoundingRect().intersects(other->sceneBoundingRect()));

    int dashed = 0;
    int solid = 0;
    for (const QGraphicsItem* item : screen.chart.view().chart().items()) {
        if (const auto* line = qgraphicsitem_cast<const ParentLine*>(item)) {
            const bool isDashed = line->pen().style() == Qt::DashLine;
            EXPECT_EQ(isDashed, line->link() == AncestorLink::Possible);
            ++(isDashed ? dashed : solid);
        }
    }
    // Five people need four lines, one to each parent. Only Eve's is dashed; Mary's is solid
    // although no record is linked to her, as being unlinked is not the same as being possible.
    EXPECT_EQ(dashed, 1);
    EXPECT_EQ(solid, 3);
    EXPECT_EQ(screen.boxOf(QStringLiteral("Ward, Eve"))->borderPen().style(), Qt::DashLine);
    EXPECT_EQ(screen.boxOf(QStringLiteral("Hale, John"))->borderPen().style(), Qt::SolidLine);
}

TEST(AncestorsChart, EachBoxSaysItsDateOrWhatItsLinkIsAndTheChartIsToldInWords)
{
    const ChartOnScreen screen;
    // The three kinds of detail: the birth date where a record is linked, the number of records
    // that fit where the link is only possible, and a plain statement where there is none.
    EXPECT_EQ(screen.boxOf(QStringLiteral("Hale, John"))->detail(), QStringLiteral("March 2, 1850"));
    EXPECT_EQ(screen.boxOf(QStringLiteral("Ward, Eve"))->detail(),
              QStringLiteral("2 possible birth records"));
    EXPECT_EQ(screen.boxOf(QStringLiteral("Cole, Mary"))->detail(), QStringLiteral("no birth record here"));
    const PedigreeView& view = screen.chart.view();
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Ancestors chart"));
    // One line for each person, in the order of the tree's entries, naming the child each parent
    // belongs to. The text after the name is the same detail the box shows.
    EXPECT_EQ(view.accessibleDescription(),
              QStringList({
                              QStringLiteral("Hale, Ann, May 1, 1885"),
                              QStringLiteral("Father of Hale, Ann: Hale, John, March 2, 1850"),
                              QStringLiteral("Mother of Hale, Ann: Ward, Eve, 2 possible birth records"),
                              QStringLiteral("Father of Hale, John: Hale, Adam, June 3, 1820"),
                              QStringLiteral("Mother of Hale, John: Cole, Mary, no birth record here"),
                          })
                  .join(QLatin1Char('\n')));
}

TEST(AncestorsChart, AClickOnAnAncestorWithARecordAsksToShowIt)
{
    ChartOnScreen screen;
    QSignalSpy chosen(&screen.chart, &AncestorsChart::recordChosen);
    for (const char* name : {"Hale, Ann", "Ward, Eve", "Cole, Mary"})
        screen.click(*screen.boxOf(QString::fromLatin1(name)));
    EXPECT_EQ(chosen.count(), 0) << "the record shown, a possible link and a name alone show nothing";
    screen.click(*screen.boxOf(QStringLiteral("Hale, Adam")));
    ASSERT_EQ(chosen.count(), 1);
    // Compares addresses: the signal must carry the family's own record, not a copy with the same
    // values.
    EXPECT_EQ(chosen.front().front().value<const BirthRecord*>(), &screen.family.adam);
}

TEST(AncestorsChart, ButtonsAndTheWheelWithCtrlZoomAndFitBringsTheWholeChartBack)
{
    ChartOnScreen screen;
    PedigreeView& view = screen.chart.view();
    const double fitted = view.zoom();
    // Fitting shrinks a chart that is too large but does not enlarge a small one beyond its
    // natural size.
    EXPECT_LE(fitted, 1.0);
    screen.chart.findChild<QToolButton*>(QStringLiteral("zoomInButton"))->click();
    EXPECT_GT(view.zoom(), fitted);
    const QPoint middle = view.viewport()->rect().center();
    // Wheel angles come in eighths of a degree, 120 to a usual notch, and a negative one turns
    // towards the user. The event is built by hand and sent to the viewport, where a scroll area
    // receives its wheel events.
    QWheelEvent plain(middle, view.viewport()->mapToGlobal(middle), {}, {0, -120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    const double zoomed = view.zoom();
    QApplication::sendEvent(view.viewport(), &plain);
    EXPECT_EQ(view.zoom(), zoomed) << "the wheel alone scrolls";
    // Two notches towards the user with Ctrl held, which must bring the zoom below what the button
    // had made it.
    QWheelEvent withCtrl(middle, view.viewport()->mapToGlobal(middle), {}, {0, -240}, Qt::NoButton,
                         Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &withCtrl);
    EXPECT_LT(view.zoom(), zoomed);
    screen.chart.findChild<QToolButton*>(QStringLiteral("fitChartButton"))->click();
    EXPECT_DOUBLE_EQ(view.zoom(), fitted);
    // Within a pixel: the view maps whole pixels.
    const QRectF inView = view.mapToScene(view.viewport()->rect()).boundingRect().adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(inView.contains(view.chart().sceneRect()));
}

// The screen's dark palette is the chart's, while a file takes the light one of paper.
TEST(AncestorsChart, DrawsInTheScreensPaletteAndSavesInThePapersOne)
{
    ChartOnScreen screen;
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    // The palette is set on the view alone; the checks after it show that the view passes it on to
    // the scene and its boxes.
    screen.chart.view().setPalette(dark);
    PedigreeScene& chart = screen.chart.view().chart();
    EXPECT_EQ(chart.palette().color(QPalette::Base), dark.color(QPalette::Base));
    EXPECT_EQ(screen.boxOf(QStringLiteral("Hale, John"))->borderPen().color(), dark.color(QPalette::Text));
    QImage onScreen(64, 64, QImage::Format_ARGB32);
    QPainter painter(&onScreen);
    // Draws a corner of 4 by 4 scene units over 64 by 64 pixels, so a unit is 16 pixels wide. The
    // pixel read below, at 10, lies less than one unit from the corner, where there is only
    // background.
    chart.render(&painter, QRectF(0, 0, 64, 64), QRectF(chart.sceneRect().topLeft(), QSizeF(4, 4)));
    painter.end();
    EXPECT_EQ(onScreen.pixelColor(10, 10), dark.color(QPalette::Base));

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(saveChartPicture(chart, PictureFormat::Png, path, QStringLiteral("Ancestors")));
    const QImage saved(path);
    // A PNG has two pixels to a scene unit, so this pixel too is background. The light colour is
    // that of the style's standard palette, not of the view's.
    EXPECT_EQ(saved.pixelColor(1, 1), QApplication::style()->standardPalette().color(QPalette::Base));
    // Saving draws the same scene that is on screen, so it has to change the scene's palette for
    // the file and put the old one back.
    EXPECT_EQ(chart.palette().color(QPalette::Base), dark.color(QPalette::Base))
        << "the screen's colours come back";
}

// A printer or a PDF file has many more dots to the inch than a screen: the chart is
// drawn on it in the same proportions, its names as large beside its boxes.
TEST(AncestorsChart, DrawsAlikeAtAScreensResolutionAndAPrintersOne)
{
    ChartOnScreen screen;
    PedigreeScene& chart = screen.chart.view().chart();
    // Both pictures have the same number of pixels and differ only in the resolution they claim.
    // Text sized in points would grow with that number, 12.5 times from 96 to 1200, while the
    // boxes kept their size.
    const auto drawn = [&chart](int dotsPerInch) {
        QImage picture((chart.sceneRect().size() * 2).toSize(), QImage::Format_RGB32);
        // An image keeps its resolution in dots to the metre, and an inch is 0.0254 metres: 96
        // becomes 3780 and 1200 becomes 47244.
        picture.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        picture.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        // A new QImage holds arbitrary pixels; without the fill, any the chart did not paint over
        // could differ by chance.
        picture.fill(Qt::white);
        QPainter painter(&picture);
        chart.render(&painter, QRectF(QPointF(), picture.size()), chart.sceneRect());
        return picture;
    };
    const QImage onScreen = drawn(96);
    const QImage onPaper = drawn(1200);
    qsizetype differing = 0;
    for (int y = 0; y < onScreen.height(); ++y)
        for (int x = 0; x < onScreen.width(); ++x)
            differing += onScreen.pixel(x, y) != onPaper.pixel(x, y);
    // Fewer than one pixel in a hundred may differ, which leaves room for small differences in how
    // the letters are drawn but not for text of another size.
    EXPECT_LT(differing, onScreen.width() * onScreen.height() / 100);
}

struct SavedFormat {
    const char* action;
    const char* typedName;
    // The name the file must end up with: a missing suffix is added, so "chart" becomes
    // "chart.svg", while one typed in capitals stays, as in "chart.PNG".
    const char* writtenName;
    std::function<bool(const QString& path, const QRectF& chart)> valid;
};

class SavingTheChart : public ::testing::TestWithParam<SavedFormat> {};

TEST_P(SavingTheChart, WritesAValidFileOfTheKindChosen)
{
    ChartOnScreen screen;
    const QTemporaryDir folder;
    screen.dialogs.saveFileAnswers = {folder.filePath(QString::fromLatin1(GetParam().typedName))};
    auto* action = screen.chart.findChild<QAction*>(QString::fromLatin1(GetParam().action));
    ASSERT_NE(action, nullptr);
    action->trigger();
    ASSERT_EQ(screen.dialogs.texts(QStringLiteral("save")).size(), 1);
    EXPECT_TRUE(screen.dialogs.texts(QStringLiteral("save"))
                    .front()
                    .startsWith(QStringLiteral("Save the Ancestors Chart | ")));
    // The expected suffix comes from the written name: the part after its last dot, in small
    // letters. For "chart.PNG" the name offered must end in "/Ancestors of Hale, Ann.png".
    EXPECT_TRUE(
        screen.dialogs.texts(QStringLiteral("save"))
            .front()
            .endsWith(QStringLiteral("/Ancestors of Hale, Ann.") +
                      QString::fromLatin1(GetParam().writtenName).section(QLatin1Char('.'), -1).toLower()));
    EXPECT_TRUE(screen.dialogs.texts(QStringLiteral("error")).isEmpty());
    const QString written = folder.filePath(QString::fromLatin1(GetParam().writtenName));
    EXPECT_TRUE(GetParam().valid(written, screen.chart.view().chart().sceneRect()));
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

INSTANTIATE_TEST_SUITE_P(Formats, SavingTheChart,
                         ::testing::Values(SavedFormat{"saveChartPDFAction", "chart.pdf", "chart.pdf",
                                                       [](const QString& path, const QRectF&) {
                                                           // A PDF opens with its version mark and closes with
                                                           // an end mark; the trim allows for a line break
                                                           // after that one. A file cut short would lack the
                                                           // end.
                                                           const QByteArray pdf = contentsOf(path);
                                                           return pdf.startsWith("%PDF-") &&
                                                                  pdf.trimmed().endsWith("%%EOF");
                                                       }},
                                           SavedFormat{"saveChartSVGAction", "chart", "chart.svg",
                                                       [](const QString& path, const QRectF&) {
                                                           // Beyond being readable as SVG, the file must hold
                                                           // the grandfather's name as text, which it would not
                                                           // if letters were saved as outlines.
                                                           const QSvgRenderer svg(path);
                                                           return svg.isValid() &&
                                                                  contentsOf(path).contains("Hale, Adam");
                                                       }},
                                           SavedFormat{"saveChartPNGAction", "chart.PNG", "chart.PNG",
                                                       [](const QString& path, const QRectF& chart) {
                                                           const QImage png(path, "PNG");
                                                           return png.size() == (chart.size() * 2).toSize();
                                                       }}),
                         [](const ::testing::TestParamInfo<SavedFormat>& info) {
                             // "saveChart" is nine letters long, so the three after it are PDF,
                             // SVG or PNG. Index 1 is the SVG row, the one typed without a suffix,
                             // so moving the rows means changing this number.
                             return std::string(info.param.action).substr(9, 3) +
                                    (info.index == 1 ? "TypedWithoutItsSuffix" : "");
                         });

TEST(AncestorsChart, AFileThatCannotBeWrittenIsSaidSo)
{
    ChartOnScreen screen;
    const QTemporaryDir folder;
    // The folder in this path does not exist, so the file cannot be created.
    const QString path = folder.filePath(QStringLiteral("no-such-folder/chart.png"));
    screen.dialogs.saveFileAnswers = {path};
    screen.chart.findChild<QAction*>(QStringLiteral("saveChartPNGAction"))->trigger();
    // The question for the file comes first and the error second, which makes the last dialog
    // shown the error.
    ASSERT_EQ(screen.dialogs.shown.size(), 2U);
    EXPECT_EQ(screen.dialogs.shown.back().text, QStringLiteral("The chart could not be saved."));
    EXPECT_EQ(screen.dialogs.shown.back().informativeText, path);
}

} // namespace
} // namespace birth::testing
