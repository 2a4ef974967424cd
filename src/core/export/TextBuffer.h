#pragma once
// A text made of millions of short pieces, as an export makes it: appending is kept
// to a bounds check and a copy, and the room is kept when the text is cleared.
//   TextBuffer text;
//   text.append("1 SEX F");
//   text.append("\r\n");
//   out.write(text.view().data(), …);

#include <cstring>
#include <memory>
#include <string_view>

namespace birth {

class TextBuffer {
  public:
    // No room until the first append: made without allocating, so that it cannot fail.
    TextBuffer() = default;
    // Room for `room` bytes before it first grows.
    explicit TextBuffer(std::size_t room);

    void append(std::string_view text)
    {
        if (text.size() > static_cast<std::size_t>(m_limit - m_end))
            grow(text.size());
        m_end = copyTo(m_end, text);
    }
    void append(char c)
    {
        if (m_end == m_limit)
            grow(1);
        *m_end++ = c;
    }
    // The texts one after another, with one check for room: a line is a few pieces.
    template <typename... Texts> void appendAll(const Texts&... texts)
    {
        const std::size_t size = (std::string_view(texts).size() + ...);
        if (size > static_cast<std::size_t>(m_limit - m_end))
            grow(size);
        char* end = m_end;
        ((end = copyTo(end, std::string_view(texts))), ...);
        m_end = end;
    }
    std::string_view view() const { return {m_start.get(), size()}; }
    std::size_t size() const { return static_cast<std::size_t>(m_end - m_start.get()); }
    void clear() { m_end = m_start.get(); }

  private:
    // An empty view may hold no address at all, which memcpy must not be given.
    static char* copyTo(char* end, std::string_view text)
    {
        if (!text.empty())
            std::memcpy(end, text.data(), text.size());
        return end + text.size();
    }
    // Makes room for `more` bytes after the text.
    void grow(std::size_t more);

    std::unique_ptr<char[]> m_start;
    char* m_end = nullptr;
    char* m_limit = nullptr;
};

} // namespace birth
