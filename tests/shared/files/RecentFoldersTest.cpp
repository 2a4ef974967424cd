// The recent folders as the settings file keeps them from one run to the next.

#include "shared/files/RecentFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "ScratchSettings.h"
#include "shared/files/FileNames.h"

namespace birth::testing {
namespace {

QString settingsFile(const ScratchSettings& scratch)
{
    return scratch.path() + QStringLiteral("/quorvel-birth-records/birth-records.conf");
}

// The file as a later run finds it: copied where no settings were read yet, so that
// what comes back was read from the file itself.
QStringList foldersOfALaterRun(const ScratchSettings& earlier)
{
    const ScratchSettings later;
    QDir(later.path()).mkpath(QStringLiteral("quorvel-birth-records"));
    EXPECT_TRUE(QFile::copy(settingsFile(earlier), settingsFile(later)));
    return RecentFolders().folders();
}

TEST(RecentFolders, EveryFolderNameComesBackExactlyInALaterRun)
{
    const ScratchSettings scratch;
    const QString plain = QStringLiteral("/srv/Caf\u00E9 books");
    const QString odd = fromFileName("/srv/caf\xE9");
    RecentFolders().add(plain);
    RecentFolders().add(odd);

    EXPECT_EQ(foldersOfALaterRun(scratch), (QStringList{odd, plain}));
    QFile file(settingsFile(scratch));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(plain)) << "a name that is text stays readable";
}

TEST(RecentFolders, ListsKeptByEarlierVersionsAreRead)
{
    struct Row {
        const char* name;
        QByteArray line;
        QStringList folders;
    };
    const Row rows[] = {
        {"two folders", "recentFolders=/srv/a, /srv/b", {QStringLiteral("/srv/a"), QStringLiteral("/srv/b")}},
        {"one folder", "recentFolders=/srv/a", {QStringLiteral("/srv/a")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScratchSettings scratch;
        QDir(scratch.path()).mkpath(QStringLiteral("quorvel-birth-records"));
        QFile file(settingsFile(scratch));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\n" + row.line + '\n');
        file.close();
        EXPECT_EQ(RecentFolders().folders(), row.folders);
    }
}

} // namespace
} // namespace birth::testing
