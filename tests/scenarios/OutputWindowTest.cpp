// Printing, the print list and the clipboard copy, driven through the main window.
// Jobs are printed for real to PDF files in the test's working folder and read back
// with poppler's pdftotext (word boxes) and pdftoppm (pixels).

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "WindowFixture.h"
#include "core/output/PrintLayout.h"

namespace birth::testing {
namespace {

// The book fixtures make their own folder current; the PDFs stay in the test's.
const QString kWorkDir = QDir::currentPath();

// Gives an absolute path under the folder that was current when the program's statics were
// initialised, so a later change of the current folder doesn't move it. An old file of that name
// is deleted first, so a job that writes nothing can't be mistaken for one that succeeded by
// reading a leftover PDF.
QString outputFile(const QString& name)
{
    const QString path = kWorkDir + QLatin1Char('/') + name;
    QFile::remove(path);
    return path;
}

// ---- Reading printed pages back

struct PdfWord {
    QString text;
    QRectF box; // points, from the page's top-left corner
};

// Pages are built by readPdf in document order, so the index in its result is the printed page
// number less one.
struct PdfPage {
    QSizeF size; // points
    std::vector<PdfWord> words;
};

// Runs a tool to its end and returns its standard output. A non-zero exit code is reported with
// the tool's error text as a non-fatal failure, so the caller still goes on with whatever output
// there was.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // -1 waits without a time limit; the exit code and the output below are complete only once the
    // process has ended.
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString unescapeHtml(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // The ampersand has to come last. A printed "&lt;" arrives as "&amp;lt;" and ends here as
    // "&lt;"; replacing "&amp;" first would let the "&lt;" step turn it into "<".
    return text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// Turns the tool's line-by-line listing into pages: a page line opens a new page and the word
// lines after it belong to that page. Coordinates stay in points from the corner of the full
// sheet; PrintedLayout::toDevice converts them later.
std::vector<PdfPage> readPdf(const QString& pdf)
{
    static const QRegularExpression pagePattern(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
    static const QRegularExpression wordPattern(QStringLiteral(
        R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">(.*)</word>)re"));
    std::vector<PdfPage> pages;
    // The final "-" sends the listing to standard output, which run() returns, so no side file is
    // left in the folder.
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch page = pagePattern.match(line); page.hasMatch()) {
            // The page starts without words; the word lines that follow fill it through
            // pages.back().
            pages.push_back({QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()), {}});
        } else if (const QRegularExpressionMatch word = wordPattern.match(line);
                   word.hasMatch() && !pages.empty()) {
            // The empty check in the condition above protects pages.back(): a word line before the
            // first page line is skipped.
            const QPointF topLeft(word.captured(1).toDouble(), word.captured(2).toDouble());
            const QPointF bottomRight(word.captured(3).toDouble(), word.captured(4).toDouble());
            pages.back().words.push_back({unescapeHtml(word.captured(5)), QRectF(topLeft, bottomRight)});
        }
    }
    return pages;
}

// ---- The job's printer and where the layout puts a record on it

// What the print dialog handed to the job.
struct JobPrinter {
    // Dots per inch. It stays 0 when the print dialog's hook was never called, which a test can
    // tell from a real job.
    int resolution = 0;
    QRect printable; // device units, within the full page
    bool landscape = false;
};

// The texts a printed record is made of, as the window shows them.
struct ShownRecord {
    QString title;
    std::array<QString, kPrintedRows> captions, values;
};

// Copies the title and the label texts out of the window, so the result can still be compared
// after the window has moved to another record.
ShownRecord shownRecord(const MainWindow& window)
{
    const WindowControls& ui = controlsOf(window);
    // This array and the one below must list the same fields at the same index, in the order the
    // rows are printed, since expectRecordPrinted matches index to row. An array with too few
    // entries would still compile and leave null pointers that the loop dereferences.
    const std::array<const QLabel*, kPrintedRows> captions{
        ui.bookCaption,       ui.pageCaption,       ui.lineCaption,       ui.lastNameCaption,
        ui.firstNameCaption,  ui.sexCaption,        ui.colorCaption,      ui.fatherCaption,
        ui.motherCaption,     ui.residenceCaption,  ui.occupationCaption, ui.birthDateCaption,
        ui.birthPlaceCaption, ui.recordDateCaption, ui.notesCaption};
    const std::array<const QLabel*, kPrintedRows> values{
        ui.bookValue,       ui.pageValue,      ui.lineValue,       ui.lastNameValue,   ui.firstNameValue,
        ui.sexValue,        ui.colorValue,     ui.fatherValue,     ui.motherValue,     ui.residenceValue,
        ui.occupationValue, ui.birthDateValue, ui.birthPlaceValue, ui.recordDateValue, ui.notesValue};
    ShownRecord shown{window.windowTitle(), {}, {}};
    for (std::size_t row = 0; row < kPrintedRows; ++row) {
        shown.captions[row] = captions[row]->text();
        shown.values[row] = values[row]->text();
    }
    return shown;
}

// The layout's numbers for one job, measured in the job's resolution.
class PrintedLayout {
  public:
    // Rebuilds the expected positions from the window's own label fonts and the printer settings
    // that print() recorded, so the test holds no fixed pixel numbers that would depend on the
    // installed fonts.
    PrintedLayout(const MainWindow& window, const JobPrinter& job) : m_job(job), m_writer(&m_sink)
    {
        // Must come before the metrics are made: they take their scale from the writer's
        // resolution, and at another resolution text widths would not be in the job's units.
        m_writer.setResolution(job.resolution);
        QFont caption = controlsOf(window).pageCaption->font();
        // Printed text is expected two points larger than on the window. The sum needs a font
        // sized in points, as pointSizeF() is -1 for one sized in pixels.
        caption.setPointSizeF(caption.pointSizeF() + 2);
        QFont value = controlsOf(window).pageValue->font();
        value.setPointSizeF(value.pointSizeF() + 2);
        // Values are measured in regular weight whatever the label uses; bold metrics would shift
        // the expected value column.
        value.setBold(false);
        m_caption = std::make_unique<QFontMetrics>(caption, &m_writer);
        m_value = std::make_unique<QFontMetrics>(value, &m_writer);
        const PrintableArea area{job.printable.width(), job.printable.height(), job.landscape};
        // The vertical line the layout hangs on: captions end at it, and values start to the right
        // of it. Like the tops below, it is counted from the printable area's corner, not from the
        // sheet's.
        anchor = inchesToPixels(area, 2.5);
        upperTop = inchesToPixels(area, 0.75);
        lowerTop = inchesToPixels(area, 5.25);
        // The gap between caption and value is the width of one "W" in the value font.
        valueColumn = anchor + m_value->horizontalAdvance(QLatin1Char('W'));
    }

