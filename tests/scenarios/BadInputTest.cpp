// What the program reads and what a user types, at their worst: every book either
// loads all of its lines or shows its error box, every typed value gives its message
// or its silence, and nothing crashes, hangs or loses a record.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "WindowFixture.h"
#include "core/records/Records.h"

namespace birth::testing {
namespace {

const QString kBook1Error = QStringLiteral("Unable to load Book 1, \"Velmoras.vlm\"");
constexpr std::uint32_t kBook2Records = 4; // smallBook2()

// ---- Book files

// A well-formed line of page 001.
QByteArray entry(int line)
{
    const QByteArray number = QByteArray::number(line);
    return "001," + number + ",Name" + number +
           ",Anna,F,W,\"John Smith\",\"Mary Smith\",Here,Farmer,March,7,1890,Here,\"\",\"\"";
}

QByteArray entries(int count, const QByteArray& lineBreak)
{
    QByteArray bytes;
    for (int line = 1; line <= count; ++line)
        bytes += entry(line) + lineBreak;
    return bytes;
}

// One line per byte value, the byte inside the last name; LF and CR each break their
// line in two.
QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int value = 1; value <= 256; ++value) {
        const char byte = static_cast<char>(value % 256);
        bytes += "001," + QByteArray::number(value) + ",A" + QByteArray(1, byte) + "Z,First,M,W\r\n";
    }
    return bytes;
}

QByteArray twentyMegabyteLine()
{
    const QByteArray name = "Smith, John \"\"Jr\"\" ";
    return "001,1,Long,Line,M,W,\"" + name.repeated(20 * 1024 * 1024 / name.size()) +
           "\",\"Mary Smith\",Here,Farmer,March,7,1890,Here,\"\",\"\"";
}

