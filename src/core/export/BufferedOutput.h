#pragma once
// Text gathered in a buffer that goes to a stream in large pieces: a stream's own
// per-call overhead would otherwise outweigh the formatting of short lines, and an
// export appends millions of short pieces, so appending is kept to a copy.
//   BufferedOutput output(stream);
//   output.append("a line");
//   output.append("\r\n");
//   output.pieceDone();   // hands the buffer on once it has grown large

#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace birth {

class BufferedOutput {
  public:
    explicit BufferedOutput(std::ostream& out);
    // Hands the stream what is still buffered.
    ~BufferedOutput();
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;

    void append(std::string_view text)
    {
        if (text.size() > static_cast<std::size_t>(m_limit - m_end))
            flushFor(text.size());
        std::memcpy(m_end, text.data(), text.size());
        m_end += text.size();
    }
    void append(char c)
    {
        if (m_end == m_limit)
            flushFor(1);
        *m_end++ = c;
    }
    void pieceDone()
    {
        if (static_cast<std::size_t>(m_end - m_start.get()) >= kPieceSize)
            flush();
    }
    // Hands the stream what is buffered and flushes it, so that its state tells
    // whether all was written.
    void flush();

  private:
    static constexpr std::size_t kPieceSize = 1 << 20;

    // Hands on what is buffered, and makes room for `size` bytes.
    void flushFor(std::size_t size);

    std::ostream& m_out;
    std::size_t m_capacity;
    std::unique_ptr<char[]> m_start;
    char* m_end;
    char* m_limit;
};

} // namespace birth
