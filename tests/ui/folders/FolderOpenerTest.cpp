// Opening a folder's books into the session: what it tells the window (opened), the
// boxes for books that cannot be read, and the recent folders it keeps in the menu.
#include "ui/folders/FolderOpener.h"

#include <QAction>
#include <QDir>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "BookFixture.h"
#include "QtPrinters.h"
#include "ScratchSettings.h"
#include "ScriptedDialogs.h"
#include "WindowFixture.h"
#include "ui/folders/FileMenu.h"

namespace birth::testing {
namespace {

// An opener as the window has it, with the session, menu and window of its own.
struct Opener {
    // Members are built in the order they stand in. The settings come before everything that might
    // read them, the session, dialogs, menu and window before the opener that is given them, and
    // the spy after the opener it listens to. Keep that order when adding a member.
    const ScratchSettings settings; // Open Recent of this opener alone
    ScriptedDialogs dialogs;
    BrowseSession session{"en_US"};
    QWidget window;
    FileMenu menu{&window};
    FolderOpener opener{session, dialogs, QLocale(QLocale::English, QLocale::UnitedStates), menu, window};
    QSignalSpy opened{&opener, &FolderOpener::opened};
    // The pages offered each time, and whether the session was open by then.
    std::vector<std::pair<std::size_t, bool>> filled;
    // Connected while the fixture is built, so no open() can come before it. The session is asked
    // at the moment of the signal, since asking after open() has returned could not show which
    // came first.
    const QMetaObject::Connection filling =
        QObject::connect(&opener, &FolderOpener::choicesRead, [this](const SearchChoices& choices) {
            filled.emplace_back(choices.pages.size(), session.isOpen());
        });

    QStringList recentEntries() const
    {
        // Reads the data of each action and not its text, so the paths come without the number and
        // without doubled ampersands.
        QStringList texts;
        for (const QAction* action : menu.findChild<QMenu*>(QStringLiteral("recentMenu"))->actions())
            texts.append(action->data().toString());
        return texts;
    }
};

TEST(FolderOpener, AFolderWithABookOpensOnceAndComesFirstInOpenRecent)
{
    // A book given as nullopt is left out of the folder; `errors` holds the texts of all error
    // boxes expected, so an empty list means none may appear.
    struct Row {
        const char* name;
        std::optional<QByteArray> book1;
        std::optional<QByteArray> book2;
        QStringList errors;
    };
    // The two books are not alike: a missing book 2 passes without a word, while a missing book 1
    // brings an error box, although the folder still opens with book 2.
    const Row rows[] = {
        {"both books", smallBook1(), smallBook2(), {}},
        {"book 1 alone, as a small register has it", smallBook1(), std::nullopt, {}},
        {"book 2 alone",
         std::nullopt,
         smallBook2(),
         {QStringLiteral("Unable to load Book 1, \"Velmoras.vlm\"")}},
    };
    for (const Row& row : rows) {
        Opener fixture;
        const BookFolder folder(row.book1, row.book2);
        // The dot is resolved against the current directory, which has to be that of the
        // BookFolder just made for folder() to give its path below.
        ASSERT_TRUE(fixture.opener.open(QStringLiteral("."))) << row.name;
        EXPECT_EQ(fixture.opened.count(), 1) << row.name;
        ASSERT_EQ(fixture.filled.size(), 1u) << row.name << ": the pick lists go to the tabs once";
        EXPECT_GT(fixture.filled[0].first, 0u) << row.name;
        EXPECT_TRUE(fixture.filled[0].second) << row.name << ": once the books are open";
        EXPECT_EQ(fixture.opener.folder(), folder.path()) << row.name << ": absolute";
        EXPECT_TRUE(fixture.session.isOpen()) << row.name;
        EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("error")), row.errors) << row.name;
        // value(0) gives an empty string for an empty list, so a missing entry fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(fixture.recentEntries().value(0), folder.path()) << row.name;
    }
}