    int captionWidth(const QString& text) const { return m_caption->horizontalAdvance(text); }
    // Rows are spaced by the caption font's height, and the values share those tops although their
    // font may differ.
    std::array<int, kPrintedRows> rows(int top) const { return rowTops(top, m_caption->height()); }
    int top(bool upperHalf) const { return upperHalf ? upperTop : lowerTop; }

    // A PDF box in device units of the printable area.
    QRectF toDevice(const QRectF& points) const
    {
        // PDF points are 1/72 inch. At 1200 dots per inch a point is 16.67 units, so a word 72
        // points from the sheet's left edge is at 1200; with a printable area starting at 200 it
        // ends up at 1000.
        const double scale = m_job.resolution / 72.0;
        return QRectF(points.topLeft() * scale, points.bottomRight() * scale)
            .translated(-m_job.printable.topLeft());
    }

    int anchor = 0, valueColumn = 0, upperTop = 0, lowerTop = 0;

  private:
    JobPrinter m_job;
    // Declared before the writer, which keeps a pointer to it: members are built in this order and
    // destroyed in reverse, so the buffer outlives its user.
    QBuffer m_sink;
    QPdfWriter m_writer; // a paint device of the job's resolution, never painted on
    // Held by pointer because they can be made only in the constructor's body, after the writer
    // has its resolution.
    std::unique_ptr<QFontMetrics> m_caption, m_value;
};

// Absorbs the rounding of whole-pixel metrics against the decimal points in the PDF. At 1200 dots
// per inch it is about 0.12 point, far less than a row or a character.
constexpr double kTolerance = 2.0; // device units

// Stands for "no limit" as the left or right bound of wordsAt.
constexpr double kFar = 1e9;

// The words of one printed line, in device units.
struct PrintedWords {
    QString text; // joined by single blanks
    std::vector<QRectF> boxes;
};

// The words whose top is at `y` and that stand between `left` and `right`.
PrintedWords wordsAt(const PdfPage& page, const PrintedLayout& layout, int y, double left = -kFar,
                     double right = kFar)
{
    // Words keep the order in which the tool listed them. When none match, the text is empty and
    // so is the box list, which is how callers check that a place is blank.
    PrintedWords found;
    QStringList words;
    for (const PdfWord& word : page.words) {
        const QRectF box = layout.toDevice(word.box);
        // A word counts only if it lies wholly between the bounds; one that crosses a bound is
        // left out, not cut. The height is compared by the top edge alone, so further lines of a
        // wrapped value are not found at their row's top.
        if (std::abs(box.top() - y) <= kTolerance && box.left() >= left - kTolerance &&
            box.right() <= right + kTolerance) {
            found.boxes.push_back(box);
            words.append(word.text);
        }
    }
    found.text = words.join(QLatin1Char(' '));
    return found;
}

// Every text of `record` at the place the layout gives it.
void expectRecordPrinted(const PdfPage& page, const PrintedLayout& layout, const ShownRecord& record,
                         bool upperHalf)
{
    const int top = layout.top(upperHalf);
    // No side bounds here, so a stray word at the title's height would spoil the comparison as
    // well.
    const PrintedWords title = wordsAt(page, layout, top);
    EXPECT_EQ(title.text, record.title);
    // A missing title has already failed on its text above; the guard keeps front() from being
    // called on an empty vector, here and in the two checks below.
    if (!title.boxes.empty()) {
        EXPECT_NEAR(title.boxes.front().left(), titleLeft(layout.anchor, layout.captionWidth(record.title)),
                    kTolerance);
    }

    const std::array<int, kPrintedRows> rows = layout.rows(top);
    for (std::size_t row = 0; row < kPrintedRows; ++row) {
        SCOPED_TRACE(record.captions[row].toStdString());
        // The anchor as right bound keeps the value on the same row out of the caption's text.
        const PrintedWords caption = wordsAt(page, layout, rows[row], -kFar, layout.anchor);
        EXPECT_EQ(caption.text, record.captions[row]);
        if (!caption.boxes.empty()) {
            // Captions are right-aligned: the first word starts one caption width left of the
            // anchor and the last word ends on it. Checking both ends catches a wrong font size as
            // well as a shift.
            EXPECT_NEAR(caption.boxes.front().left(),
                        layout.anchor - layout.captionWidth(record.captions[row]), kTolerance);
            EXPECT_NEAR(caption.boxes.back().right(), layout.anchor, kTolerance);
        }
        // Starting at the anchor leaves out the caption, whose words begin well to its left, yet
        // still catches a value that is printed too near to it.
        const PrintedWords value = wordsAt(page, layout, rows[row], layout.anchor + 1);
        // The words found are joined by single blanks, so runs of blanks in the value are
        // collapsed before comparing. The whole value must fit on one line for this check to pass.
        EXPECT_EQ(value.text, record.values[row].simplified()) << "an empty value prints nothing";
        if (!value.boxes.empty()) {
            EXPECT_NEAR(value.boxes.front().left(), layout.valueColumn, kTolerance);
        }
    }
}

// ---- Driving the window

class OutputWindow : public ::testing::Test {
  protected:
    // The argument is the content of the first book; a derived fixture passes its own to test
    // other records.
    explicit OutputWindow(const std::optional<QByteArray>& book1 = smallBook1()) : m_fixture(book1) {}

