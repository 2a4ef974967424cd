#pragma once
// A std::streambuf over a QIODevice, so that the core's writers, which write to an
// std::ostream, can write to a QSaveFile. A failed write makes the stream bad.

#include <QIODevice>
#include <array>
#include <streambuf>

namespace birth {

class DeviceStreamBuffer : public std::streambuf {
  public:
    explicit DeviceStreamBuffer(QIODevice& device);

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool flushBuffer();

    QIODevice& m_device;
    std::array<char, 1 << 16> m_buffer{};
};

} // namespace birth
