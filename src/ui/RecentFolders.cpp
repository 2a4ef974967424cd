#include "ui/RecentFolders.h"

#include <QSettings>

namespace birth {

namespace {

const QString kKey = QStringLiteral("recentFolders");

// Named here rather than by the application's names, so that every program of
// ours that opens books shares the one list.
QSettings settings()
{
    return QSettings(QStringLiteral("quorvel-birth-records"), QStringLiteral("birth-records"));
}

} // namespace

QStringList RecentFolders::folders() const
{
    return settings().value(kKey).toStringList().mid(0, kMaximum);
}

void RecentFolders::add(const QString& folder)
{
    QStringList list = folders();
    list.removeAll(folder);
    list.prepend(folder);
    settings().setValue(kKey, list.mid(0, kMaximum));
}

void RecentFolders::remove(const QString& folder)
{
    QStringList list = folders();
    list.removeAll(folder);
    settings().setValue(kKey, list);
}

} // namespace birth