    MainWindow& window() { return m_fixture.window(); }
    const WindowControls& ui() { return controlsOf(window()); }
    ScriptedDialogs& dialogs() { return m_fixture.dialogs; }

    // Answers the print dialog with `file` and clicks `button`; the job's printer comes back.
    JobPrinter print(QPushButton* button, const QString& file, bool landscape = false)
    {
        // Filled by the hook below while the click is being handled. The click returns after the
        // dialog is answered, so the numbers are complete when the job is returned.
        JobPrinter job;
        dialogs().printAnswers.push_back(file);
        // The hook sees the printer that the dialog hands over, which is the one place where a
        // test can change its orientation or read its real metrics.
        dialogs().onPrinter = [&job, landscape](QPrinter& printer) {
            if (landscape)
                printer.setPageOrientation(QPageLayout::Landscape);
            // Read after the orientation is set, because turning the page swaps the sides of the
            // paint rectangle.
            job.resolution = printer.resolution();
            job.printable = printer.pageLayout().paintRectPixels(job.resolution);
            job.landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
        };
        button->click();
        // The hook holds a reference to the local job, so it must be gone before this function
        // returns; a later dialog would otherwise write to a dead object.
        dialogs().onPrinter = nullptr;
        return job;
    }

    void addToList(std::initializer_list<int> indexes)
    {
        // Works as a user does, showing a record and then clicking the button. Callers rely on the
        // side effect that the last index given stays on show.
        for (const int index : indexes) {
            window().showRecordAt(index);
            ui().addToListButton->click();
        }
    }

    // The names of the labels shown in blue, sorted.
    QString blueLabels()
    {
        QStringList blue;
        for (const QLabel* label : window().findChildren<QLabel*>())
            if (label->palette().color(QPalette::WindowText) == QColor(Qt::blue))
                blue.append(label->objectName());
        // Sorting makes the result independent of the order in which the labels were created, so
        // tests can compare it with a fixed string.
        blue.sort();
        return blue.join(QLatin1Char(' '));
    }

