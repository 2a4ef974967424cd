// A window started in each language shows it whole: no English word outside the
// record's data, the months and numbers of the same language, and no two mnemonics one
// Alt key reaches on one letter; a locale the program has no translation for gets the
// whole window in English.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "shared/language/InterfaceLanguage.h"

namespace birth::testing {
namespace {

// The words of a .ts file's English texts, or of its translations, in lower case.
QSet<QString> wordsOf(const QString& language, bool translations)
{
    const QString suffix = language.isEmpty() ? QString() : QLatin1Char('_') + language;
    QFile file(qEnvironmentVariable("BIRTH_RECORDS_SOURCE_DIR") +
               QStringLiteral("/translations/birth-records") + suffix + QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
    QSet<QString> words;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        const auto name = xml.name();
        const bool wanted = translations
                                ? name == QLatin1String("translation") || name == QLatin1String("numerusform")
                                : name == QLatin1String("source");
        if (!xml.isStartElement() || !wanted)
            continue;
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        for (const QRegularExpressionMatch& match : word.globalMatch(text))
            words.insert(match.captured().toLower());
    }
    return words;
}

// Words no language changes: names, the formats' own names, the books' word for a
// date or parent not known (their data, in the search boxes' entries), and "links",
// German and Dutch for "left" in Qt's scroll buttons.
const QSet<QString> kWordsEverywhere = {QStringLiteral("quorvel"),   QStringLiteral("county"),
                                        QStringLiteral("elvandria"), QStringLiteral("velmoras"),
                                        QStringLiteral("gedcom"),    QStringLiteral("csv"),
                                        QStringLiteral("unknown"),   QStringLiteral("links")};

// Every text the window shows a user before a record's own values: captions, buttons,
// tooltips, tabs, menus, boxes' entries and list headings.
QStringList shownTexts(const QWidget& window)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->objectName().endsWith(QLatin1String("Value")))
            continue; // the record's data
        texts << widget->toolTip() << widget->accessibleName();
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget))
            texts << edit->placeholderText();
        if (const auto* box = qobject_cast<const QGroupBox*>(widget))
            texts << box->title();
        if (const auto* dock = qobject_cast<const QDockWidget*>(widget))
            texts << dock->windowTitle();
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            texts << menu->title();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i) << tabs->tabToolTip(i);
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                texts << view->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    for (const QAction* action : window.findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    return texts;
}

// The letter a mnemonic marks in `text`, lower case; none for a text without one.
QChar mnemonicOf(const QString& text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&([^&\\s])"));
    const QRegularExpressionMatch match = mnemonic.match(QString(text).remove(QStringLiteral("&&")));
    return match.hasMatch() ? match.captured(1).at(0).toLower() : QChar();
}

// The texts whose mnemonics share a letter where one Alt key reaches them all: the
// menu bar's menus with the window's own buttons, and each menu's entries.
QStringList clashingMnemonics(const QMainWindow& window)
{
    QList<QStringList> scopes;
    QStringList windowScope;
    for (const QAction* menu : window.menuBar()->actions())
        windowScope << menu->text();
    for (const QAbstractButton* button : window.centralWidget()->findChildren<QAbstractButton*>())
        windowScope << button->text();
    scopes << windowScope;
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->text();
        scopes << entries;
    }
    QStringList clashes;
    for (const QStringList& scope : scopes) {
        QMap<QChar, QString> taken;
        for (const QString& text : scope) {
            const QChar letter = mnemonicOf(text);
            if (letter.isNull())
                continue;
            if (taken.contains(letter))
                clashes << taken[letter] + QStringLiteral(" / ") + text;
            taken[letter] = text;
        }
    }
    return clashes;
}

// Leaves the tests after it in English, as they expect.
struct EnglishAfterwards {
    ~EnglishAfterwards()
    {
        installInterfaceLanguage(*QCoreApplication::instance(),
                                 QLocale(QLocale::English, QLocale::UnitedStates));
    }
};

struct LanguageRow {
    const char* row;
    const char* locale;
    const char* translation; // empty for English
    QStringList monthBoxStart;
    QString thousands; // 1348 as the window writes it
};

TEST(InterfaceLanguage, AWindowSpeaksOneLanguageWithItsMonthsAndNumbers)
{
    const EnglishAfterwards english;
    const QSet<QString> englishWords = wordsOf(QString(), false);
    const LanguageRow rows[] = {
        {"German",
         "de_DE",
         "de",
         {QStringLiteral("Alle"), QStringLiteral("Januar")},
         QStringLiteral("1.348")},
        {"Austrian German keeps its months",
         "de_AT",
         "de",
         {QStringLiteral("Alle"), QStringLiteral("Jänner")},
         QStringLiteral("1\u00a0348")},
        {"French",
         "fr_FR",
         "fr",
         {QStringLiteral("Tous"), QStringLiteral("janvier")},
         QStringLiteral("1\u202f348")},
        {"Dutch",
         "nl_NL",
         "nl",
         {QStringLiteral("Alle"), QStringLiteral("januari")},
         QStringLiteral("1.348")},
        {"Swedish, untranslated, is English",
         "sv_SE",
         "",
         {QStringLiteral("Any"), QStringLiteral("January")},
         QStringLiteral("1,348")},
        {"British English stays itself",
         "en_GB",
         "",
         {QStringLiteral("Any"), QStringLiteral("January")},
         QStringLiteral("1,348")},
    };
    for (const LanguageRow& row : rows) {
        SCOPED_TRACE(row.row);
        installInterfaceLanguage(*QCoreApplication::instance(), QLocale(QLatin1String(row.locale)));
        WindowFixture fixture;
        ASSERT_TRUE(fixture.started());
        const QComboBox& months = *fixture.controls().monthBox;
        ASSERT_GE(months.count(), 2);
        EXPECT_EQ(months.itemText(0), row.monthBoxStart[0]);
        EXPECT_EQ(months.itemText(1), row.monthBoxStart[1]);
        EXPECT_EQ(QLocale().toString(1348), row.thousands);
        EXPECT_EQ(clashingMnemonics(fixture.window()), QStringList());
        if (*row.translation == '\0')
            continue;

        const QSet<QString> ownWords = wordsOf(QLatin1String(row.translation), true);
        static const QRegularExpression word(QStringLiteral("\\p{L}{3,}"));
        QStringList english;
        for (const QString& text : shownTexts(fixture.window())) {
            for (const QRegularExpressionMatch& match : word.globalMatch(QString(text).remove(u'&'))) {
                const QString found = match.captured().toLower();
                if (englishWords.contains(found) && !ownWords.contains(found) &&
                    !kWordsEverywhere.contains(found))
                    english << text;
            }
        }
        EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace
} // namespace birth::testing
