/*
 * Drives an IndexBuild through its states on a plain int: a claim, a make that fills it, and a
 * reset or a failed make that opens it to a new claim.
 */
#include "core/people/IndexBuild.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <stop_token>

namespace birth {
namespace {

std::unique_ptr<int> makeOne(std::stop_token)
{
    return std::make_unique<int>(1);
}

// One claim succeeds until the thing is reset; the thing is ready once made.
TEST(IndexBuildTest, TheFirstClaimMakesItAndTheOthersLeaveItToThatOne)
{
    IndexBuild<int> build;
    EXPECT_FALSE(build.claimed());
    ASSERT_TRUE(build.claim());
    EXPECT_FALSE(build.claim()) << "claimed already";
    EXPECT_FALSE(build.ready()) << "claimed, not made";
    // An empty stop token can never ask for a stop, so this make runs to its end.
    build.make(makeOne, {});
    ASSERT_TRUE(build.ready());
    EXPECT_EQ(build.get(), 1);
    EXPECT_FALSE(build.claim()) << "made already";

    build.want();
    build.reset();
    EXPECT_FALSE(build.ready());
    EXPECT_FALSE(build.wanted()) << "a reset forgets who wanted it";
    EXPECT_TRUE(build.claim());
}

// A make that is stopped or throws leaves nothing made, and the next claim makes it anew.
TEST(IndexBuildTest, AStoppedOrFailedMakeLeavesItUnclaimed)
{
    struct Case {
        const char* name;
        bool stopped;
    };
    for (const Case& c : {Case{"stopped", true}, Case{"threw", false}}) {
        SCOPED_TRACE(c.name);
        IndexBuild<int> build;
        std::stop_source stop;
        ASSERT_TRUE(build.claim());
        const auto make = [&](std::stop_token) -> std::unique_ptr<int> {
            if (!c.stopped)
                throw std::runtime_error("no room");
            // The stop comes during the make, which still returns a value; that value has to be
            // dropped because the token asks for a stop.
            stop.request_stop();
            return std::make_unique<int>(0);
        };
        if (c.stopped)
            build.make(make, stop.get_token());
        else
            EXPECT_THROW(build.make(make, stop.get_token()), std::runtime_error);
        EXPECT_FALSE(build.ready());
        EXPECT_FALSE(build.claimed());
        ASSERT_TRUE(build.claim());
        build.make(makeOne, {});
        // A 1 shows that this value comes from the second make; the stopped one returned 0.
        EXPECT_EQ(build.get(), 1);
    }
}

} // namespace
} // namespace birth