    WindowFixture m_fixture;
};

// Records of the fixture in name order.
constexpr int kAdams = 0, kBrown = 1, kDeWitt = 2, kOlsen = 3, kZeller = 7;

TEST_F(OutputWindow, PrintPutsTitleCaptionsAndValuesWhereTheLayoutSays)
{
    // The three records differ, which also gives each case its own PDF name.
    struct PlacementCase {
        const char* name;
        int record;
        bool landscape;
    };
    const std::vector<PlacementCase> cases = {
        {"portrait, empty values print nothing", kBrown, false},
        {"portrait, long values", kDeWitt, false},
        {"landscape: the inch is the printable height over 8.5", kAdams, true},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        window().showRecordAt(c.record);
        const ShownRecord shown = shownRecord(window());
        const QString file = outputFile(QStringLiteral("record-%1.pdf").arg(c.record));
        const JobPrinter job = print(ui().printButton, file, c.landscape);
        // Fatal, because the placement checks that follow mean nothing if the hook never ran or
        // the printer has another resolution.
        ASSERT_EQ(job.resolution, 1200) << "a high-resolution job";
        // Shows that the requested orientation really reached the page: the printable area is
        // wider than high exactly in the landscape case.
        ASSERT_EQ(job.printable.width() > job.printable.height(), c.landscape);

        const std::vector<PdfPage> pages = readPdf(file);
        ASSERT_EQ(pages.size(), 1u);
        const PrintedLayout layout(window(), job);
        expectRecordPrinted(pages[0], layout, shown, true);
        // A single record belongs in the upper half; the lower half's title row must hold no word
        // at all.
        EXPECT_EQ(wordsAt(pages[0], layout, layout.lowerTop).text, QString()) << "nothing in the lower half";
    }
    EXPECT_EQ(dialogs().texts(QStringLiteral("error")), QStringList());
}

TEST_F(OutputWindow, PrintListPutsTwoRecordsToAPageWithoutAnEmptyLastPage)
{
    // Deliberately not in name order, so the pages must follow the order of adding and not that of
    // the records.
    const std::array<int, 5> order{kOlsen, kAdams, kZeller, kBrown, kDeWitt};
    for (const int count : {1, 2, 3, 5}) {
        SCOPED_TRACE(count);
        // The same window serves all counts, and the list survives printing, so it has to be
        // emptied before each round.
        ui().clearListButton->click();
        std::vector<ShownRecord> listed;
        for (int i = 0; i < count; ++i) {
            addToList({order[static_cast<std::size_t>(i)]});
            // Taken straight after adding, while the added record is still the one on show.
            listed.push_back(shownRecord(window()));
        }
        const QString file = outputFile(QStringLiteral("list-%1.pdf").arg(count));
        const JobPrinter job = print(ui().printListButton, file);

        const std::vector<PdfPage> pages = readPdf(file);
        // Two records share a page, rounded up: counts 1, 2, 3 and 5 give 1, 1, 2 and 3 pages. A
        // page begun after every second record would show up here as one too many for count 2.
        ASSERT_EQ(pages.size(), static_cast<std::size_t>((count + 1) / 2));
        const PrintedLayout layout(window(), job);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            // Record i is on page i / 2, in the upper half when i is even: i = 3 is in the lower
            // half of the second page.
            expectRecordPrinted(pages[static_cast<std::size_t>(i / 2)], layout,
                                listed[static_cast<std::size_t>(i)], i % 2 == 0);
        }
        if (count % 2 == 1) {
            EXPECT_EQ(wordsAt(pages.back(), layout, layout.lowerTop).text, QString())
                << "the last page has one record";
        }
        EXPECT_EQ(ui().printListCount->text(), QString::number(count))
            << "printing leaves the list as it was";
        EXPECT_EQ(window().session().printList().size(), static_cast<std::size_t>(count));
    }
    EXPECT_EQ(dialogs().texts(QStringLiteral("error")), QStringList());
}

// Pixels of the rendered page that are clearly blue.
int bluePixels(const QString& pdf, int* inkPixels)
{
    // Writes the picture next to the PDF. With -singlefile the tool renders the first page and
    // adds no page number, so the name is known in advance.
    const QString prefix = pdf + QStringLiteral("-page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                     QStringLiteral("-singlefile"), pdf, prefix});
    const QImage page(prefix + QStringLiteral(".png"));
    EXPECT_FALSE(page.isNull());
    int blue = 0;
    *inkPixels = 0;
    // An image that could not be read has no rows, so both counts stay 0. Zero blue therefore
    // proves something only together with a check of the ink count.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            // Any darkish pixel is ink. Pure blue has a lightness of 127, so it is counted both
            // here and as blue.
            if (pixel.lightness() < 200)
                ++*inkPixels;
            // Compares blue with the stronger of the other two channels: grey gives 0, pure blue
            // 255, and a pale edge pixel of (200, 200, 255) gives 55 and still counts.
            if (pixel.blue() - std::max(pixel.red(), pixel.green()) > 40)
                ++blue;
        }
    return blue;
}

TEST_F(OutputWindow, HighlightedLabelsPrintBlackAndTheHighlightComesBack)
{
    // The list is filled before the sort tab changes, so the print further down also shows that
    // listed records survive a new order.
    addToList({kAdams, kBrown});
    ui().sortTabs->setCurrentWidget(ui().bookPageTab);
    const QString highlighted = QStringLiteral("lineCaption lineValue pageCaption pageValue");
    ASSERT_EQ(blueLabels(), highlighted);

    QString listed;
    // The list button has to come last: after the loop, `listed` holds the text of that second
    // job, and both listed names are looked for in it.
    for (QPushButton* button : {ui().printButton, ui().printListButton}) {
        SCOPED_TRACE(button->text().toStdString());
        const QString file = outputFile(button->objectName() + QStringLiteral("-highlight.pdf"));
        print(button, file);
        listed = run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        int ink = 0;
        EXPECT_EQ(bluePixels(file, &ink), 0);
        EXPECT_GT(ink, 1000) << "the page is not blank";
        // Checked right after each job, so that the second one starts from the highlighted state
        // again.
        EXPECT_EQ(blueLabels(), highlighted);
    }
    EXPECT_TRUE(listed.contains(QStringLiteral("[Adams")) && listed.contains(QStringLiteral("Brown")))
        << "the list keeps its records through a re-sort";
}

