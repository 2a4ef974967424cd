#pragma once
// Points the user's settings at a scratch folder for as long as it lives, so that a
// test or a measuring run never reads or writes the settings of whoever runs it.
// The program finds its settings file under XDG_CONFIG_HOME; Qt's own settings are
// pointed there as well.

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace birth::testing {

class ScratchSettings {
  public:
    ScratchSettings() : m_previous(qgetenv(kVariable)), m_hadPrevious(qEnvironmentVariableIsSet(kVariable))
    {
        qputenv(kVariable, QFile::encodeName(m_folder.path()));
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, m_folder.path());
    }
    ~ScratchSettings()
    {
        if (m_hadPrevious)
            qputenv(kVariable, m_previous);
        else
            qunsetenv(kVariable);
    }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

    // The folder that holds the settings file's folder.
    QString path() const { return m_folder.path(); }

  private:
    static constexpr const char* kVariable = "XDG_CONFIG_HOME";
    QTemporaryDir m_folder;
    QByteArray m_previous;
    bool m_hadPrevious;
};

} // namespace birth::testing
