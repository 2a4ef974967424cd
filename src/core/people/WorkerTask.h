#pragma once
// Work run by oneTBB's worker threads, which all such work shares, and waited for by
// its owner; the waiting thread takes part in it. The library stays out of this
// header: Qt's "emit" keyword would clash with its own.
//   WorkerTask task;
//   task.run([] { build(); });   returns at once
//   task.wait();                 once it has run; rethrows what it threw

#include <functional>
#include <memory>

namespace birth {

class WorkerTask {
  public:
    WorkerTask();
    // Waits for the work under way.
    ~WorkerTask();
    WorkerTask(const WorkerTask&) = delete;
    WorkerTask& operator=(const WorkerTask&) = delete;

    void run(std::function<void()> work);
    void wait();

  private:
    struct Group;
    std::unique_ptr<Group> m_group;
};

} // namespace birth
