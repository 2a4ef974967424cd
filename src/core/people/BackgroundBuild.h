#pragma once
// Something slow to make, such as an index, made by a task on oneTBB's worker threads
// ahead of its first use or on the spot by that use: built, being built, or neither.
// What the maker reads must stay unchanged until the build ends: clear stops a build
// under way and waits for it to end, which is soon when the maker heeds its stop token.
//
//   build.start(make);        a worker thread runs make(token)
//   build.ready();            false while it runs
//   build.finished();         a future that any thread may wait on until it has run
//   build.get(make);          waits for it (or runs make(std::stop_token{}) now when none was started)
//   build.clear();            stops it, waits for it to end, and lets go of what it made
//
// `make` takes a std::stop_token and returns a std::unique_ptr<Thing>. Once the stop is
// requested it may end early, with anything: a stopped build's result is thrown away.

#include <atomic>
#include <future>
#include <memory>
#include <stop_token>

#include "core/people/WorkerTask.h"

namespace birth {

template <typename Thing> class BackgroundBuild {
  public:
    BackgroundBuild() = default;
    ~BackgroundBuild() { clear(); }
    BackgroundBuild(const BackgroundBuild&) = delete;
    BackgroundBuild& operator=(const BackgroundBuild&) = delete;

    // Nothing happens when the thing is built or being built.
    template <typename Make> void start(Make make)
    {
        if (m_thing || m_running)
            return;
        m_stop = {};
        m_done.store(false, std::memory_order_relaxed);
        auto finished = std::make_shared<std::promise<void>>();
        m_finished = finished->get_future().share();
        m_running = true;
        m_task.run([this, make = std::move(make), token = m_stop.get_token(), finished] {
            // Told however the build ends, so that no waiter waits for ever.
            struct Tell {
                std::atomic<bool>& done;
                std::promise<void>& finished;
                ~Tell()
                {
                    done.store(true, std::memory_order_release);
                    finished.set_value();
                }
            } tell{m_done, *finished};
            m_made = make(token);
        });
    }

    // Whether get would give the thing without waiting.
    bool ready() const { return m_thing || (m_running && m_done.load(std::memory_order_acquire)); }

    // Ready once the build under way has ended; ready at once when none is.
    std::shared_future<void> finished() const
    {
        if (m_running)
            return m_finished;
        std::promise<void> now;
        now.set_value();
        return now.get_future().share();
    }

    template <typename Make> const Thing& get(Make make)
    {
        if (m_running)
            endBuild();
        if (!m_thing)
            m_thing = make(std::stop_token{});
        return *m_thing;
    }

    // Stops a build under way and waits for it to end, then lets go of the thing.
    void clear()
    {
        if (m_running) {
            m_stop.request_stop();
            endBuild();
        }
        m_thing.reset();
    }

  private:
    // Waits for the build under way; rethrows what it threw.
    void endBuild()
    {
        m_running = false;
        m_task.wait();
        m_thing = std::move(m_made);
    }

    std::unique_ptr<Thing> m_thing;
    // The build under way's, or the last one's.
    std::stop_source m_stop;
    std::unique_ptr<Thing> m_made; // written by the build, read once it has ended
    std::atomic<bool> m_done{false};
    std::shared_future<void> m_finished;
    bool m_running = false;
    WorkerTask m_task; // last, so that it is the first to go
};

} // namespace birth