// Short lines, more than the 65,535 that 16-bit positions could reach, each with a
// name, parents and places of its own, so that the choice lists grow as long.
QByteArray manyShortLines(int count)
{
    QByteArray bytes;
    bytes.reserve(count * 64);
    for (int line = 0; line < count; ++line) {
        const QByteArray n = QByteArray::number((line * 7919) % count);
        bytes += QByteArray::number(100 + line % 900) + ",1,N" + n + ",F,M,W,F" + n + ",M" + n + ",R" + n +
                 ",O,Mar,7," + QByteArray::number(1800 + line % 120) + ",P" + n + "\n";
    }
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Each row makes book 1 in the current folder; the special files come with a good
// book 2, so that the window starts and shows what start-up did without book 1.
struct BookCase {
    const char* name;
    std::function<void()> makeBooks;
    bool book1Fails;
    std::uint32_t records; // 0: the window does not start
};

std::function<void()> book1Bytes(std::function<QByteArray()> bytes)
{
    return [bytes] { writeFile(QStringLiteral("velmoras.vlm"), bytes()); };
}

std::function<void()> specialBook1(std::function<void()> makeBook1)
{
    return [makeBook1] {
        makeBook1();
        writeFile(QStringLiteral("velmora2.vlm"), smallBook2());
    };
}

void makeUnreadableBook1()
{
    if (::geteuid() == 0) {
        std::cout << "[ ROW SKIPPED ] \"a book without read permission\": running as root, where read "
                     "permission is not enforced; a dangling symbolic link stands in for it\n";
        ASSERT_EQ(::symlink("no-such-file.vlm", "velmoras.vlm"), 0);
        return;
    }
    writeFile(QStringLiteral("velmoras.vlm"), entry(1) + "\r\n");
    ASSERT_EQ(::chmod("velmoras.vlm", 0), 0);
}

// A window started on the books a row makes in a scratch folder of its own.
class Session {
  public:
    explicit Session(const BookCase& row) : m_folder(std::nullopt)
    {
        row.makeBooks();
        m_form = std::make_unique<MainWindow>(dialogs);
        if (m_form->openFolder(m_folder.path())) {
            m_form->show();
            QApplication::processEvents();
        }
    }
    ~Session()
    {
        if (m_form->booksLoaded())
            m_form->close();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ScriptedDialogs dialogs;
    MainWindow& window() { return *m_form; }

  private:
    BookFolder m_folder;
    std::unique_ptr<MainWindow> m_form;
};

QString counter(std::uint32_t index, std::uint32_t count)
{
    const QLocale locale;
    return QStringLiteral("Record # %1 of %2")
        .arg(locale.toString(index + 1), 6)
        .arg(locale.toString(count), 6);
}

// No record lost or doubled by a sort: every position holds a record of its own.
bool hasBookOneRecords(const MainWindow& window)
{
    for (std::uint32_t i = 0; i < window.session().records().count(); ++i)
        if (window.session().records().at(i).book() == "1")
            return true;
    return false;
}

void expectEveryRecordOnce(const MainWindow& window, const char* row)
{
    std::vector<const BirthRecord*> refs;
    for (std::uint32_t i = 0; i < window.session().records().count(); ++i)
        refs.push_back(window.session().records().ref(i));
    std::sort(refs.begin(), refs.end());
    EXPECT_EQ(std::adjacent_find(refs.begin(), refs.end()), refs.end()) << row;
    EXPECT_EQ(std::count(refs.begin(), refs.end(), nullptr), 0) << row;
}

// Every byte of a field shows as one character, whatever the byte.
void expectShownWhole(const MainWindow& window, const char* row)
{
    const WindowControls& ui = controlsOf(window);
    const BirthRecord& record = window.session().shownRecord();
    const std::pair<const QLabel*, std::size_t> shown[] = {
        {ui.lastNameValue, record.lastName().size()}, {ui.firstNameValue, record.firstName().size()},
        {ui.fatherValue, record.father().size()},     {ui.birthPlaceValue, record.birthPlace().size()},
        {ui.notesValue, record.notes().size()},
    };
    for (const auto& [label, bytes] : shown)
        EXPECT_EQ(static_cast<std::size_t>(label->text().size()), bytes)
            << row << ", record " << window.session().position() << ", " << label->objectName().toStdString();
}

// A spread of records, then every move from the last record back to the first.
void expectEveryRecordShows(MainWindow& window, const char* row)
{
    const WindowControls& ui = controlsOf(window);
    const std::uint32_t count = window.session().records().count();
    const std::uint32_t step = std::max<std::uint32_t>(1, count / 100);
    for (std::uint32_t i = 0; i < count; i += step) {
        window.showRecordAt(static_cast<std::int32_t>(i));
        expectShownWhole(window, row);
    }
    ui.lastButton->click();
    EXPECT_EQ(window.session().position(), static_cast<std::int32_t>(count - 1)) << row;
    EXPECT_EQ(ui.recordCounter->text(), counter(count - 1, count)) << row;
    const WindowControls& controls = controlsOf(window);
    for (QToolButton* move : {controls.jumpBackButton, controls.nextButton, controls.previousButton,
                              controls.jumpForwardButton, controls.firstButton}) {
        move->click();
        expectShownWhole(window, row);
    }
    EXPECT_EQ(window.session().position(), 0) << row;
}

TEST(BadInput, EveryBookLoadsAllItsLinesOrShowsItsErrorBox)
{
    const auto bytes = [](QByteArray text) { return book1Bytes([text] { return text; }); };
    const BookCase cases[] = {
        {"an empty file", bytes(QByteArray()), true, 0},
        {"only blank lines", bytes("\r\n\n\r \r\n\t\r\n"), true, 0},
        {"a NUL first", bytes(QByteArray(1, '\0') + entries(3, "\r\n")), false, 3},
        {"a NUL mid-line is data",
         bytes(entry(1) + "\r\n001,2,Cut" + QByteArray(1, '\0') + "off\r\n" + entry(3)), false, 3},
        {"CR-only breaks", bytes(entries(3, "\r")), false, 3},
        {"LF CR pairs leave an empty line between", bytes(entries(3, "\n\r")), false, 5},
        {"a 20 MB single line", book1Bytes(twentyMegabyteLine), false, 1},
        {"200,000 short lines", book1Bytes([] { return manyShortLines(200'000); }), false, 200'000},
        {"every byte value in lines", book1Bytes(everyByteValue), false, 253 + 2 * 2 + 1},
        {"bytes Windows-1252 leaves undefined",
         bytes("001,1,\x81\x8D\x8F\x90\x9D,F\x81rst,M,W,\"\x8D\x8F \x90\x9D\",\"\",Here,Farmer,March,7,1890,"
               "\x9D\x81,\"\",\"\x8F\x90\"\r\n"),
         false, 1},
        {"a quote never closed", bytes("001,1,\"Never closed,M,W\r\n" + entry(2) + "\r\n"), false, 2},
        {"10,000 commas", bytes("001,1," + QByteArray(10'000, ',') + "x\r\n" + entry(2)), false, 2},
        {"a book that is a directory",
         specialBook1([] { ASSERT_TRUE(QDir().mkdir(QStringLiteral("velmoras.vlm"))); }), true,
         kBook2Records},
        {"a book without read permission", specialBook1(makeUnreadableBook1), true, kBook2Records},
        {"a book that is a symbolic link to itself",
         specialBook1([] { ASSERT_EQ(::symlink("velmoras.vlm", "velmoras.vlm"), 0); }), true, kBook2Records},
        {"a book that is a pipe nobody writes to",
         specialBook1([] { ASSERT_EQ(::mkfifo("velmoras.vlm", 0600), 0); }), true, kBook2Records},
        {"a book that is a device without end",
         specialBook1([] { ASSERT_EQ(::symlink("/dev/zero", "velmoras.vlm"), 0); }), true, kBook2Records},
    };

    for (const BookCase& row : cases) {
        Session session(row);
        MainWindow& window = session.window();
        const WindowControls& ui = controlsOf(window);
        EXPECT_EQ(session.dialogs.texts(QStringLiteral("error")),
                  row.book1Fails ? QStringList{kBook1Error} : QStringList{})
            << row.name;
        EXPECT_EQ(hasBookOneRecords(window), !row.book1Fails) << row.name;
        EXPECT_EQ(window.booksLoaded(), row.records > 0) << row.name;
        if (!window.booksLoaded())
            continue;
        EXPECT_EQ(window.session().records().count(), row.records) << row.name;
        EXPECT_EQ(ui.recordCounter->text(), counter(0, row.records)) << row.name;
        expectEveryRecordOnce(window, row.name);
        expectEveryRecordShows(window, row.name);
        ui.sortTabs->setCurrentWidget(ui.bookPageTab);
        EXPECT_EQ(ui.recordCounter->text(), counter(0, row.records)) << row.name << ", re-sorted";
        expectEveryRecordOnce(window, row.name);
    }
}

// ---- Typed values

struct TypedValue {
    const char* name;
    QString text;
};

const TypedValue kTypedValues[] = {
    {"empty", QStringLiteral("")},
    {"blanks", QStringLiteral("   ")},
    {"300 letters", QString(300, QLatin1Char('x'))},
    {"300 digits", QString(300, QLatin1Char('9'))},
    {"digits past 32 bits", QStringLiteral("99999999999")},
    {"2^32", QStringLiteral("4294967296")},
    {"2^31", QStringLiteral("2147483648")},
    {"a plus", QStringLiteral("+")},
    {"a minus", QStringLiteral("-")},
    {"signs only", QStringLiteral("+-")},
    {"markup and an ampersand", QStringLiteral("Tom & <b>Jerry</b>")},
};

// The boxes a value leads to, "kind: text" one a line with %1 for the value, and the
// record shown afterwards (-1: the one shown before stays).
struct Outcome {
    QString boxes;
    int shown = -1;
};

// The fixture's records in name order: [Adams, Brown (no father, no birth date), ...
constexpr int kStart = 5;
constexpr int kAdams = 0;
constexpr int kBrown = 1;

using Entry = std::function<void(MainWindow&, ScriptedDialogs&, const QString&)>;

struct BoxCase {
    const char* name;
    Entry enter;
    Outcome usual;
    std::map<std::string, Outcome> byValue; // values whose outcome is not the usual one
};

// Types `text` over the box's edit text key by key and ends it with Enter, which
// runs the tab's search. The text stays as typed and never becomes an entry of the list.
Entry typedInto(QComboBox* WindowControls::*box)
{
    return [box](MainWindow& window, ScriptedDialogs&, const QString& text) {
        QComboBox* combo = controlsOf(window).*box;
        const int entries = combo->count();
        combo->clearEditText();
        QTest::keyClicks(combo->lineEdit(), text);
        EXPECT_EQ(combo->currentText(), text) << "typed as given";
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(combo->count(), entries) << "nothing added to the list";
    };
}

// Enters `text` in the jump-count box, then, after the error box, cancels the second ask.
Entry jumpCountEntered()
{
    return [](MainWindow& window, ScriptedDialogs& dialogs, const QString& text) {
        dialogs.inputAnswers = {text, QString()};
        dialogs.confirmAnswers = {true};
        QTest::mouseClick(controlsOf(window).jumpForwardButton, Qt::RightButton);
    };
}

QString boxesShown(const ScriptedDialogs& dialogs)
{
    QStringList lines;
    for (const ScriptedDialogs::Shown& box : dialogs.shown)
        lines.append(box.kind + QStringLiteral(": ") + box.text);
    return lines.join(QLatin1Char('\n'));
}

TEST(BadInput, EveryTypedValueGivesItsMessageOrItsSilence)
{
    const Outcome silence{};
    const Outcome pageOutOfRange{QStringLiteral("error: Number out of page range")};
    const auto dateNotValid = [](const char* quoted) {
        return Outcome{QStringLiteral("error: Date \"") + QLatin1String(quoted) +
                       QStringLiteral("\" is not valid.  Please check it.")};
    };
    const std::map<std::string, Outcome> sameForAll;
    const auto tooLarge = [](const Outcome& outcome) {
        return std::map<std::string, Outcome>{
            {"300 digits", outcome}, {"digits past 32 bits", outcome}, {"2^32", outcome}, {"2^31", outcome}};
    };
    const QString askJumpCount =
        QStringLiteral("input: Current Jump Count is 10 | Must be a number between 10 && 200 | 10");
    std::map<std::string, Outcome> yearOutcomes = tooLarge(dateNotValid("Any Any, %1"));
    yearOutcomes["empty"] = {QString(), kAdams}; // no year part: "****" matches every date

    const BoxCase cases[] = {
        {"Go with a typed page", typedInto(&WindowControls::pageBox), pageOutOfRange, sameForAll},
        {"Go with a typed book", typedInto(&WindowControls::bookBox), silence, sameForAll},
        {"Find a father", typedInto(&WindowControls::fatherBox), silence, {{"empty", {QString(), kBrown}}}},
        {"Find a mother", typedInto(&WindowControls::motherBox), silence, sameForAll},
        {"Find a birth place", typedInto(&WindowControls::birthPlaceBox), silence, sameForAll},
        {"Find a residence", typedInto(&WindowControls::residenceBox), silence, sameForAll},
        {"Find a typed month", typedInto(&WindowControls::monthBox), dateNotValid("%1 Any, Any"), sameForAll},
        // A day that reads as 0 looks for dates without a day, such as Brown's missing one.
        {"Find a typed day",
         typedInto(&WindowControls::dayBox),
         {QString(), kBrown},
         tooLarge(dateNotValid("Any %1, Any"))},
        {"Find a typed year",
         typedInto(&WindowControls::yearBox),
         {QStringLiteral("information: Date not found")},
         yearOutcomes},
        {"the jump count",
         jumpCountEntered(),
         {askJumpCount + QStringLiteral("\nconfirm: Must be a number between 10 && 200, please reenter\n") +
          askJumpCount},
         sameForAll},
    };

    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    ASSERT_EQ(ui.lastNameValue->text(), QStringLiteral("[Adams"));
    for (const BoxCase& row : cases) {
        for (const TypedValue& value : kTypedValues) {
            const std::string name = std::string(row.name) + ", " + value.name;
            ASSERT_FALSE(value.text.isNull()) << name << ": a null text would be Cancel";
            fixture.dialogs.shown.clear();
            ui.newSearchButton->click();
            window.showRecordAt(kStart);
            const auto special = row.byValue.find(value.name);
            const Outcome& expected = special != row.byValue.end() ? special->second : row.usual;

            row.enter(window, fixture.dialogs, value.text);

            EXPECT_EQ(boxesShown(fixture.dialogs),
                      QString(expected.boxes).replace(QStringLiteral("%1"), value.text))
                << name;
            EXPECT_EQ(window.session().position(), expected.shown < 0 ? kStart : expected.shown) << name;
            EXPECT_EQ(&window.session().shownRecord(),
                      window.session().records().ref(static_cast<std::uint32_t>(window.session().position())))
                << name;
            EXPECT_EQ(ui.navigationBar->jumpCount(), 10) << name;
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << name;
        }
    }
}

} // namespace
} // namespace birth::testing
