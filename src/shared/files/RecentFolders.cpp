#include "shared/files/RecentFolders.h"

#include <QVariantList>

#include "shared/files/FileNames.h"
#include "shared/files/UserSettings.h"

namespace birth {

namespace {

const QString kKey = QStringLiteral("recentFolders");

// A folder whose name is text is kept as text, readable in the file; one whose name
// holds bytes that are no UTF-8 is kept as those bytes, which text there would lose.
QVariant stored(const QString& folder)
{
    if (folder.isValidUtf16())
        return folder;
    return QByteArray::fromStdString(toFileName(folder));
}

QString restored(const QVariant& folder)
{
    if (folder.typeId() == QMetaType::QByteArray)
        return fromFileName(folder.toByteArray().toStdString());
    return folder.toString();
}

// Qt keeps a list of one text as that text alone.
QVariantList entries(const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        return {value};
    return value.toList();
}

bool store(const QStringList& folders)
{
    const std::unique_ptr<QSettings> settings = userSettings();
    if (!settings)
        return false;
    QVariantList values;
    for (const QString& folder : folders.mid(0, RecentFolders::kMaximum))
        values.append(stored(folder));
    settings->setValue(kKey, values);
    return saveUserSettings(*settings);
}

} // namespace

QStringList RecentFolders::folders() const
{
    const std::unique_ptr<QSettings> settings = userSettings();
    if (!settings)
        return {};
    QStringList folders;
    for (const QVariant& folder : entries(settings->value(kKey)).mid(0, kMaximum))
        folders.append(restored(folder));
    return folders;
}

bool RecentFolders::add(const QString& folder)
{
    QStringList list = folders();
    list.removeAll(folder);
    list.prepend(folder);
    return store(list);
}

bool RecentFolders::remove(const QString& folder)
{
    QStringList list = folders();
    list.removeAll(folder);
    return store(list);
}

} // namespace birth
