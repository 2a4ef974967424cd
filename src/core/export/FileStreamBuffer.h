#pragma once
// A std::streambuf over an open file descriptor, so that the writers, which write to
// an std::ostream, write to a file; a failed write makes the stream bad and keeps the
// system's reason, which the stream alone would lose.
//   FileStreamBuffer buffer(fd);  std::ostream out(&buffer);
//   out << text << std::flush;    on a full disk: !out, buffer.error() == no_space_on_device

#include <array>
#include <streambuf>
#include <system_error>

namespace birth {

class FileStreamBuffer : public std::streambuf {
  public:
    // `fd` stays the caller's to close.
    explicit FileStreamBuffer(int fd);

    // Why the first failed write failed; none while every write went through.
    std::error_code error() const { return m_error; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool flushBuffer();

    int m_fd;
    std::error_code m_error;
    std::array<char, 1 << 16> m_buffer{};
};

} // namespace birth
