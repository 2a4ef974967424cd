// A failed write keeps the system's reason.

#include "core/export/FileStreamBuffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <unistd.h>

namespace birth {
namespace {

TEST(FileStreamBuffer, AFailedWriteSaysWhy)
{
    struct Row {
        const char* name;
        const char* file;
        int flags;
        std::errc error;
    };
    // /dev/full refuses a write with ENOSPC, as a disk without room does; a descriptor opened for
    // reading refuses it with EBADF.
    const Row rows[] = {
        {"a full disk", "/dev/full", O_WRONLY, std::errc::no_space_on_device},
        {"a file open for reading", "/dev/zero", O_RDONLY, std::errc::bad_file_descriptor},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int fd = ::open(row.file, row.flags | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        FileStreamBuffer buffer(fd);
        std::ostream out(&buffer);
        // Many bytes and a flush, so that a write reaches the descriptor however much the buffer
        // holds back; the stream itself keeps a failed state but not the reason.
        out << std::string(100'000, 'x') << std::flush;
        EXPECT_FALSE(out);
        EXPECT_EQ(buffer.error(), std::make_error_code(row.error)) << buffer.error().message();
        ::close(fd);
    }
}

} // namespace
} // namespace birth
