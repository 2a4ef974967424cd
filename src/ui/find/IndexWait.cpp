#include "ui/find/IndexWait.h"

#include <QtConcurrent/QtConcurrentRun>

namespace birth {

IndexWait::IndexWait(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &IndexWait::built);
}

void IndexWait::whenBuilt(std::vector<std::shared_future<void>> builds, std::function<void()> then)
{
    m_then = std::move(then);
    // A wait under way ends with builds that may be others; what follows asks again.
    if (m_watcher.isRunning())
        return;
    m_watcher.setFuture(QtConcurrent::run([builds = std::move(builds)] {
        for (const std::shared_future<void>& build : builds)
            build.wait();
    }));
}

void IndexWait::built()
{
    if (const std::function<void()> then = std::exchange(m_then, nullptr))
        then();
}

} // namespace birth
