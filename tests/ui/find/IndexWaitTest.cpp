/*
 * Checks that an IndexWait runs the function it was handed only after every future given with it
 * is ready, and that a later request or a drop silences the earlier ones. Promises take the place
 * of real index builds, so each test decides when a build ends. The functions put a word into a
 * vector, and the tests let the window's events run before they read it.
 */
#include "ui/find/IndexWait.h"

#include <QObject>
#include <QTest>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace birth {
namespace {

// Builds that end when the test says, and what followed them.
struct Builds {
    // A promise hands out its future only once and a second get_future() throws, so both() may be
    // called a single time for each Builds. A test that waits more than once keeps the shared
    // futures and passes copies of them.
    std::promise<void> names;
    std::promise<void> places;
    std::vector<std::shared_future<void>> both()
    {
        return {names.get_future().share(), places.get_future().share()};
    }
};

// Whether `followed` comes to hold `expected` while the window's events are handled.
bool comesTo(const std::vector<std::string>& followed, const std::vector<std::string>& expected)
{
    // Handles events until the two lists are equal, and gives false if Qt's default timeout passes
    // first.
    return QTest::qWaitFor([&] { return followed == expected; });
}

TEST(IndexWait, FollowsOnTheWindowsThreadOnlyOnceEveryBuildHasEnded)
{
    QObject window;
    IndexWait wait(&window);
    Builds builds;
    std::vector<std::string> followed;
    wait.whenBuilt(builds.both(), [&followed] { followed.push_back("find"); });
    builds.names.set_value();
    QCoreApplication::processEvents();
    EXPECT_TRUE(followed.empty()) << "the places are still being built";
    EXPECT_TRUE(wait.waiting());
    builds.places.set_value();
    EXPECT_TRUE(comesTo(followed, {"find"}));
    EXPECT_FALSE(wait.waiting());
}

// A dropped answer never follows: the one asked for after it follows alone.
TEST(IndexWait, OnlyTheLastThingAskedForFollowsAndADroppedOneNever)
{
    struct Case {
        const char* name;
        bool dropped;
        std::vector<std::string> followed;
    };
    for (const Case& c :
         {Case{"asked twice", false, {"second"}}, Case{"dropped, asked again", true, {"again"}}}) {
        SCOPED_TRACE(c.name);
        QObject window;
        IndexWait wait(&window);
        Builds builds;
        std::vector<std::shared_future<void>> both = builds.both();
        std::vector<std::string> followed;
        wait.whenBuilt(both, [&followed] { followed.push_back("first"); });
        // The same futures serve both requests, so when the builds end only the replacement can
        // account for "first" being absent.
        wait.whenBuilt(both, [&followed] { followed.push_back("second"); });
        if (c.dropped) {
            wait.drop();
            EXPECT_FALSE(wait.waiting());
            wait.whenBuilt(both, [&followed] { followed.push_back("again"); });
        }
        builds.names.set_value();
        builds.places.set_value();
        EXPECT_TRUE(comesTo(followed, c.followed));
    }
}

} // namespace
} // namespace birth
