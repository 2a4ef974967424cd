#include "shared/export/DeviceStreamBuffer.h"

namespace birth {

DeviceStreamBuffer::DeviceStreamBuffer(QIODevice& device) : m_device(device)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

bool DeviceStreamBuffer::flushBuffer()
{
    const qint64 size = pptr() - pbase();
    const bool written = size == 0 || m_device.write(pbase(), size) == size;
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return written;
}

DeviceStreamBuffer::int_type DeviceStreamBuffer::overflow(int_type c)
{
    if (!flushBuffer())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        return sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int DeviceStreamBuffer::sync()
{
    return flushBuffer() ? 0 : -1;
}

} // namespace birth