TEST_F(OutputWindow, CancelledPrintDialogChangesNothing)
{
    ui().sortTabs->setCurrentWidget(ui().fatherTab);
    addToList({kOlsen, kBrown});
    // The record on show is not one of the listed ones, so a listed record left behind in the
    // window would be noticed.
    window().showRecordAt(kDeWitt);
    const ShownRecord before = shownRecord(window());
    const QString blueBefore = blueLabels();

    for (QPushButton* button : {ui().printButton, ui().printListButton}) {
        SCOPED_TRACE(button->text().toStdString());
        // An empty answer plays the user's Cancel.
        dialogs().printAnswers.push_back(std::nullopt);
        button->click();
        EXPECT_EQ(window().session().position(), kDeWitt);
        EXPECT_EQ(shownRecord(window()).values, before.values);
        EXPECT_EQ(blueLabels(), blueBefore);
        EXPECT_EQ(ui().printListCount->text(), QStringLiteral("2"));
    }
    EXPECT_EQ(dialogs().texts(QStringLiteral("print")).size(), 2);
    // Both boxes are the print dialogs counted above, so cancelling brought up no message or
    // error.
    EXPECT_EQ(dialogs().shown.size(), 2u) << "no other box";
}

TEST_F(OutputWindow, EmptyPrintListSaysSoWithoutAPrintDialog)
{
    ui().printListButton->click();
    // Fatal, since the next lines read the first entry.
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].kind, QStringLiteral("information"));
    EXPECT_EQ(dialogs().shown[0].text, QStringLiteral("The Print List is empty."));
}

TEST_F(OutputWindow, AddToListTakesARecordOnceAndClearListEmptiesSilently)
{
    EXPECT_EQ(ui().printListCount->text(), QStringLiteral("0"));
    ui().clearListButton->click();
    EXPECT_EQ(ui().printListCount->text(), QStringLiteral("0")) << "clearing an empty list";

    // The second click on the same record must change nothing: one entry, one count and, below,
    // one printed record.
    addToList({kBrown, kBrown});
    EXPECT_EQ(ui().printListCount->text(), QStringLiteral("1"));
    ASSERT_EQ(window().session().printList().size(), 1u);
    EXPECT_EQ(window().session().printList()[0], window().session().records().ref(kBrown));
    const ShownRecord brown = shownRecord(window());

    const QString file = outputFile(QStringLiteral("once.pdf"));
    const JobPrinter job = print(ui().printListButton, file);
    const std::vector<PdfPage> pages = readPdf(file);
    ASSERT_EQ(pages.size(), 1u);
    const PrintedLayout layout(window(), job);
    expectRecordPrinted(pages[0], layout, brown, true);

    // Noted to prove that clearing the list drops its entries but not the records themselves.
    const std::size_t records = window().session().records().count();
    ui().clearListButton->click();
    EXPECT_EQ(ui().printListCount->text(), QStringLiteral("0"));
    EXPECT_TRUE(window().session().printList().empty());
    EXPECT_EQ(window().session().records().count(), records);
    // Covers the whole test: both clearings and the refused second adding passed without a
    // question or message.
    EXPECT_EQ(dialogs().texts(QStringLiteral("print")).size(), 1) << "no box but the print dialog";
    EXPECT_EQ(dialogs().shown.size(), 1u);
}

TEST_F(OutputWindow, AfterPrintListTheWindowShowsTheCurrentRecordAgainHoweverTheJobEnds)
{
    struct JobEnd {
        const char* name;
        std::optional<QString> answer; // the print dialog's: a PDF file, or cancelled
    };
    const JobEnd ends[] = {
        {"printed", outputFile(QStringLiteral("back-to-current.pdf"))},
        {"failed", kWorkDir + QStringLiteral("/no-such-folder/out.pdf")},
        {"cancelled", std::nullopt},
    };
    // Neither listed record is the current one or its neighbour, so anything the job leaves on
    // show differs from both records checked below.
    addToList({kOlsen, kAdams});
    window().showRecordAt(kBrown);
    // Recorded in advance as the expected counter after the step back with the Previous button.
    const QString brownCounter = ui().recordCounter->text();
    for (const JobEnd& end : ends) {
        SCOPED_TRACE(end.name);
        // Every round ends on Brown, so the starting position must be set again.
        window().showRecordAt(kDeWitt);
        const ShownRecord before = shownRecord(window());
        const QString counter = ui().recordCounter->text();
        const QString page = ui().pageBox->currentText();

        // Pushed directly instead of through print(), which can't express a cancelled dialog.
        dialogs().printAnswers.push_back(end.answer);
        ui().printListButton->click();
        EXPECT_EQ(shownRecord(window()).values, before.values) << "the record at the current position";
        EXPECT_EQ(window().session().position(), kDeWitt);
        EXPECT_EQ(ui().recordCounter->text(), counter);
        EXPECT_EQ(ui().pageBox->currentText(), page);
        ui().copyAction->trigger();
        EXPECT_TRUE(
            QGuiApplication::clipboard()->text().contains(QStringLiteral("\r\nLast Name:  de Witt\r\n")))
            << "the copy takes the current record";

        // Moving on must start from the session's position, 2 to 1, and not from the last record
        // the job dealt with.
        ui().previousButton->click();
        EXPECT_EQ(window().session().position(), kBrown);
        EXPECT_EQ(ui().recordCounter->text(), brownCounter);
        EXPECT_EQ(ui().lastNameValue->text(), QStringLiteral("Brown"));
    }
}

