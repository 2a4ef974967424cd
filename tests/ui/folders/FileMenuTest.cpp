// The File menu: each entry asks for its own work; Open Recent lists the folders it is
// given, numbered, and gives back the one chosen exactly as it was given.
#include "ui/folders/FileMenu.h"

#include <QAction>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace birth::testing {
namespace {

QMenu* recentMenu(const FileMenu& menu)
{
    // A gtest ASSERT needs a function that returns void, so the null check here is an EXPECT.
    auto* recent = menu.findChild<QMenu*>(QStringLiteral("recentMenu"));
    EXPECT_NE(recent, nullptr);
    return recent;
}

QStringList entryTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->text());
    return texts;
}

TEST(FileMenu, EachEntryAsksForItsWorkAlone)
{
    FileMenu menu(nullptr);
    QSignalSpy open(&menu, &FileMenu::openFolderRequested);
    QSignalSpy details(&menu, &FileMenu::registerDetailsRequested);
    QSignalSpy preview(&menu, &FileMenu::previewRequested);
    QSignalSpy listPreview(&menu, &FileMenu::printListPreviewRequested);
    QSignalSpy exportSpy(&menu, &FileMenu::exportRequested);
    QSignalSpy report(&menu, &FileMenu::bookReportRequested);
    QSignalSpy quit(&menu, &FileMenu::quitRequested);
    // Holds all the spies, so that each entry is also checked against the signals it must not
    // send.
    const std::vector<QSignalSpy*> spies{&open, &details, &preview, &listPreview, &exportSpy, &report, &quit};
    const std::pair<const char*, const QSignalSpy*> entries[] = {
        {"openFolderAction", &open},
        {"registerDetailsAction", &details},
        {"printPreviewAction", &preview},
        {"printListPreviewAction", &listPreview},
        {"exportAction", &exportSpy},
        {"bookReportAction", &report},
        {"quitAction", &quit},
    };
    for (const auto& [name, spy] : entries) {
        // Counts add up over the life of a spy; without the clearing, the entry triggered before
        // would still show its 1.
        for (QSignalSpy* each : spies)
            each->clear();
        auto* action = menu.findChild<QAction*>(QLatin1String(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        // For "exportAction" only exportSpy may count 1, and the other six must stay at 0.
        for (const QSignalSpy* each : spies)
            EXPECT_EQ(each->count(), each == spy ? 1 : 0) << name;
    }
}

TEST(FileMenu, OpenRecentGivesBackTheFolderChosenAsItWasGiven)
{
    FileMenu menu(nullptr);
    QSignalSpy chosen(&menu, &FileMenu::recentFolderChosen);
    // In a menu text a single "&" marks the mnemonic, so the folder's own one has to be doubled
    // there. The path given back must still have just one, which shows that it is not read from
    // the text shown.
    const QString ampersand = QStringLiteral("/srv/R&D registers");
    menu.setRecentFolders({QStringLiteral("/home/ann/registers"), ampersand});
    QMenu* recent = recentMenu(menu);
    EXPECT_TRUE(recent->isEnabled());
    EXPECT_EQ(entryTexts(*recent), QStringList({QStringLiteral("&1 /home/ann/registers"),
                                                QStringLiteral("&2 /srv/R&&D registers")}))
        << "the number is the mnemonic; an \"&\" of the folder shows as one";
    // The last action is the second folder, the one with the ampersand.
    recent->actions().back()->trigger();
    ASSERT_EQ(chosen.count(), 1);
    // The first front() is the first signal caught, the second its first argument.
    EXPECT_EQ(chosen.front().front().toString(), ampersand);
}

TEST(FileMenu, AShorterListOfRecentFoldersReplacesTheOldOne)
{
    FileMenu menu(nullptr);
    // Fetched once and read after each setRecentFolders, so the menu has to be refilled in place
    // and not exchanged for a new one.
    QMenu* recent = recentMenu(menu);
    EXPECT_FALSE(recent->isEnabled()) << "before any folder";
    menu.setRecentFolders({QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
    // "/c" was third and is now alone, so its number has to go from 3 to 1 and the two other
    // entries have to leave.
    menu.setRecentFolders({QStringLiteral("/c")});
    EXPECT_EQ(entryTexts(*recent), QStringList{QStringLiteral("&1 /c")});
    menu.setRecentFolders({});
    EXPECT_TRUE(recent->actions().isEmpty());
    EXPECT_FALSE(recent->isEnabled());
}

} // namespace
} // namespace birth::testing
