#pragma once
// Something slow to make, such as an index, made on a worker thread ahead of its
// first use or on the spot by that use: built, being built, or neither. What the
// maker reads must stay unchanged until the build ends; clear waits for it.
//
//   build.start(make);        a worker thread runs make()
//   build.ready();            false while it runs
//   build.get(make);          waits for it (or runs make() now when none was started)

#include <chrono>
#include <future>
#include <memory>

namespace birth {

template <typename Thing> class BackgroundBuild {
  public:
    BackgroundBuild() = default;
    ~BackgroundBuild() { clear(); }
    BackgroundBuild(const BackgroundBuild&) = delete;
    BackgroundBuild& operator=(const BackgroundBuild&) = delete;

    // `make` returns a std::unique_ptr<Thing>; nothing happens when the thing is built or being built.
    template <typename Make> void start(Make make)
    {
        if (!m_thing && !m_pending.valid())
            m_pending = std::async(std::launch::async, std::move(make));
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
            m_thing = make();
        return *m_thing;
    }

    // Waits for a build under way, then lets go of the thing.
    void clear()
    {
        if (m_pending.valid())
            m_pending.wait();
        m_pending = {};
        m_thing.reset();
    }

  private:
    std::unique_ptr<Thing> m_thing;
    std::future<std::unique_ptr<Thing>> m_pending;
};

} // namespace birth
