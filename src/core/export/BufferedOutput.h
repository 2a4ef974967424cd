#pragma once
// Text gathered in a buffer that goes to a stream in large pieces: a stream's own
// per-call overhead would otherwise outweigh the formatting of short lines.
//   BufferedOutput output(stream);
//   output.buffer().append("a line\r\n");
//   output.pieceDone();   // hands the buffer on once it has grown large

#include <ostream>
#include <string>

namespace birth {

class BufferedOutput {
  public:
    explicit BufferedOutput(std::ostream& out);
    // Hands the stream what is still buffered.
    ~BufferedOutput();
    BufferedOutput(const BufferedOutput&) = delete;
    BufferedOutput& operator=(const BufferedOutput&) = delete;

    std::string& buffer() { return m_buffer; }
    void pieceDone()
    {
        if (m_buffer.size() >= kPieceSize)
            flush();
    }
    // Hands the stream what is buffered and flushes it, so that its state tells
    // whether all was written.
    void flush();

  private:
    static constexpr std::size_t kPieceSize = 1 << 20;

    std::ostream& m_out;
    std::string m_buffer;
};

} // namespace birth