TEST(FolderOpener, AFolderWithoutBooksLeavesTheBooksOpenBefore)
{
    Opener fixture;
    const BookFolder books(smallBook1(), smallBook2());
    ASSERT_TRUE(fixture.opener.open(books.path()));
    const BookFolder empty(std::nullopt, std::nullopt);
    // Forgets the boxes of the first open, so the error found below can only come from the second.
    fixture.dialogs.shown.clear();

    EXPECT_FALSE(fixture.opener.open(empty.path()));
    EXPECT_EQ(fixture.opened.count(), 1) << "only the first folder opened";
    EXPECT_EQ(fixture.opener.folder(), books.path());
    EXPECT_TRUE(fixture.session.isOpen());
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Unable to load Book 1, \"Velmoras.vlm\"")});
    // The folder that failed to open must not have been added to the recent ones.
    EXPECT_EQ(fixture.recentEntries(), QStringList{books.path()});
}

TEST(FolderOpener, TheFirstFolderWithoutBooksOffersAnotherUntilTheUserGivesUp)
{
    const BookFolder empty(std::nullopt, std::nullopt);
    const BookFolder books(smallBook1(), smallBook2());
    // The offer names the folder that failed. The row with a second failure chooses the same empty
    // folder again, so one text fits both questions.
    const QString offer = QStringLiteral("No book of \"%1\" could be opened.").arg(empty.path());
    // `yes` holds the answers to the questions and `folders` those of the folder dialog, in the
    // order they are used; nullopt stands for a cancelled dialog. `offers` is how many questions
    // must have been asked.
    struct Row {
        const char* name;
        std::deque<bool> yes;
        std::deque<std::optional<QString>> folders;
        bool opened;
        int offers;
    };
    // The third row runs so: the first folder fails and question one gets yes, the dialog gives
    // the empty folder, that fails too, and question two gets no. That makes 2 offers and nothing
    // open.
    const Row rows[] = {
        {"no, the default, gives up", {false}, {}, false, 1},
        {"another folder with books opens", {true}, {books.path()}, true, 1},
        {"a second folder without books offers again", {true, false}, {empty.path()}, false, 2},
        {"the folder dialog cancelled gives up", {true}, {std::nullopt}, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Opener fixture;
        fixture.dialogs.confirmAnswers = row.yes;
        fixture.dialogs.folderAnswers = row.folders;
        EXPECT_EQ(fixture.opener.openFirst(empty.path()), row.opened);
        // QStringList(n, text) is n copies of the text, so both the number of questions and their
        // wording are compared.
        EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("question")), QStringList(row.offers, offer));
        EXPECT_EQ(fixture.session.isOpen(), row.opened);
    }
}

TEST(FolderOpener, ARecentFolderWithoutBooksLeavesTheListAndOpensNothing)
{
    Opener fixture;
    QString gone;
    {
        // The BookFolder lives only to the end of this block, while its path is kept in `gone`.
        // The recent list then still names a folder whose books have disappeared.
        const BookFolder books(smallBook1());
        gone = books.path();
        ASSERT_TRUE(fixture.opener.open(gone));
    }
    const BookFolder kept(smallBook1(), smallBook2());
    ASSERT_TRUE(fixture.opener.open(kept.path()));
    fixture.dialogs.shown.clear();

    fixture.opener.openRecent(gone);

    // The two opens above account for both signals; the failed recent folder must not add a third.
    EXPECT_EQ(fixture.opened.count(), 2);
    EXPECT_EQ(fixture.opener.folder(), kept.path());
    EXPECT_EQ(
        fixture.dialogs.texts(QStringLiteral("information")),
        QStringList{QStringLiteral("\"%1\" no longer holds a book; it has been taken off the recent folders.")
                        .arg(gone)});
    EXPECT_EQ(fixture.recentEntries(), QStringList{kept.path()});
}

TEST(FolderOpener, ChoosingAFolderStartsInTheOneOpenAndCancelOpensNothing)
{
    Opener fixture;
    const BookFolder books(smallBook1(), smallBook2());
    ASSERT_TRUE(fixture.opener.open(books.path()));
    // nullopt is the user cancelling the folder dialog.
    fixture.dialogs.folderAnswers = {std::nullopt};
    fixture.opener.chooseFolder();
    EXPECT_EQ(fixture.opened.count(), 1);
    // The scripted dialog notes its title and the folder it started in, joined by a bar, which is
    // how the starting place can be checked.
    EXPECT_EQ(fixture.dialogs.texts(QStringLiteral("folder")),
              QStringList{QStringLiteral("Open Folder | ") + books.path()});
}

} // namespace
} // namespace birth::testing
