#include "core/export/FileStreamBuffer.h"

#include <cerrno>
#include <unistd.h>

namespace birth {

FileStreamBuffer::FileStreamBuffer(int fd) : m_fd(fd)
{
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

bool FileStreamBuffer::flushBuffer()
{
    const char* next = pbase();
    // A write may take part of what it is given, and a full disk says so only on the next.
    while (!m_error && next < pptr()) {
        const ssize_t written = ::write(m_fd, next, static_cast<std::size_t>(pptr() - next));
        if (written > 0)
            next += written;
        else if (written < 0 && errno != EINTR)
            m_error = std::error_code(errno, std::generic_category());
        else if (written == 0)
            m_error = std::make_error_code(std::errc::io_error);
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return !m_error;
}

FileStreamBuffer::int_type FileStreamBuffer::overflow(int_type c)
{
    if (!flushBuffer())
        return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof()))
        return sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int FileStreamBuffer::sync()
{
    return flushBuffer() ? 0 : -1;
}

} // namespace birth
