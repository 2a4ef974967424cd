// A register's details as the settings keep them for its folder from one run to the next.

#include "shared/files/RegisterDetails.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "QtPrinters.h"
#include "ScratchSettings.h"
#include "shared/files/FileNames.h"

namespace birth::testing {
namespace {

// Folders are told apart by where they really are: a link or a way through sub/.. leads to the
// same details, while sub itself, though inside the folder, gets none of them.
TEST(RegisterDetails, EachFolderKeepsItsOwnUnderItsCanonicalPath)
{
    const ScratchSettings scratch;
    const QTemporaryDir books;
    // sub has to exist, or the way through sub/.. below could not be resolved to a canonical path.
    ASSERT_TRUE(QDir(books.path()).mkpath(QStringLiteral("somerset/sub")));
    ASSERT_TRUE(QDir(books.path()).mkpath(QStringLiteral("caf\u00E9")));
    const QString somerset = books.path() + QStringLiteral("/somerset");
    const QString cafe = books.path() + QStringLiteral("/caf\u00E9");
    ASSERT_TRUE(QFile::link(somerset, books.path() + QStringLiteral("/link")));
    const RegisterDetails norton{
        QStringLiteral("Midsomer Norton, St John the Baptist, baptisms 1697\u20131912"),
        QStringLiteral("Somerset Heritage Centre"), QStringLiteral("Midsomer Norton")};
    // Kept beside the first to show that neither overwrites the other.
    const RegisterDetails other{QStringLiteral("Caf\u00E9 births"), {}, {}};
    ASSERT_TRUE(keepRegisterDetails(somerset, norton));
    ASSERT_TRUE(keepRegisterDetails(cafe, other));

    EXPECT_EQ(keptRegisterDetails(somerset), norton);
    EXPECT_EQ(keptRegisterDetails(cafe), other);
    EXPECT_EQ(keptRegisterDetails(books.path() + QStringLiteral("/link")), norton) << "the same folder";
    EXPECT_EQ(keptRegisterDetails(somerset + QStringLiteral("/sub/..")), norton) << "the same folder";
    EXPECT_EQ(keptRegisterDetails(somerset + QStringLiteral("/sub")), RegisterDetails{}) << "another folder";

    // Keeping empty details is how a folder is forgotten: it then reads like one that never had
    // any.
    ASSERT_TRUE(keepRegisterDetails(somerset, {}));
    EXPECT_EQ(keptRegisterDetails(somerset), RegisterDetails{}) << "forgotten";
    EXPECT_EQ(keptRegisterDetails(cafe), other);
    // The details go to the settings; the register's own folder may not gain a file, hidden or
    // not.
    EXPECT_TRUE(QDir(somerset).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nothing in the folder";
}

TEST(RegisterDetails, TheTitleNamesTheExportsFile)
{
    // A character that no file name holds becomes a dash, one for one, and the space stays: A/B:
    // "C"? gives A-B- -C--. A title beginning with a dot would make a hidden file, so the fallback
    // name is taken, as with no title.
    const struct {
        const char* name;
        QString title;
        QString baseName;
    } rows[] = {
        {"no title", {}, QStringLiteral("births")},
        {"as written", QStringLiteral("Midsomer Norton, baptisms 1697\u20131912"),
         QStringLiteral("Midsomer Norton, baptisms 1697\u20131912")},
        {"what no file name holds", QStringLiteral("A/B: \"C\"?"), QStringLiteral("A-B- -C--")},
        {"a hidden file's dot", QStringLiteral(".x"), QStringLiteral("births")},
    };
    for (const auto& row : rows)
        EXPECT_EQ(exportBaseName({row.title, {}, {}}, QStringLiteral("births")), row.baseName) << row.name;
}

} // namespace
} // namespace birth::testing
