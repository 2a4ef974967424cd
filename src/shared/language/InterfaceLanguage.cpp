#include "shared/language/InterfaceLanguage.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace birth {
namespace {

// The program's translations are built into it (the top CMakeLists.txt).
QString translationFile(const QLocale& locale)
{
    return QStringLiteral(":/i18n/birth-records_%1.qm").arg(QLocale::languageToCode(locale.language()));
}

bool isTranslated(const QLocale& locale)
{
    return QFile::exists(translationFile(locale));
}

// Marks the translators installed here, so that a second choice replaces the first.
const QString kTranslatorName = QStringLiteral("birth-records-language");

void installTranslator(QCoreApplication& application, const QString& file, const QString& folder = {})
{
    auto* translator = new QTranslator(&application);
    translator->setObjectName(kTranslatorName);
    if (translator->load(file, folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QLocale interfaceLocale(const QLocale& userLocale)
{
    for (const QString& name : userLocale.uiLanguages()) {
        const QLocale language(name);
        // The C locale is the English of programs that set none.
        const bool spoken = language.language() == QLocale::English || language.language() == QLocale::C ||
                            isTranslated(language);
        if (!spoken)
            continue;
        // The user's own country keeps its months and separators (de_AT, en_GB...).
        return language.language() == userLocale.language() ? userLocale : language;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QLocale installInterfaceLanguage(QCoreApplication& application, const QLocale& userLocale)
{
    const QLocale locale = interfaceLocale(userLocale);
    qDeleteAll(application.findChildren<QTranslator*>(kTranslatorName, Qt::FindDirectChildrenOnly));
    QLocale::setDefault(locale);
    if (locale.language() != QLocale::English) {
        installTranslator(application, QStringLiteral("qtbase_") + QLocale::languageToCode(locale.language()),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        installTranslator(application, translationFile(locale));
    }
    return locale;
}

} // namespace birth
