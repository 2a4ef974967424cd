#include "core/export/ReplacingFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace birth {

namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

} // namespace

ReplacingFile::ReplacingFile(std::string path)
    : m_path(std::move(path)), m_fd(createTemporary()), m_buffer(m_fd), m_stream(&m_buffer)
{
    if (m_openError)
        m_stream.setstate(std::ios::badbit);
}

ReplacingFile::~ReplacingFile()
{
    removeTemporary();
}

int ReplacingFile::createTemporary()
{
    struct stat replaced {};
    const bool replaces = ::stat(m_path.c_str(), &replaced) == 0;
    // A name of our own beside the file, so that the rename stays on its file system;
    // another run's leftover of the same name is passed over, never opened.
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temporary = m_path + '.' + std::to_string(::getpid()) + '-' + std::to_string(attempt) + ".part";
        const int fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            break;
        if (replaces)
            ::fchmod(fd, replaced.st_mode & 07777);
        return fd;
    }
    m_openError = lastError();
    m_temporary.clear();
    return -1;
}

std::error_code ReplacingFile::commit()
{
    m_stream.flush();
    if (std::error_code failed = error())
        return failed;
    // A file system that cannot sync says EINVAL, and then the data is as safe as it gets.
    if (::fsync(m_fd) != 0 && errno != EINVAL)
        return lastError();
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        return lastError();
    if (::rename(m_temporary.c_str(), m_path.c_str()) != 0)
        return lastError();
    m_temporary.clear();
    return {};
}

void ReplacingFile::removeTemporary()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temporary.empty())
        ::unlink(m_temporary.c_str());
}

} // namespace birth
