// An export's task: what it throws becomes its outcome, and a cancel stops its writing.

#include "ui/export/ExportTask.h"

#include <QFuture>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

#include "shared/text/BookFailureText.h"

namespace birth {
namespace {

// Does by hand what a running task would: starts the promise, runs the export on this thread and
// finishes the promise. A cancel is made through the future before the work begins, so the work's
// first progress call already meets it.
SaveResult ranTo(const ExportWork& work, bool cancelled = false)
{
    QPromise<void> promise;
    QFuture<void> future = promise.future();
    promise.start();
    if (cancelled)
        future.cancel();
    const SaveResult result = runExport(promise, work);
    promise.finish();
    return result;
}

TEST(ExportTaskTest, WhatTheWritingThrowsIsItsOutcome)
{
    // The two lambdas that only throw must name their return type; without a return statement it
    // would be void, which does not fit work that returns a SaveResult.
    const struct {
        const char* name;
        ExportWork work;
        SaveResult expected;
    } cases[] = {
        {"written", [](const ExportProgress&) { return SaveResult{}; }, {}},
        {"no memory",
         [](const ExportProgress&) -> SaveResult { throw std::bad_alloc(); },
         {ExportOutcome::WriteFailed, lackOfResourcesText()}},
        {"another failure",
         [](const ExportProgress&) -> SaveResult { throw std::length_error("cut short"); },
         {ExportOutcome::WriteFailed, QStringLiteral("cut short")}},
    };
    for (const auto& [name, work, expected] : cases) {
        const SaveResult result = ranTo(work);
        EXPECT_EQ(result.outcome, expected.outcome) << name;
        EXPECT_EQ(result.error, expected.error) << name;
    }
}

TEST(ExportTaskTest, ProgressGoesOnUntilCancelled)
{
    const auto told = [](bool cancelled) {
        // Starts false, so that a true can only have come from the progress call. The work has
        // ended when ranTo() returns, so it may hold this local by reference.
        bool goOn = false;
        ranTo(
            [&goOn](const ExportProgress& progress) {
                goOn = progress(1, 2);
                return SaveResult{};
            },
            cancelled);
        return goOn;
    };
    EXPECT_TRUE(told(false));
    EXPECT_FALSE(told(true));
}

} // namespace
} // namespace birth