TEST_F(OutputWindow, FailedJobReportsItRestoresTheHighlightAndKeepsTheList)
{
    ui().sortTabs->setCurrentWidget(ui().motherTab);
    const QString highlighted = blueLabels();
    ASSERT_EQ(highlighted, QStringLiteral("motherCaption motherValue"));
    addToList({kOlsen, kBrown, kAdams});
    // The folder in this path does not exist, so the PDF can't be opened and the job fails at its
    // start, after the dialog was accepted.
    const QString unwritable = kWorkDir + QStringLiteral("/no-such-folder/out.pdf");

    for (QPushButton* button : {ui().printButton, ui().printListButton}) {
        SCOPED_TRACE(button->text().toStdString());
        // Forgets the boxes of the previous button, so exactly one error is expected in each
        // round.
        dialogs().shown.clear();
        print(button, unwritable);
        const QStringList errors = dialogs().texts(QStringLiteral("error"));
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].contains(QStringLiteral("printer could not be started")))
            << errors[0].toStdString();
        // The failure must go through the same restoring of colours as a finished job, or the
        // labels would stay black.
        EXPECT_EQ(blueLabels(), highlighted);
        EXPECT_EQ(ui().printListCount->text(), QStringLiteral("3"));
        EXPECT_EQ(window().session().printList().size(), 3u);
    }
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(OutputWindow, DocumentNameIsTheCaptionWithTheRecordOrTheCount)
{
    const QString caption = QStringLiteral("Quorvel County Birth Records - Elvandria (1871 - 1899)");
    window().showRecordAt(kBrown);
    print(ui().printButton, outputFile(QStringLiteral("named-record.pdf")));
    addToList({kOlsen});
    print(ui().printListButton, outputFile(QStringLiteral("named-one.pdf")));
    // The list still holds the record printed a moment ago, so two more make three.
    addToList({kAdams, kBrown});
    const QString list = outputFile(QStringLiteral("named-list.pdf"));
    print(ui().printListButton, list);

    // The entries are the document names that the dialogs were given, in order; a single listed
    // record takes the singular "1 record".
    EXPECT_EQ(
        dialogs().texts(QStringLiteral("print")),
        (QStringList{caption + QStringLiteral(" - Book 1, page 002, line 1"),
                     caption + QStringLiteral(" - 1 record"), caption + QStringLiteral(" - 3 records")}));
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {list}).contains(caption + QStringLiteral(" - 3 records\n")))
        << "the name reaches the job";
}

// ---- Print preview

// Every word of every page with its box to the point.
QStringList wordsOf(const std::vector<PdfPage>& pages)
{
    // A word at (212.4, 60.6) on the first page becomes "0:Brown@212,61". As plain strings, two
    // documents can be compared in one go and a mismatch shows the word and its place.
    QStringList words;
    for (std::size_t page = 0; page < pages.size(); ++page) {
        for (const PdfWord& word : pages[page].words)
            words.append(QStringLiteral("%1:%2@%3,%4")
                             .arg(page)
                             .arg(word.text)
                             .arg(qRound(word.box.left()))
                             .arg(qRound(word.box.top())));
    }
    return words;
}

// The preview shows what the job prints: its own request for pages, drawn into a PDF,
// gives the words of the printed PDF in the same places, and it shows as many pages.
TEST_F(OutputWindow, PrintPreviewShowsThePagesThatPrintMakes)
{
    struct PreviewCase {
        const char* name;
        const char* previewAction;
        // A pointer to member, so the table can name a button without reading it from the window
        // yet.
        QPushButton* WindowControls::*printButton;
        std::vector<int> listed;
    };
    const std::vector<PreviewCase> cases = {
        {"the shown record", "printPreviewAction", &WindowControls::printButton, {}},
        {"a print list of three",
         "printListPreviewAction",
         &WindowControls::printListButton,
         {kOlsen, kAdams, kZeller}},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        ui().clearListButton->click();
        for (const int index : c.listed)
            addToList({index});
        // Set after the list is filled, since adding leaves the last listed record on show.
        window().showRecordAt(kBrown);
        const ShownRecord before = shownRecord(window());
        const QString previewed = outputFile(QStringLiteral("previewed-%1.pdf").arg(c.listed.size()));
        // Stays -1 when the hook never runs or stops early. A fatal check inside the lambda leaves
        // only the lambda, so the comparison of page counts below is what fails then.
        int previewPages = -1;
        dialogs().onModal = [&](QDialog& dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
            ASSERT_NE(preview, nullptr);
            auto* pages = preview->findChild<QPrintPreviewWidget*>();
            ASSERT_NE(pages, nullptr);
            // Builds the preview's pages at once; without it the count would depend on the dialog
            // having been painted.
            pages->updatePreview();
            previewPages = pages->pageCount();
            // High resolution as in a real print job, so that the fonts are scaled and the words
            // placed alike in both PDFs.
            QPrinter pdf(QPrinter::HighResolution);
            pdf.setOutputFormat(QPrinter::PdfFormat);
            pdf.setOutputFileName(previewed);
            // Raises the dialog's own request with a different printer, so the code that fills the
            // preview draws into a PDF that can be read back.
            emit preview->paintRequested(&pdf);
        };
        controlNamed<QAction>(window(), c.previewAction)->trigger();
        // The hook refers to locals of this round and must not outlive it.
        dialogs().onModal = nullptr;
        EXPECT_EQ(shownRecord(window()).values, before.values) << "the preview leaves the window as it was";

        const QString printed = outputFile(QStringLiteral("printed-%1.pdf").arg(c.listed.size()));
        print(ui().*c.printButton, printed);
        const std::vector<PdfPage> printedPages = readPdf(printed);
        // An empty list means that the one shown record is printed: (0 + 2) / 2 is 1 page, and
        // three listed records give 5 / 2, which is 2.
        ASSERT_EQ(printedPages.size(), (c.listed.size() + 2) / 2);
        EXPECT_EQ(previewPages, static_cast<int>(printedPages.size()));
        EXPECT_EQ(wordsOf(readPdf(previewed)), wordsOf(printedPages));
    }
    EXPECT_EQ(dialogs().texts(QStringLiteral("modal")), QStringList(2, QStringLiteral("Print Preview")));
    EXPECT_EQ(dialogs().texts(QStringLiteral("error")), QStringList());
}

