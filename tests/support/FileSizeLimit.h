#pragma once
// For as long as it lives, no file of the process may grow past `bytes`: a write beyond
// fails with EFBIG, part way through as on a disk that fills up, and the signal that
// would end the process is ignored. It stands in for a full disk, or for a file the
// program may not write, which only privileges can make. Standard error is best not a
// file meanwhile (a pipe is no file).

#include <csignal>
#include <sys/resource.h>

namespace birth::testing {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : m_previousSignal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limited{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit m_previous{};
    void (*m_previousSignal)(int);
};

} // namespace birth::testing
