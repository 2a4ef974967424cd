/*
 * Runs one count at a time on a worker thread and tells its result through a signal. Only the
 * watcher held in m_watcher may report, so a count that was dropped stays silent.
 */
#include "ui/overview/OverviewTask.h"

#include <QtConcurrent/QtConcurrentRun>
#include <exception>
#include <utility>

namespace birth {

namespace {
// An exception caught here becomes a null result; let out, it would be thrown again by result() in
// the finished handler.
std::shared_ptr<const OverviewResult> countRecords(const std::vector<const BirthRecord*>& records,
                                                   const CheckSettings& settings)
{
    try {
        auto result = std::make_shared<OverviewResult>();
        result->overview = makeRegisterOverview(records);
        result->checks = findLinesToCheck(records, settings);
        return result;
    } catch (const std::exception&) {
        return nullptr;
    }
}
} // namespace

OverviewTask::~OverviewTask()
{
    drop();
}

void OverviewTask::start(std::vector<const BirthRecord*> records, CheckSettings settings)
{
    drop();
    auto* watcher = new Watcher(this);
    m_watcher = watcher;
    connect(watcher, &Watcher::finished, this, [this, watcher] {
        watcher->deleteLater();
        if (watcher != m_watcher)
            return;
        // Cleared before the signal, so that a receiver finds running() false and may start the
        // next count.
        m_watcher = nullptr;
        emit finished(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run([records = std::move(records), settings = std::move(settings)] {
        return countRecords(records, settings);
    }));
}

void OverviewTask::drop()
{
    if (Watcher* watcher = m_watcher) {
        // Cleared before the wait: a finished event still queued then fails the handler's
        // comparison and tells nothing.
        m_watcher = nullptr;
        watcher->waitForFinished();
        watcher->deleteLater();
    }
}

} // namespace birth
