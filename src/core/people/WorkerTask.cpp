#include "core/people/WorkerTask.h"

#include <tbb/task_group.h>

namespace birth {

struct WorkerTask::Group {
    tbb::task_group tasks;
};

WorkerTask::WorkerTask() : m_group(std::make_unique<Group>()) {}

WorkerTask::~WorkerTask()
{
    try {
        m_group->tasks.wait();
    } catch (...) {
        // Its owner asked for the outcome or no longer wants it.
    }
}

void WorkerTask::run(std::function<void()> work)
{
    m_group->tasks.run(std::move(work));
}

void WorkerTask::wait()
{
    m_group->tasks.wait();
}

} // namespace birth
