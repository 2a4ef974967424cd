#include "core/people/WorkerTask.h"

#include <tbb/global_control.h>
#include <tbb/info.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

namespace birth {

namespace {

// Work on every core. The window's thread, which oneTBB counts as one of its own,
// takes no part in it while it draws: oneTBB runs one worker thread more than it
// would by itself, so that the work still gets every core.
tbb::task_arena& workerThreads()
{
    static const tbb::global_control everyCore(tbb::global_control::max_allowed_parallelism,
                                               static_cast<std::size_t>(tbb::info::default_concurrency()) +
                                                   1);
    static tbb::task_arena arena(tbb::info::default_concurrency(), 0);
    return arena;
}

} // namespace

struct WorkerTask::Group {
    tbb::task_group tasks;
    // Nothing waits on the worker threads before they are asked for: they may be refused.
    bool started = false;
};

WorkerTask::WorkerTask() : m_group(std::make_unique<Group>()) {}

WorkerTask::~WorkerTask()
{
    try {
        wait();
    } catch (...) {
        // Its owner asked for the outcome or no longer wants it.
    }
}

void WorkerTask::run(std::function<void()> work)
{
    m_group->started = true;
    workerThreads().execute([&] { m_group->tasks.run(std::move(work)); });
}

void WorkerTask::wait()
{
    if (m_group->started)
        workerThreads().execute([this] { m_group->tasks.wait(); });
}

} // namespace birth
