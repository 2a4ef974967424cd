#include "ui/export/ExportTask.h"

#include <QCoreApplication>
#include <exception>
#include <new>
#include <system_error>

namespace birth {

namespace {

// The translation context of these texts.
struct ExportTask {
    Q_DECLARE_TR_FUNCTIONS(ExportTask)
};

SaveResult resultOf(const std::function<SaveResult()>& work)
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        return {ExportOutcome::WriteFailed, ExportTask::tr("There is not enough memory.")};
    } catch (const std::system_error& error) {
        return {ExportOutcome::WriteFailed, fileErrorText(error.code())};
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
