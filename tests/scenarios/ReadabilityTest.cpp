// The window as users with a dark theme, other fonts or a screen reader meet it:
// every text stands out from what it is drawn on, every named font comes out as
// a plain face, and a screen reader hears each field with its value.

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>

#include "WindowFixture.h"
#include "ui/about/AboutDialog.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/QtDialogs.h"

namespace birth::testing {
namespace {

// Gives the relative luminance WCAG defines, from 0 for black to 1 for white; contrast() builds
// its ratio on it.
double luminance(const QColor& color)
{
    // Undoes the sRGB gamma of one channel in the range 0 to 1, since the weights below hold for
    // linear light only. A channel of 0.5 becomes about 0.214.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white comes out as 1. Green counts most and blue least, as the
    // eye sees them.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The ratio does not depend on the order of the two colours, as the lighter one goes on top. It
// runs from 1 for equal colours to 1.05 / 0.05 = 21 for black on white.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour that fills most of `area` of `image`: what the text there is drawn on.
QColor backgroundIn(const QImage& image, const QRect& area)
{
    // Keyed by the exact pixel value. The blended pixels at the letters' edges spread over many
    // keys, so the plain background gets the highest count.
    std::map<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <=.
    // Pixels beyond the image are skipped, as a widget may reach past the window's edge.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.rect().contains(x, y))
                ++counts[image.pixel(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // With no pixel inside the image the colour is invalid. Its channels are zero, so contrast()
    // measures it as black.
    return most == counts.end() ? QColor() : QColor(most->first);
}

// Each shown text of `window` below its contrast: "name 2.9" lines, empty when all read.
QStringList poorContrasts(QWidget& window)
{
    // The window is drawn once, and both loops below sample this one picture. It must show the
    // state to be judged before the call.
    const QImage image = window.grab().toImage();
    // Widget positions are in logical pixels, the image in device pixels. At a ratio of 2, a label
    // at (10, 20) of size 50 x 12 is sampled at (20, 40) with 100 x 24.
    const qreal ratio = image.devicePixelRatio();
    QStringList poor;
    // The text colour comes from the palette and only the background from the picture, so the
    // smoothing of letters does not blur the measured value.
    const auto check = [&](const QWidget* widget, const QColor& text, const QRect& area) {
        const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
        const double value = contrast(text, backgroundIn(image, pixels));
        // 4.5 is the least contrast WCAG level AA asks of text in normal size.
        if (value < 4.5)
            poor.append(widget->objectName() + QLatin1Char(' ') + QString::number(value, 'f', 1));
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Labels on the pages of unchosen tabs are hidden and skipped here, which is why the
        // caller goes through the tabs one by one.
        if (label->text().isEmpty() || !label->isVisibleTo(&window))
            continue;
        const QRect area(label->mapTo(&window, QPoint(0, 0)), label->size());
        // A label may draw its text in a role other than WindowText, so the role is asked of the
        // label.
        check(label, label->palette().color(label->foregroundRole()), area);
    }
    for (const QPlainTextEdit* text : window.findChildren<QPlainTextEdit*>()) {
        // The text is drawn on the viewport. Measuring that leaves the frame and the scroll bars
        // out of the count.
        const QWidget* page = text->viewport();
        check(text, text->palette().color(QPalette::Text),
              QRect(page->mapTo(&window, QPoint(0, 0)), page->size()));
    }
    return poor;
}

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(238, 238, 238));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    dark.setColor(QPalette::Text, QColor(238, 238, 238));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    dark.setColor(QPalette::ToolTipBase, QColor(30, 30, 30));
    dark.setColor(QPalette::ToolTipText, QColor(238, 238, 238));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

TEST(Readability, EveryTextStandsOutFromItsBackgroundInALightAndADarkTheme)
{
    // The palette belongs to the whole application, so it is kept here and put back at the end for
    // the tests that follow in the same process.
    const QPalette original = QApplication::palette();
    const std::pair<const char*, QPalette> themes[] = {{"light", original}, {"dark", darkPalette()}};
    for (const auto& [theme, palette] : themes) {
        SCOPED_TRACE(theme);
        // Set before the window is built, so that colours it picks while it is being built come
        // from this theme too.
        QApplication::setPalette(palette);
        {
            // The inner block ends the window's life before the next theme is set.
            WindowFixture fixture;
            MainWindow& window = fixture.window();
            const WindowControls& ui = fixture.controls();
            window.showRecordAt(1); // Brown: sex, colour, occupation and notes filled in
            for (int tab = 0; tab < ui.sortTabs->count(); ++tab) {
                ui.sortTabs->setCurrentIndex(tab); // each tab colours its own field blue
                // Lets pending layout and paint events run, so that the grabbed picture shows the
                // newly chosen tab.
                QApplication::processEvents();
                // Comparing with an empty list, not just asking for emptiness, prints the names
                // and ratios of the failing widgets.
                EXPECT_EQ(poorContrasts(window), QStringList()) << "tab " << tab;
            }
            // Declared after the fixture and therefore destroyed before it. The window is its
            // parent and would otherwise delete an object that lives on the stack.
            AboutDialog about(&window);
            about.show();
            QApplication::processEvents();
            EXPECT_EQ(poorContrasts(about), QStringList()) << "About box";
        }
    }
    QApplication::setPalette(original);
}

TEST(Readability, EveryNamedFontComesOutAsItselfOrOneOfItsPlainFallbacks)
{
    // Must come before the QFontInfo queries below, which tell the family really matched under the
    // substitutions in force.
    installFontFallbacks();
    for (const QFont& font : {windowFont(), smallFont(), valueFont(), letterFont(), narrowFont()}) {
        const QString used = QFontInfo(font).family();
        // font.family() is the family asked for, used the one that came out. They may differ only
        // by a listed fallback.
        const QStringList allowed = QStringList{font.family()} + fontFallbacks(font.family());
        // A font without fallbacks fails even where the machine happens to have that font
        // installed.
        EXPECT_GT(fontFallbacks(font.family()).size(), 0) << font.family().toStdString();
        EXPECT_TRUE(allowed.contains(used))
            << font.family().toStdString() << " came out as " << used.toStdString();
    }
}

// An object without an accessible interface gives an empty name, which then fails the comparison
// instead of crashing.
QString accessibleName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

TEST(Readability, AScreenReaderHearsEachFieldWithItsValueAndEachBoxByItsPurpose)
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    const WindowControls& ui = fixture.controls();
    EXPECT_EQ(accessibleName(ui.lastNameValue), QStringLiteral("Last Name: [Adams"));
    // The accessible name holds the value as well, so it has to change with the record shown. This
    // record has no birth date, which is read out as "n/a".
    window.showRecordAt(1);
    EXPECT_EQ(accessibleName(ui.lastNameValue), QStringLiteral("Last Name: Brown"));
    EXPECT_EQ(accessibleName(ui.birthDateValue), QStringLiteral("Date of Birth: n/a"));
    EXPECT_EQ(accessibleName(ui.occupationValue), QStringLiteral("Father's Occupation: Miller"));

    const std::pair<QComboBox*, const char*> boxes[] = {
        {ui.monthBox, "Month"},         {ui.dayBox, "Day"},
        {ui.yearBox, "Year"},           {ui.bookBox, "Book"},
        {ui.pageBox, "Page"},           {ui.fatherBox, "Father"},
        {ui.motherBox, "Mother"},       {ui.birthPlaceBox, "Birth place"},
        {ui.residenceBox, "Residence"},
    };
    for (const auto& [box, name] : boxes) {
        // The text field is what takes the focus and what a screen reader announces.
        EXPECT_EQ(accessibleName(box->lineEdit()), QLatin1String(name)) << box->objectName().toStdString();
    }

    // The shortcuts come from the "&" in the menu titles. The order is compared too, and a title
    // without a mnemonic would add an empty text to the list.
    QStringList mnemonics;
    for (const QAction* action : window.menuBar()->actions())
        mnemonics.append(QKeySequence::mnemonic(action->text()).toString());
    EXPECT_EQ(mnemonics, (QStringList{QStringLiteral("Alt+F"), QStringLiteral("Alt+E"),
                                      QStringLiteral("Alt+V"), QStringLiteral("Alt+A")}));
}

TEST(Readability, TheJumpCountBoxShowsItsAmpersandAndItsWholeTitle)
{
    QWidget parent;
    parent.show();
    QtDialogs dialogs;
    // The results are copied into locals while the dialog is open, and checked after inputText()
    // has returned.
    QString labelText;
    bool labelIsBuddy = false;
    int width = 0;
    int titleWidth = 0;
    // Queued before inputText(), which does not return until the dialog is closed. The timer fires
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const QLabel* label = dialog->findChild<QLabel*>();
        labelText = label->text();
        labelIsBuddy = label->buddy() != nullptr;
        width = dialog->width();
        // The title is measured in bold, which needs more room than the dialog's plain font.
        QFont bold = dialog->font();
        bold.setBold(true);
        titleWidth = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle());
        // Ends the dialog's event loop, without which inputText() would wait for a user.
        dialog->reject();
    });
    dialogs.inputText(&parent, QStringLiteral("Current Jump Count is 10"),
                      QStringLiteral("Must be a number between 10 && 200"), QStringLiteral("10"));
    // A buddy label shows "&&" as one "&" and takes a single "&" for a mnemonic.
    EXPECT_TRUE(labelIsBuddy);
    EXPECT_EQ(labelText, QStringLiteral("Must be a number between 10 && 200"));
    // A title 180 pixels wide needs a dialog of at least 280, which leaves room for what else the
    // title bar holds.
    EXPECT_GE(width, titleWidth + 100);
}

} // namespace
} // namespace birth::testing
