#include "core/people/BackgroundBuild.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <stop_token>

namespace birth {
namespace {

// A build that never ends unless stopped, and then hands back what a whole build would.
std::unique_ptr<int> buildUntilStopped(std::stop_token stop)
{
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unique_lock lock(mutex);
    wake.wait(lock, stop, [] { return false; });
    return std::make_unique<int>(1);
}

std::unique_ptr<int> buildOnTheSpot(std::stop_token stop)
{
    EXPECT_FALSE(stop.stop_possible()) << "a build its caller waits for is never stopped";
    return std::make_unique<int>(2);
}

TEST(BackgroundBuildTest, GetGivesWhatTheBuildUnderWayMakes)
{
    BackgroundBuild<int> build;
    build.start([](std::stop_token stop) {
        EXPECT_TRUE(stop.stop_possible());
        return std::make_unique<int>(1);
    });
    EXPECT_EQ(build.get(buildOnTheSpot), 1);
}

// Clearing would wait forever for a build that was not stopped.
TEST(BackgroundBuildTest, ClearStopsTheBuildAndThrowsAwayWhatItMade)
{
    BackgroundBuild<int> build;
    build.start(buildUntilStopped);
    build.clear();
    EXPECT_FALSE(build.ready());
    EXPECT_EQ(build.get(buildOnTheSpot), 2) << "made anew, on the spot";

    build.clear();
    build.start([](std::stop_token stop) { return std::make_unique<int>(stop.stop_requested() ? 0 : 3); });
    EXPECT_EQ(build.get(buildOnTheSpot), 3) << "the next build is not stopped by the last one's stop";
}

TEST(BackgroundBuildTest, GoingStopsTheBuildUnderWay)
{
    bool ended = false;
    {
        BackgroundBuild<int> build;
        build.start([&ended](std::stop_token stop) {
            std::unique_ptr<int> made = buildUntilStopped(stop);
            ended = true;
            return made;
        });
    }
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace birth
