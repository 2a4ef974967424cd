// Where an export may be written: a regular file or a new name, links followed, never a
// book of any folder nor a file that is no regular file.

#include "core/export/ExportTarget.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace birth {
namespace {

namespace fs = std::filesystem;

// A socket bound at `path`, whose file stays when its descriptor is closed.
void makeSocket(const std::string& path)
{
    // Zeroed as a whole because std::string::copy writes no terminator. The copy stops one byte
    // short of the array, so even a path that is too long leaves a final zero.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind() is the call that makes the socket's file, and it fails when the name exists already,
    // so the folder has to be emptied before a run.
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

TEST(ExportTarget, OnlyARegularFileOrANewNameAndNeverABook)
{
    // mkfifo, bind and the link calls fail on a name that exists, so whatever an earlier run left
    // must go first.
    fs::remove_all("scratch");
    fs::create_directories("scratch/open");
    fs::create_directories("scratch/other");
    // The unnamed streams close at the end of their statements, so the bytes are in the files
    // before anything links to or examines them.
    std::ofstream("scratch/open/Velmoras.vlm") << "001,1,Smith\r\n";
    std::ofstream("scratch/other/VELMORA2.VLM") << "001,1,Hale\r\n";
    std::ofstream("scratch/births.csv") << "old";
    ASSERT_EQ(::mkfifo("scratch/pipe.csv", 0600), 0);
    makeSocket("scratch/socket.csv");
    fs::create_directory("scratch/folder.csv");
    // This second name lies outside the open folder and has another extension, so the name alone
    // does not show that it is a book.
    fs::create_hard_link("scratch/open/Velmoras.vlm", "scratch/hard.ged");
    fs::create_symlink("/dev/null", "scratch/null.ged");
    // A relative link is read from the folder that holds it: "pipe.csv" here means
    // scratch/pipe.csv.
    fs::create_symlink("pipe.csv", "scratch/to-pipe.csv");
    fs::create_symlink("births.csv", "scratch/to-file.csv");
    fs::create_symlink("../births.csv", "scratch/other/up.csv");
    fs::create_symlink("to-file.csv", "scratch/to-link.csv");
    fs::create_symlink("new.csv", "scratch/dangling.csv");
    // Absolute, so the final path depends on where the test runs; its row therefore leaves `file`
    // empty.
    fs::create_symlink(fs::absolute("scratch/other/VELMORA2.VLM"), "scratch/other-book.ged");
    fs::create_symlink("loop.csv", "scratch/loop.csv");

    // An empty `file` is not compared, and a row that names no error expects the value 0.
    struct Row {
        const char* name;
        const char* path;
        TargetKind kind;
        const char* file; // what would be written
        std::errc error = {};
    };
    const Row rows[] = {
        {"a new name", "scratch/new.ged", TargetKind::NewFile, "scratch/new.ged"},
        {"a regular file", "scratch/births.csv", TargetKind::RegularFile, "scratch/births.csv"},
        {"a named pipe", "scratch/pipe.csv", TargetKind::NamedPipe, "scratch/pipe.csv"},
        {"a socket", "scratch/socket.csv", TargetKind::Socket, "scratch/socket.csv"},
        {"a link to /dev/null", "scratch/null.ged", TargetKind::Device, "/dev/null"},
        {"a link to a named pipe", "scratch/to-pipe.csv", TargetKind::NamedPipe, "scratch/pipe.csv"},
        {"a link to a file writes the file", "scratch/to-file.csv", TargetKind::RegularFile,
         "scratch/births.csv"},
        {"a relative link is read from its own folder", "scratch/other/up.csv", TargetKind::RegularFile,
         "scratch/other/../births.csv"},
        {"a link to a link", "scratch/to-link.csv", TargetKind::RegularFile, "scratch/births.csv"},
        {"a link to nothing writes what it names", "scratch/dangling.csv", TargetKind::NewFile,
         "scratch/new.csv"},
        {"an open book through dots", "scratch/open/../open/VELMORAS.VLM", TargetKind::Book,
         "scratch/open/../open/VELMORAS.VLM"},
        {"a link to a book of another folder", "scratch/other-book.ged", TargetKind::Book, ""},
        {"a hard link to an open book", "scratch/hard.ged", TargetKind::Book, "scratch/hard.ged"},
        {"a folder", "scratch/folder.csv", TargetKind::Unusable, "scratch/folder.csv",
         std::errc::is_a_directory},
        {"a link to itself", "scratch/loop.csv", TargetKind::Unusable, "",
         std::errc::too_many_symbolic_link_levels},
        {"a name under a file", "scratch/births.csv/x.csv", TargetKind::Unusable, "scratch/births.csv/x.csv",
         std::errc::not_a_directory},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The second argument is the folder whose books are open. The row through dots spells the
        // book's name in other case and still expects a book, with the path handed back as it was
        // given.
        const ExportTarget target = examineExportTarget(row.path, "scratch/open");
        EXPECT_EQ(target.kind, row.kind);
        if (*row.file) {
            EXPECT_EQ(target.file, row.file);
        }
        EXPECT_EQ(target.error.value(), static_cast<int>(row.error)) << target.error.message();
    }
    // The pipe must still be a pipe after the examination, neither replaced nor truncated into a
    // regular file.
    EXPECT_EQ(fs::status("scratch/pipe.csv").type(), fs::file_type::fifo) << "nothing is written";
}

} // namespace
} // namespace birth