TEST_F(OutputWindow, PreviewOfAnEmptyPrintListSaysSo)
{
    controlNamed<QAction>(window(), "printListPreviewAction")->trigger();
    EXPECT_EQ(dialogs().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("The Print List is empty.")});
    EXPECT_EQ(dialogs().texts(QStringLiteral("modal")), QStringList());
}

// ---- Clipboard

TEST_F(OutputWindow, ClipboardTextIsSixteenLinesOfCaptionsAndValuesEndingInCrLf)
{
    window().showRecordAt(kBrown);
    // Title, blank line and fourteen fields. The copy is not the printed layout: it has no
    // occupation and puts the date of birth before the sex. Two blanks follow the colon even when
    // the value is empty, and markup characters in a name are copied as they are.
    const QString expected = QStringLiteral("Quorvel County Birth Records - Elvandria (1871 - 1899)\r\n"
                                            "\r\n"
                                            "Book:  1\r\n"
                                            "Page:  002\r\n"
                                            "Line No:  1\r\n"
                                            "Last Name:  Brown\r\n"
                                            "First Name:  <b>x</b> & Co\r\n"
                                            "Date of Birth:  n/a\r\n"
                                            "Sex:  Female\r\n"
                                            "Color:  B\r\n"
                                            "Father:  \r\n"
                                            "Mother:  Brown, Ann\r\n"
                                            "Residence:  Oak Hill\r\n"
                                            "Place of Birth:  Oak Hill\r\n"
                                            "Date:  \r\n"
                                            "Notes:  \r\n");
    EXPECT_EQ(window().clipboardText(), expected);

    QClipboard* clipboard = QGuiApplication::clipboard();
    ui().copyAction->trigger();
    EXPECT_EQ(clipboard->text(), expected);
    window().showRecordAt(kOlsen);
    ui().copyAction->trigger();
    EXPECT_EQ(clipboard->text(), window().clipboardText()) << "only the latest copy";
    // Guards the check above: it would prove little if both records gave the same text.
    EXPECT_NE(clipboard->text(), expected);
}

