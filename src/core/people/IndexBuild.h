#pragma once
// Something slow to make once for the records open, such as an index: made by the
// thread that claims it first (a worker building ahead of the first use, or that use
// itself on the spot) and read by any thread once made. A use that finds it claimed
// by a worker may ask for it to be wanted, so that the worker makes it next.
//
//   if (build.claim())
//       build.make(make, stop);      here, unless another thread claimed it first
//   build.ready();                   whether get() may be read
//   build.reset();                   once no make is under way: unclaimed again
//
// `make` takes a std::stop_token and returns a std::unique_ptr<Thing>. Once the stop is
// requested it may end early, with anything: a stopped make's result is thrown away
// and the thing left unclaimed, as it is when make throws.

#include <atomic>
#include <cstdint>
#include <memory>
#include <stop_token>

namespace birth {

template <typename Thing> class IndexBuild {
  public:
    IndexBuild() = default;
    IndexBuild(const IndexBuild&) = delete;
    IndexBuild& operator=(const IndexBuild&) = delete;

    // True for the one caller that is to make it.
    bool claim()
    {
        State unclaimed = State::Unclaimed;
        return m_state.compare_exchange_strong(unclaimed, State::Claimed, std::memory_order_acq_rel);
    }

    template <typename Make> void make(Make make, std::stop_token stop)
    {
        // Unclaimed again however make ends without a result to keep.
        struct Unclaim {
            std::atomic<State>& state;
            ~Unclaim()
            {
                if (state.load(std::memory_order_relaxed) == State::Claimed)
                    state.store(State::Unclaimed, std::memory_order_release);
            }
        } unclaim{m_state};
        std::unique_ptr<Thing> made = make(stop);
        if (stop.stop_requested())
            return;
        m_thing = std::move(made);
        m_state.store(State::Made, std::memory_order_release);
    }

    bool ready() const { return m_state.load(std::memory_order_acquire) == State::Made; }
    bool claimed() const { return m_state.load(std::memory_order_acquire) != State::Unclaimed; }
    const Thing& get() const { return *m_thing; }

    void want() { m_wanted.store(true, std::memory_order_relaxed); }
    bool wanted() const { return m_wanted.load(std::memory_order_relaxed); }

    void reset()
    {
        m_thing.reset();
        m_wanted.store(false, std::memory_order_relaxed);
        m_state.store(State::Unclaimed, std::memory_order_release);
    }

  private:
    enum class State : std::uint8_t { Unclaimed, Claimed, Made };

    std::atomic<State> m_state{State::Unclaimed};
    std::atomic<bool> m_wanted{false};
    std::unique_ptr<Thing> m_thing; // written by the maker before it says Made
};

} // namespace birth
