#include "shared/files/UserSettings.h"

#include <QCoreApplication>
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

// Why the file at `path` may not hold the settings; nullopt when it may.
std::optional<QString> unusableBecause(const QString& path)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(toFileName(path), error);
    switch (status.type()) {
    case std::filesystem::file_type::not_found:
    case std::filesystem::file_type::regular:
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

void sayOnce(const QString& line)
{
    static QSet<QString> said;
    if (said.contains(line))
        return;
    said.insert(line);
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

} // namespace

std::unique_ptr<QSettings> userSettings()
{
    const QString path = settingsFilePath();
    if (const std::optional<QString> reason = unusableBecause(path)) {
        sayOnce(
            UserSettings::tr("birth-records: the settings file %1 %2; the program keeps its default settings "
                             "and saves none.\n")
                .arg(shownPath(path), *reason));
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

} // namespace birth
