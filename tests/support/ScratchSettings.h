#pragma once
// Points the user's settings at a scratch folder for as long as it lives, so that a
// test or a measuring run never reads or writes the settings of whoever runs it.

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace birth::testing {

class ScratchSettings {
  public:
    ScratchSettings()
    {
        QStandardPaths::setTestModeEnabled(true);
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_folder.path());
    }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

  private:
    QTemporaryDir m_folder;
};

} // namespace birth::testing
