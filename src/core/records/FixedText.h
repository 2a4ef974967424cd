#pragma once
// A text of at most N characters stored in place: a record holds its fields without
// any allocation of its own. N bytes in place take N characters of Windows-1252; a
// UTF-8 text that needs more bytes keeps them in the records' TextArena, and its
// place holds where they are.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/records/TextArena.h"
#include "core/text/TextEncoding.h"

namespace birth {

template <std::size_t N> class FixedText {
    // Four bytes a character at most, and the length is one byte.
    static_assert(N > 0 && 4 * N < 256);

  public:
    static constexpr std::size_t capacity = N; // characters

    // Keeps the first N characters of Windows-1252 bytes; the rest is dropped without
    // notice. True when something was dropped.
    bool assign(std::string_view text)
    {
        keepInPlace(text.substr(0, N));
        return text.size() > N;
    }

    // The same for bytes in `encoding`; never cuts a character in two.
    bool assign(std::string_view text, TextEncoding encoding, TextArena& overflow)
    {
        const std::string_view kept = text.substr(0, characterPrefixSize(text, N, encoding));
        if (kept.size() <= kInPlace) {
            keepInPlace(kept);
        } else {
            m_length = static_cast<std::uint8_t>(kept.size());
            const char* elsewhere = overflow.keep(kept).data();
            std::memcpy(m_bytes.data(), &elsewhere, sizeof elsewhere);
        }
        return kept.size() < text.size();
    }

    std::string_view view() const
    {
        if (m_length <= kInPlace)
            return {m_bytes.data(), m_length};
        const char* elsewhere = nullptr;
        std::memcpy(&elsewhere, m_bytes.data(), sizeof elsewhere);
        return {elsewhere, m_length};
    }
    bool empty() const { return m_length == 0; }
    // In bytes.
    std::size_t size() const { return m_length; }

  private:
    // Room in place for N bytes, and at least for the address of a longer text.
    static constexpr std::size_t kInPlace = std::max(N, sizeof(const char*));

    void keepInPlace(std::string_view kept)
    {
        m_length = static_cast<std::uint8_t>(kept.size());
        std::copy_n(kept.data(), kept.size(), m_bytes.begin());
    }

    std::array<char, kInPlace> m_bytes{};
    std::uint8_t m_length = 0;
};

} // namespace birth
