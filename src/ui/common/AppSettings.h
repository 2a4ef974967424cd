#pragma once
// Where the program keeps what it remembers between runs (the recent folders, the
// find panel's size and place).

#include <QSettings>

namespace birth {

// Named here rather than by the application's names, so that every program of ours
// that opens books shares them.
inline QSettings appSettings()
{
    return QSettings(QStringLiteral("quorvel-birth-records"), QStringLiteral("birth-records"));
}

} // namespace birth