TEST_F(OutputWindow, EditMenuHoldsCopyToClipboardOnCtrlC)
{
    EXPECT_EQ(ui().editMenu->title(), QStringLiteral("&Edit"));
    // Fatal, because the next line takes the first action.
    ASSERT_FALSE(ui().editMenu->actions().isEmpty()); // the finds follow (find_panel_test)
    EXPECT_EQ(ui().editMenu->actions()[0], ui().copyAction);
    EXPECT_EQ(ui().copyAction->text(), QStringLiteral("Copy to clipboard"));
    EXPECT_EQ(ui().copyAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

TEST_F(OutputWindow, EveryCopyKeyCopiesTheRecordOnceAndNoOtherKeyCopies)
{
    ui().sortTabs->setCurrentWidget(ui().fatherTab);
    window().activateWindow();
    // Shortcuts are delivered only to an active window, so without this wait the key cases could
    // fail by timing alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    QLineEdit* comboText = ui().fatherBox->lineEdit();
    QClipboard* clipboard = QGuiApplication::clipboard();

    // Tells by which way the copy is made: ByMenu expects the action to be triggered, ByKeyHandler
    // expects a copy without it.
    enum class Copy { None, ByMenu, ByKeyHandler };
    struct KeyCase {
        const char* name;
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Copy copy;
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const std::vector<KeyCase> cases = {
        {"Ctrl+C in a combo box's text: the menu wins", comboText, Qt::Key_C, ctrl, Copy::ByMenu},
        {"Ctrl+C on a button", ui().findFatherButton, Qt::Key_C, ctrl, Copy::ByMenu},
        {"Ctrl+Shift+C matches no shortcut", comboText, Qt::Key_C, ctrl | Qt::ShiftModifier,
         Copy::ByKeyHandler},
        {"Ctrl+Alt+C matches no shortcut", comboText, Qt::Key_C, ctrl | Qt::AltModifier, Copy::ByKeyHandler},
        {"C alone", comboText, Qt::Key_C, Qt::NoModifier, Copy::None},
        {"Shift+C", comboText, Qt::Key_C, Qt::ShiftModifier, Copy::None},
        {"Ctrl alone", comboText, Qt::Key_Control, ctrl, Copy::None},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.focus->setFocus();
        // Gives the text field a selection of its own to copy; the clipboard must still receive
        // the record and not this text.
        comboText->selectAll();
        ASSERT_FALSE(comboText->selectedText().isEmpty());
        // Done before the spy exists, so this change isn't counted as a copy.
        clipboard->clear();
        QSignalSpy copies(clipboard, &QClipboard::dataChanged);
        QSignalSpy menu(ui().copyAction, &QAction::triggered);
        QTest::keyClick(c.focus, c.key, c.modifiers);
        // Exactly one change: if the menu and the key handler both reacted to the same key there
        // would be two.
        EXPECT_EQ(copies.count(), c.copy == Copy::None ? 0 : 1);
        EXPECT_EQ(menu.count(), c.copy == Copy::ByMenu ? 1 : 0);
        // Without a copy the clipboard is still as empty as it was left above.
        EXPECT_EQ(clipboard->text(), c.copy == Copy::None ? QString() : window().clipboardText());
    }
}

// Values longer than a field is laid out for, one far wider than the page.
class LongValuesOutput : public OutputWindow {
  protected:
    // book() is static because it is called to build the base class's argument, before this object
    // exists.
    LongValuesOutput() : OutputWindow(book().toUtf8()) {}

    // 17 times 18 characters less the final blank makes 305. Trimming matters because the tests
    // expect the value back character for character.
    static QString residence() { return QStringLiteral("near the old mill ").repeated(17).trimmed(); }
    static QString place()
    {
        // The accents and the commas make the value pass through UTF-8 and a quoted field on its
        // way to the panel.
        return QStringLiteral("Saint-Martin-de-R\u00E9, D\u00E9partement de la Charente-Maritime, Ars");
    }
    static QString note()
    {
        return QStringLiteral("born at home, ").repeated(21) + QStringLiteral("baptised at St Mary");
    }
    static QString book()
    {
        // Residence, place and note are wrapped in quotes; without them the commas in the last two
        // would split into extra fields and shift the rest of the row.
        return QStringLiteral("001,1,Aaron,Ann,F,W,\"John Aaron\",\"Mary Aaron\",\"") + residence() +
               QStringLiteral("\",Farmer,March,7,1896,\"") + place() + QStringLiteral("\",x,\"") + note() +
               QStringLiteral("\"\r\n");
    }
};

TEST_F(LongValuesOutput, ThePanelsTooltipAndTheCopyHoldThemWholeAndThePrintWrapsThem)
{
    window().showRecordAt(0);
    ASSERT_EQ(ui().lastNameValue->text(), QStringLiteral("Aaron"));
    EXPECT_EQ(ui().residenceValue->toolTip(), residence()) << "the panel elides it, whole in its tooltip";
    EXPECT_EQ(ui().notesValue->toolTip(), note());
    const QString copied = window().clipboardText();
    // The surrounding blanks and line end make sure that the value is neither shortened nor broken
    // across lines in the copy.
    for (const QString& value : {residence(), place(), note()})
        EXPECT_TRUE(copied.contains(QStringLiteral("  ") + value + QStringLiteral("\r\n")))
            << value.toStdString();

    const ShownRecord shown = shownRecord(window());
    const QString file = outputFile(QStringLiteral("long-values.pdf"));
    const JobPrinter job = print(ui().printButton, file);
    const std::vector<PdfPage> pages = readPdf(file);
    ASSERT_EQ(pages.size(), 1u);
    const PrintedLayout layout(window(), job);
    QStringList printed;
    std::vector<QRectF> boxes;
    for (const PdfWord& word : pages[0].words) {
        const QRectF box = layout.toDevice(word.box);
        // Wrapped lines must end within the printable width, which is what separates wrapping from
        // running off the page.
        EXPECT_LE(box.right(), job.printable.width() + kTolerance) << word.text.toStdString();
        // A word's box reaches a little into the rows beside it; lines of one row do not.
        for (const QRectF& before : boxes) {
            // Trims a quarter of the height from the top and bottom of the earlier box: of one 200
            // units high, the middle 100 must stay free. Slight overlaps between neighbouring rows
            // pass, text printed over text does not.
            const double inset = before.height() / 4;
            EXPECT_FALSE(box.intersects(before.adjusted(0, inset, 0, -inset))) << word.text.toStdString();
        }
        boxes.push_back(box);
        // Picks out the values: captions end at the anchor, and the title, which may reach past
        // it, is excluded by its height.
        if (box.left() > layout.anchor && box.top() > layout.upperTop + kTolerance)
            printed.append(word.text);
    }
    QStringList values;
    // Empty values are skipped because they print no word and would add a second blank to the
    // joined text.
    for (const QString& value : shown.values)
        if (!value.isEmpty())
            values.append(value.simplified());
    EXPECT_EQ(printed.join(QLatin1Char(' ')), values.join(QLatin1Char(' '))) << "every word, in row order";
}

} // namespace
} // namespace birth::testing
