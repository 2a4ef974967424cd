#pragma once
// A text of at most N single-byte characters stored in place: a record holds its
// fields without any allocation of its own.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace birth {

template <std::size_t N> class FixedText {
    static_assert(N > 0 && N < 256);

  public:
    static constexpr std::size_t capacity = N;

    // Keeps the first N characters; the rest is dropped without notice.
    void assign(std::string_view text)
    {
        m_length = static_cast<std::uint8_t>(std::min(text.size(), N));
        std::copy_n(text.data(), m_length, m_bytes.begin());
    }

    std::string_view view() const { return {m_bytes.data(), m_length}; }
    bool empty() const { return m_length == 0; }
    std::size_t size() const { return m_length; }

  private:
    std::array<char, N> m_bytes{};
    std::uint8_t m_length = 0;
};

} // namespace birth
