#include "ui/RecentFolders.h"

#include "ui/common/AppSettings.h"

namespace birth {

namespace {

const QString kKey = QStringLiteral("recentFolders");

} // namespace

QStringList RecentFolders::folders() const
{
    return appSettings().value(kKey).toStringList().mid(0, kMaximum);
}

void RecentFolders::add(const QString& folder)
{
    QStringList list = folders();
    list.removeAll(folder);
    list.prepend(folder);
    appSettings().setValue(kKey, list.mid(0, kMaximum));
}

void RecentFolders::remove(const QString& folder)
{
    QStringList list = folders();
    list.removeAll(folder);
    appSettings().setValue(kKey, list);
}

} // namespace birth
