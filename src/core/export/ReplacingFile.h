#pragma once
// A file written under a temporary name beside it that takes the file's name only once
// it is complete and on the disk: until then, and whenever the writing fails or is given
// up, the file as it was stays, and the temporary file goes. A file it replaces keeps
// its permissions.
//   ReplacingFile file("/srv/births.ged");
//   file.stream() << text;
//   std::error_code error = file.commit();   none: "/srv/births.ged" holds text

#include <ostream>
#include <string>
#include <system_error>

#include "core/export/FileStreamBuffer.h"

namespace birth {

class ReplacingFile {
  public:
    // `path` names no symbolic link: a link would be replaced, not written through.
    explicit ReplacingFile(std::string path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Bad from the start when the temporary file could not be made.
    std::ostream& stream() { return m_stream; }
    // Why the temporary file could not be made or written; none so far.
    std::error_code error() const { return m_openError ? m_openError : m_buffer.error(); }
    // Gives the file its name; the first thing that went wrong, or none.
    std::error_code commit();

  private:
    int createTemporary();
    void removeTemporary();

    std::string m_path;
    std::string m_temporary;
    std::error_code m_openError;
    int m_fd;
    FileStreamBuffer m_buffer;
    std::ostream m_stream;
};

} // namespace birth
