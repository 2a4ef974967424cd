#pragma once
// Something slow to make, such as an index, made on a worker thread ahead of its
// first use or on the spot by that use: built, being built, or neither. What the
// maker reads must stay unchanged until the build ends: clear stops a build under
// way and waits for it to end, which is soon when the maker heeds its stop token.
//
//   build.start(make);        a worker thread runs make(token)
//   build.ready();            false while it runs
//   build.get(make);          waits for it (or runs make(std::stop_token{}) now when none was started)
//   build.clear();            stops it, waits for it to end, and lets go of what it made
//
// `make` takes a std::stop_token and returns a std::unique_ptr<Thing>. Once the stop is
// requested it may end early, with anything: a stopped build's result is thrown away.

#include <chrono>
#include <future>
#include <memory>
#include <stop_token>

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
        if (!m_thing && !m_pending.valid()) {
            m_stop = {};
            m_pending = std::async(std::launch::async, std::move(make), m_stop.get_token());
        }
    }

    // Whether get would give the thing without waiting.
    bool ready() const
    {
        return m_thing || (m_pending.valid() &&
                           m_pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
    }

    template <typename Make> const Thing& get(Make make)
    {
        if (m_pending.valid())
            m_thing = m_pending.get();
        if (!m_thing)
            m_thing = make(std::stop_token{});
        return *m_thing;
    }

    // Stops a build under way and waits for it to end, then lets go of the thing.
    void clear()
    {
        if (m_pending.valid()) {
            m_stop.request_stop();
            m_pending.wait();
        }
        m_pending = {};
        m_thing.reset();
    }

  private:
    std::unique_ptr<Thing> m_thing;
    // The build under way's, or the last one's.
    std::stop_source m_stop;
    std::future<std::unique_ptr<Thing>> m_pending;
};

} // namespace birth
