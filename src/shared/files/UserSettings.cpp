#include "shared/files/UserSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "shared/files/FileNames.h"

namespace birth {

namespace {

// The translation context of these texts.
struct UserSettings {
    Q_DECLARE_TR_FUNCTIONS(UserSettings)
};

// Named here rather than by the application's names, so that every program of ours
// that opens books shares the one file.
QString settingsFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorvel-birth-records/birth-records.conf");
}

// The settings hold a few folder names and the places of the windows, some kB. A file
// far larger holds no settings of ours, and reading it would hold up every start.
constexpr std::uintmax_t kLargestSettingsFile = 1 << 20;

// Why the file at `path` may not hold the settings; nullopt when it may.
std::optional<QString> unusableBecause(const QString& path)
{
    std::error_code error;
    const std::string file = toFileName(path);
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    switch (status.type()) {
    case std::filesystem::file_type::not_found:
        return std::nullopt;
    case std::filesystem::file_type::regular:
        if (const std::uintmax_t size = std::filesystem::file_size(file, error);
            !error && size > kLargestSettingsFile)
            return UserSettings::tr("is %1, far more than settings take")
                .arg(QLocale().formattedDataSize(static_cast<qint64>(size), 0, QLocale::DataSizeSIFormat));
        return std::nullopt;
    case std::filesystem::file_type::symlink:
        return UserSettings::tr("is a symbolic link, not a regular file");
    case std::filesystem::file_type::directory:
        return UserSettings::tr("is a folder, not a regular file");
    case std::filesystem::file_type::fifo:
        return UserSettings::tr("is a named pipe, not a regular file");
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character:
        return UserSettings::tr("is a device, not a regular file");
    case std::filesystem::file_type::socket:
        return UserSettings::tr("is a socket, not a regular file");
    default:
        return UserSettings::tr("cannot be examined: %1").arg(QString::fromStdString(error.message()));
    }
}

QString& lastProblem()
{
    static QString problem;
    return problem;
}

// Says on standard error why the settings are not kept, once for each reason.
void tellProblem(const QString& problem)
{
    static QSet<QString> told;
    lastProblem() = problem;
    if (told.contains(problem))
        return;
    told.insert(problem);
    std::fputs((QStringLiteral("birth-records: ") + problem + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
}

} // namespace

std::unique_ptr<QSettings> userSettings()
{
    const QString path = settingsFilePath();
    if (const std::optional<QString> reason = unusableBecause(path)) {
        tellProblem(UserSettings::tr(
                        "the settings file %1 %2; the program keeps its default settings and saves none.")
                        .arg(shownPath(path), *reason));
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

bool saveUserSettings(QSettings& settings)
{
    settings.sync();
    if (settings.status() != QSettings::AccessError)
        return true;
    tellProblem(
        UserSettings::tr("the settings file %1 cannot be written; the settings of this run are not kept.")
            .arg(shownPath(settings.fileName())));
    return false;
}

QString userSettingsProblem()
{
    return lastProblem();
}

} // namespace birth
