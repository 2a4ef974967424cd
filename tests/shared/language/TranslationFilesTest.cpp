// The translations in translations/: each holds every text the sources give tr() today,
// finished, with the placeholders and the mnemonic of its English text.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace birth {
namespace {

struct Message {
    QString source;
    QStringList translations; // one, or a form for each number
    QString type;             // "unfinished", "vanished", "obsolete" or empty
};
// By context and source text, and the comment that tells two alike apart.
using Messages = std::map<QString, Message>;

Messages readTs(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    Messages messages;
    QString context;
    Message message;
    QString comment;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            message = {}, comment.clear();
        else if (name == QLatin1String("source"))
            message.source = xml.readElementText();
        else if (name == QLatin1String("comment"))
            comment = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural's forms are child elements; a plain text is the element's own.
            QString text;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isEndElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations.append(std::exchange(text, {}));
            }
            if (message.translations.isEmpty())
                message.translations.append(text);
            messages[context + u'|' + message.source + u'|' + comment] = message;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString sourceDir()
{
    return qEnvironmentVariable("BIRTH_RECORDS_SOURCE_DIR");
}

// What lupdate finds in the sources now, in a file of its own.
Messages currentSourceTexts()
{
    const QTemporaryDir scratch;
    const QString ts = scratch.filePath(QStringLiteral("sources.ts"));
    const QString src = sourceDir() + QStringLiteral("/src");
    QProcess lupdate;
    lupdate.start(QStringLiteral(BIRTH_RECORDS_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("h,cpp"), QStringLiteral("-I"), src,
                   src + QStringLiteral("/shared"), src + QStringLiteral("/ui"), src + QStringLiteral("/app"),
                   QStringLiteral("-ts"), ts});
    EXPECT_TRUE(lupdate.waitForFinished(120000));
    EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    return readTs(ts);
}

// %1…%99 and %n, each as often as it stands.
std::multiset<QString> placeholders(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("%(?:[1-9][0-9]?|n)"));
    std::multiset<QString> found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// The letters a mnemonic marks: "&&" is an ampersand shown, "& " one of a tooltip.
int mnemonics(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&[^&\\s]"));
    return static_cast<int>(text.remove(QStringLiteral("&&")).count(mnemonic));
}

TEST(TranslationFiles, EachLanguageTranslatesEveryTextOfTheSourcesWhole)
{
    const Messages sources = currentSourceTexts();
    ASSERT_GT(sources.size(), 300u);
    for (const char* language : {"de", "fr", "nl"}) {
        SCOPED_TRACE(language);
        const Messages translated = readTs(
            sourceDir() + QStringLiteral("/translations/birth-records_%1.ts").arg(QLatin1String(language)));
        for (const auto& [key, source] : sources) {
            const auto found = translated.find(key);
            ASSERT_NE(found, translated.end())
                << "not in the file (update_translations): " << key.toStdString();
            const Message& message = found->second;
            EXPECT_TRUE(message.type.isEmpty()) << message.type.toStdString() << ": " << key.toStdString();
            for (const QString& text : message.translations) {
                EXPECT_FALSE(text.isEmpty()) << key.toStdString();
                EXPECT_EQ(placeholders(text), placeholders(source.source)) << key.toStdString();
                EXPECT_EQ(mnemonics(text), mnemonics(source.source)) << key.toStdString();
                EXPECT_EQ(text.count(QStringLiteral("&&")), source.source.count(QStringLiteral("&&")))
                    << key.toStdString();
            }
        }
    }
}

} // namespace
} // namespace birth
