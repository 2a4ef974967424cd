#include "shared/files/RegisterDetails.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "shared/files/FileNames.h"
#include "shared/files/UserSettings.h"
#include "shared/text/DisplayText.h"

namespace birth {

namespace {

const QString kTitle = QStringLiteral("title");
const QString kRepository = QStringLiteral("repository");
const QString kPlace = QStringLiteral("place");

// "registers/%2Fsrv%2Fbooks": the folder's canonical path, its bytes percent-encoded,
// so that a "/" makes no group of the settings and a name that is no UTF-8 keeps its bytes.
QString groupOf(const QString& folder)
{
    const std::string path = toFileName(folder);
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    const std::string key = error ? path : canonical.string();
    return QStringLiteral("registers/") +
           QString::fromLatin1(QByteArray::fromStdString(key).toPercentEncoding());
}

} // namespace

QString registerTitleOf(const RegisterDetails& details)
{
    return details.title.isEmpty() ? registerTitle() : details.title;
}

QString exportBaseName(const RegisterDetails& details, const QString& fallback)
{
    QString name = details.title;
    // What a file name may not hold here or on the systems a copy may go to.
    for (const QChar c : {u'/', u'\\', u':', u'*', u'?', u'"', u'<', u'>', u'|'})
        name.replace(c, QLatin1Char('-'));
    name = name.trimmed();
    return name.isEmpty() || name.startsWith(QLatin1Char('.')) ? fallback : name;
}

RegisterDetails keptRegisterDetails(const QString& folder)
{
    const std::unique_ptr<QSettings> settings = userSettings();
    if (!settings)
        return {};
    settings->beginGroup(groupOf(folder));
    return {settings->value(kTitle).toString(), settings->value(kRepository).toString(),
            settings->value(kPlace).toString()};
}

bool keepRegisterDetails(const QString& folder, const RegisterDetails& details)
{
    const std::unique_ptr<QSettings> settings = userSettings();
    if (!settings)
        return false;
    const QString group = groupOf(folder);
    settings->remove(group);
    if (details != RegisterDetails{}) {
        settings->beginGroup(group);
        settings->setValue(kTitle, details.title);
        settings->setValue(kRepository, details.repository);
        settings->setValue(kPlace, details.place);
        settings->endGroup();
    }
    return saveUserSettings(*settings);
}

} // namespace birth
