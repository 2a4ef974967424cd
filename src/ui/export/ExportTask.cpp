#include "ui/export/ExportTask.h"

#include <exception>
#include <new>

#include "shared/text/BookFailureText.h"

namespace birth {

namespace {

SaveResult resultOf(const std::function<SaveResult()>& work)
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return {ExportOutcome::WriteFailed, lackOfResourcesText()};
    } catch (const std::exception& error) {
        return {ExportOutcome::WriteFailed, QString::fromLocal8Bit(error.what())};
    }
}

} // namespace

SaveResult runExport(QPromise<void>& promise, const ExportWork& work)
{
    const ExportProgress progress = [&promise](std::size_t done, std::size_t total) {
        promise.setProgressRange(0, static_cast<int>(total));
        promise.setProgressValue(static_cast<int>(std::min(done, total)));
        return !promise.isCanceled();
    };
    return resultOf([&] { return work(progress); });
}

} // namespace birth
