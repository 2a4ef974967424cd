#pragma once
// A long loop's look at a std::stop_token: the token is asked on the first call and
// then once every few thousand, so that the loop pays next to nothing for it. Once
// seen, a stop stays seen.
//   StopCheck check(token);
//   for (const auto& item : items) {
//       if (check.stopRequested())
//           return;
//       ...
//   }

#include <cstdint>
#include <stop_token>
#include <utility>

namespace birth {

class StopCheck {
  public:
    explicit StopCheck(std::stop_token token) : m_token(std::move(token)) {}

    bool stopRequested()
    {
        if (m_calls++ % kInterval == 0)
            m_requested = m_token.stop_requested();
        return m_requested;
    }

  private:
    static constexpr std::uint32_t kInterval = 4096;

    std::stop_token m_token;
    std::uint32_t m_calls = 0;
    bool m_requested = false;
};

} // namespace birth
