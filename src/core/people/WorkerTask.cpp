#include "core/people/WorkerTask.h"

#include <tbb/task_arena.h>
#include <tbb/task_group.h>

namespace birth {

namespace {

// The builds share two threads, started in the order asked for: the memory each takes
// while it builds then never comes all at once, and the cores left serve the window.
tbb::task_arena& buildThreads()
{
    static tbb::task_arena arena(2, 0);
    return arena;
}

} // namespace

struct WorkerTask::Group {
    tbb::task_group tasks;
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
    buildThreads().execute([&] { m_group->tasks.run(std::move(work)); });
}

void WorkerTask::wait()
{
    buildThreads().execute([this] { m_group->tasks.wait(); });
}

} // namespace birth
