// Books written in UTF-8 seen through the main window: each table row is a book
// written once in Windows-1252 and again in UTF-8 (with and without a byte-order
// mark, and as one book of each in one folder), and every way of looking at them
// must show the same: the records on every sort tab, the choice boxes, the letters,
// the field and date searches, the copy and the print name.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WindowFixture.h"
#include "core/records/Records.h"

namespace birth::testing {
namespace {

// Each UTF-16 unit becomes one byte by a cast, so ñ (U+00F1) becomes F1. That is right for ASCII
// and for U+00A0 to U+00FF. Windows-1252 gives 0x80 to 0x9F other characters, so a text with the
// euro sign (U+20AC) cannot go through here: the check fails, and the loop still appends a cut-off
// byte.
QByteArray inWindows1252(const QString& text)
{
    QByteArray bytes;
    for (const QChar c : text) {
        EXPECT_LE(c.unicode(), 0xFF) << "a Latin-1 text";
        bytes.append(static_cast<char>(c.unicode()));
    }
    return bytes;
}

// Keeps the order of the box, so comparing two results also compares how the entries were sorted.
QStringList entriesOf(const QComboBox* box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries.append(box->itemText(i));
    return entries;
}

QString shownRecord(const MainWindow& window)
{
    return window.clipboardText();
}

// Everything the window shows of the books, as text: every record on every tab in
// that tab's order, the choice boxes, the letters and where they lead, what each
// field search and the date search find.
QStringList everythingShown(MainWindow& window)
{
    const WindowControls& ui = controlsOf(window);
    QStringList shown;
    // Counting down leaves tab 0 current, so the letters and searches below start from the same
    // tab in each window compared.
    for (int tab = ui.sortTabs->count() - 1; tab >= 0; --tab) {
        ui.sortTabs->setCurrentIndex(tab);
        for (std::uint32_t i = 0; i < window.session().records().count(); ++i) {
            window.showRecordAt(static_cast<std::int32_t>(i));
            shown.append(QStringLiteral("tab %1 #%2: ").arg(tab).arg(i) + shownRecord(window));
        }
    }
    // Disabled letters add no line, so a letter enabled in one window and not in the other makes
    // the lists differ in length.
    for (QToolButton* letter : ui.letterButtons) {
        if (!letter->isEnabled())
            continue;
        letter->click();
        shown.append(QStringLiteral("letter ") + letter->text() + QStringLiteral(": ") + shownRecord(window));
    }
    const std::pair<QComboBox*, QPushButton*> searches[] = {{ui.fatherBox, ui.findFatherButton},
                                                            {ui.motherBox, ui.findMotherButton},
                                                            {ui.birthPlaceBox, ui.findBirthPlaceButton},
                                                            {ui.residenceBox, ui.findResidenceButton}};
    for (const auto& [box, find] : searches) {
        shown.append(box->objectName() + QStringLiteral(": ") + entriesOf(box).join(QLatin1Char('|')));
        for (int entry = 0; entry < box->count(); ++entry) {
            box->setCurrentIndex(entry);
            // Back to the first record before each search, or the position found could depend on
            // where the search before it ended.
            window.showRecordAt(0);
            find->click();
            shown.append(QStringLiteral("found ") + box->currentText() + QStringLiteral(": ") +
                         QString::number(window.session().position()));
        }
    }
    // Starts the date search afresh, so that the first press below does not carry on from an
    // earlier search.
    ui.newSearchButton->click();
    // One press more than there are records: the five records of the first case get six presses,
    // so what the button does after its last possible hit is compared too.
    for (int hit = 0; hit <= static_cast<int>(window.session().records().count()); ++hit) {
        ui.findDateButton->click();
        shown.append(QStringLiteral("date: ") + QString::number(window.session().position()));
    }
    shown.append(entriesOf(ui.pageBox).join(QLatin1Char('|')) + QStringLiteral(" / ") +
                 entriesOf(ui.yearBox).join(QLatin1Char('|')) + QStringLiteral(" / ") + window.windowTitle());
    return shown;
}

// Each book has its own encoder, which lets one row give the two books of a folder different
// encodings.
struct Variant {
    const char* name;
    std::function<QByteArray(const QString&)> book1;
    std::function<QByteArray(const QString&)> book2;
};

// The return type is spelled out because, with Qt's string builder switched on, adding a literal
// to toUtf8() gives an expression that refers to the temporary; naming QByteArray makes the bytes
// before that temporary goes.
const Variant kUtf8Variants[] = {
    {"UTF-8", [](const QString& text) -> QByteArray { return text.toUtf8(); },
     [](const QString& text) -> QByteArray { return text.toUtf8(); }},
    {"UTF-8 with byte-order mark",
     [](const QString& text) -> QByteArray { return "\xEF\xBB\xBF" + text.toUtf8(); },
     [](const QString& text) -> QByteArray { return "\xEF\xBB\xBF" + text.toUtf8(); }},
    {"Windows-1252 book 1 beside a UTF-8 book 2", inWindows1252,
     [](const QString& text) -> QByteArray { return text.toUtf8(); }},
};

// The last name of 40 characters ends in an accent, the 41st character is cut; the
// father's suffix is followed by an accent that the suffix takes along.
const QString kAtCapacity = QString(39, QLatin1Char('L')) + QChar(0xE9);

// The books are kept as text, not bytes, so that one text can be encoded in several ways.
// Characters must stay at or below U+00FF for inWindows1252.
struct BookCase {
    const char* name;
    QString book1;
    QString book2;
};

// The first case sets Nuñez beside Nunez, so an accent that sorts differently in one encoding
// shows. In the second, 39 letters and é are 40 characters but 41 bytes in UTF-8, so a width
// counted in bytes would split the é. A test below takes the second case by its index, so a new
// case belongs at the end.
const BookCase kBooks[] = {
    {"accented names",
     QStringLiteral(
         "001,1,Nu\u00F1ez,Zo\u00EB,F,W,\"Jos\u00E9 Nu\u00F1ez\",\"Ren\u00E9e (Lef\u00E8vre) Nu\u00F1ez\","
         "\"M\u00FChlbach\",Farmer,March,7,1896,\"M\u00FChlbach\",\"\",\"n\u00E9e Lef\u00E8vre\"\r\n"
         "001,2,\u00C9mile,Bj\u00F6rn,M,W,\"Ren\u00E9 \u00C9mile\",\"Agn\u00E8s \u00C9mile\",Harbor,Miller,"
         "Apr,2,1890,Harbor,\"\",\"\"\r\n"
         "002,1,Nunez,Zoe,F,W,\"Jose Nunez\",\"Renee Nunez\",Harbor,Farmer,May,1,1891,Harbor,\"\",\"\"\r\n"),
     QStringLiteral("003,1,Schr\u00F6der,K\u00E4the,F,W,\"Jos\u00E9 Nu\u00F1ez\",Unknown,\"M\u00FChlbach\","
                    "Baker,June,3,1899,\"M\u00FChlbach\",\"\",\"\"\r\n"
                    "003,2,[\u00C5berg,Ola,M,W,\"Ola \u00C5berg Jr.\",\"Ida \u00C5berg\",\u00C5s,Smith,"
                    "Unknown,Unknown,Unknown,\u00C5s,\"\",\"\"\r\n")},
    {"a character of several bytes at a field's width",
     QStringLiteral("001,1,") + kAtCapacity +
         QStringLiteral("x,Ann,F,W,\"Jos\u00E9 Smith Jr\u00E9\",\"Mary Smith\","
                        "Harbor,Farmer,March,7,1896,Harbor,\"\",\"\"\r\n"
                        "001,2,") +
         kAtCapacity +
         QStringLiteral(",Bob,M,W,\"Jos\u00E9 Smith Jr\u00E9\",\"Mary Smith\",Harbor,Farmer,March,7,1897,"
                        "Harbor,\"\",\"\"\r\n"),
     QStringLiteral("002,1,\u00C9mile,\u00C9va,F,W,---,---,\"") + QString(50, QChar(0xE8)) +
         QStringLiteral("\",Farmer,March,7,1898,Harbor,\"\",\"\"\r\n")},
};

TEST(EncodingWindow, BooksInUtf8ShowSortAndSearchAsInWindows1252)
{
    for (const BookCase& book : kBooks) {
        SCOPED_TRACE(book.name);
        QStringList expected;
        {
            // The Windows-1252 window is only the yardstick: this test shows that the encodings
            // agree, not that the text is right. The inner braces close this window before the
            // UTF-8 ones open.
            WindowFixture windows(inWindows1252(book.book1), inWindows1252(book.book2));
            ASSERT_TRUE(windows.started());
            expected = everythingShown(windows.window());
        }
        for (const Variant& variant : kUtf8Variants) {
            SCOPED_TRACE(variant.name);
            WindowFixture utf8(variant.book1(book.book1), variant.book2(book.book2));
            ASSERT_TRUE(utf8.started());
            EXPECT_TRUE(utf8.dialogs.shown.empty());
            EXPECT_EQ(everythingShown(utf8.window()), expected);
        }
    }
}

TEST(EncodingWindow, AMultibyteCharacterAtAFieldsWidthShowsWhole)
{
    WindowFixture fixture(QString(kBooks[1].book1).toUtf8(), QString(kBooks[1].book2).toUtf8());
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    ui.sortTabs->setCurrentWidget(ui.bookPageTab);
    window.showRecordAt(0);
    EXPECT_EQ(ui.lastNameValue->text(), kAtCapacity + QLatin1Char('x')) << "whole past its width";
    EXPECT_EQ(ui.fatherValue->text(), QStringLiteral("Smith, Jos\u00E9, Jr\u00E9"));
    window.showRecordAt(2);
    EXPECT_EQ(ui.residenceValue->text(), QString(50, QChar(0xE8)));
    EXPECT_EQ(window.session().records().at(2).residence().size(), 100u)
        << "fifty characters of two bytes each";
}

TEST(EncodingWindow, CharactersBeyondWindows1252ShowAndAreFound)
{
    // Ł, ř and ź have no byte in Windows-1252, so there is no second window to compare with and
    // the expected texts are written out.
    const QString book = QStringLiteral(
        "001,1,\u0141ukasiewicz,Jan,M,W,\"Piotr \u0141ukasiewicz\",\"Zofia "
        "Dvo\u0159\u00E1k\",\u0141\u00F3d\u017A,"
        "Weaver,May,5,1890,\u0141\u00F3d\u017A,\"\",\"\u20AC 5 paid\"\r\n"
        "001,2,Adams,Ann,F,W,\"John Adams\",\"Mary Adams\",Harbor,Farmer,June,6,1891,Harbor,\"\",\"\"\r\n");
    WindowFixture fixture(book.toUtf8(), std::nullopt);
    MainWindow& window = fixture.window();
    const WindowControls& ui = controlsOf(window);
    ASSERT_EQ(ui.lastNameValue->text(), QStringLiteral("Adams")) << "A before L with stroke";
    EXPECT_FALSE(ui.letterButtons['L' - 'A']->isEnabled())
        << "a letter beyond ASCII has no button, as in Windows-1252";
    window.showRecordAt(1);
    EXPECT_EQ(ui.lastNameValue->text(), QStringLiteral("\u0141ukasiewicz"));
    EXPECT_EQ(ui.motherValue->text(), QStringLiteral("Dvo\u0159\u00E1k, Zofia"));
    EXPECT_EQ(ui.notesValue->text(), QStringLiteral("\u20AC 5 paid"));
    // Reads the system clipboard instead of clipboardText(), so the Copy action itself is tested.
    ui.copyAction->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(
        QStringLiteral("Place of Birth:  \u0141\u00F3d\u017A")));

    // Leaves the record being looked for; without this, position 1 could simply be left over from
    // the checks above.
    window.showRecordAt(0);
    ui.birthPlaceBox->setCurrentIndex(ui.birthPlaceBox->findText(QStringLiteral("\u0141\u00F3d\u017A")));
    ui.findBirthPlaceButton->click();
    EXPECT_EQ(window.session().position(), 1);
    window.showRecordAt(0);
    // setEditText fills in the text without choosing an entry, as typing does. The name is given
    // last name first, the way the box lists it, though the book has "Piotr Łukasiewicz".
    ui.fatherBox->setEditText(QStringLiteral("\u0141ukasiewicz, Piotr"));
    ui.findFatherButton->click();
    EXPECT_EQ(window.session().position(), 1) << "a typed name is found";
}

} // namespace
} // namespace birth::testing
