// The settings file is used only while it is a regular file or is not there yet.

#include "shared/files/UserSettings.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileSizeLimit.h"
#include "QtPrinters.h"
#include "ScratchSettings.h"
#include "shared/files/RecentFolders.h"

namespace birth::testing {
namespace {

namespace fs = std::filesystem;

// A file that is not there reads as empty: the stream fails to open and its iterator starts at the
// end. The rows that make no elsewhere.conf rely on this.
std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(UserSettings, AnythingButARegularFileKeepsTheDefaultsAndIsNeitherReadNorWritten)
{
    // make puts something in the settings file's place, and reason is the part of the message that
    // tells what it is.
    struct Row {
        const char* name;
        std::function<void(const fs::path& file, const fs::path& scratch)> make;
        const char* reason;
    };
    const Row rows[] = {
        // Opened for reading, a pipe waits for a writer that never comes.
        {"a named pipe",
         [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
         "is a named pipe, not a regular file"},
        {"a link to a device",
         [](const fs::path& file, const fs::path&) { fs::create_symlink("/dev/null", file); },
         "is a symbolic link, not a regular file"},
        {"a link to another file",
         [](const fs::path& file, const fs::path& scratch) {
             // The target lists a folder, so that reading through the link would show up in
             // folders().
             std::ofstream(scratch / "elsewhere.conf") << "[General]\nrecentFolders=/srv/books\n";
             fs::create_symlink(scratch / "elsewhere.conf", file);
         },
         "is a symbolic link, not a regular file"},
        {"a folder", [](const fs::path& file, const fs::path&) { fs::create_directory(file); },
         "is a folder, not a regular file"},
        // Read whole at each use, it would hold up the start by half a minute.
        {"a file of hundreds of MB",
         [](const fs::path& file, const fs::path&) {
             // resize_file needs a file that exists, so an empty one is made first.
             std::ofstream{file};
             fs::resize_file(file, 439'000'000);
         },
         "is 439 MB, far more than settings take"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ScratchSettings scratch;
        const fs::path folder =
            fs::path(QFile::encodeName(scratch.path()).toStdString()) / "quorvel-birth-records";
        const fs::path file = folder / "birth-records.conf";
        fs::create_directory(folder);
        row.make(file, folder.parent_path());
        // symlink_status looks at the link itself; a status that follows it would report the kind
        // of its target.
        const fs::file_type kindBefore = fs::symlink_status(file).type();
        const std::string elsewhereBefore = contentsOf(folder.parent_path() / "elsewhere.conf");

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(userSettings(), nullptr);
        EXPECT_EQ(RecentFolders().folders(), QStringList()) << "nothing is read";
        RecentFolders().add(QStringLiteral("/srv/other"));
        EXPECT_EQ(RecentFolders().folders(), QStringList());
        const std::string said = ::testing::internal::GetCapturedStderr();

        // Exact equality also proves that the message came once, although userSettings and
        // RecentFolders asked for the settings several times.
        EXPECT_EQ(said, "birth-records: the settings file " + file.string() + ' ' + row.reason +
                            "; the program keeps its default settings and saves none.\n")
            << "said once";
        EXPECT_EQ(fs::symlink_status(file).type(), kindBefore) << "nothing is written";
        // Of the rows only the large file is regular; its size has to stay as it was made.
        if (kindBefore == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(file), 439'000'000u);
        }
        EXPECT_EQ(contentsOf(folder.parent_path() / "elsewhere.conf"), elsewhereBefore)
            << "nor written through a link";
        // QSettings makes this lock file when it writes, so its absence shows that no write was
        // begun.
        EXPECT_FALSE(fs::exists(folder / "birth-records.conf.lock"));
    }
}

// The other side of the rule: a missing file is no problem. The settings are usable before there
// is a file, the first add makes it, and nothing is said.
TEST(UserSettings, ARegularFileOrNoneAtAllIsReadAndWritten)
{
    const ScratchSettings scratch;
    const fs::path file = fs::path(QFile::encodeName(scratch.path()).toStdString()) /
                          "quorvel-birth-records" / "birth-records.conf";
    ::testing::internal::CaptureStderr();
    ASSERT_NE(userSettings(), nullptr) << "no file yet";
    RecentFolders().add(QStringLiteral("/srv/books"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(RecentFolders().folders(), QStringList{QStringLiteral("/srv/books")});
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

// What `run` writes on standard error, through a pipe, which a limit on the size of
// files leaves alone.
std::string standardErrorOf(const std::function<void()>& run)
{
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(ends[1], STDERR_FILENO);
    ::close(ends[1]);
    // Nothing reads the pipe until run returns, so its output has to fit in the pipe's buffer, or
    // the write would block for good.
    run();
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string said(4096, '\0');
    // By now both write ends are closed, the second by putting standard error back, so if nothing
    // was written the read gives 0 and does not wait.
    const ssize_t size = ::read(ends[0], said.data(), said.size());
    ::close(ends[0]);
    // read gives -1 on failure, which as a size would be enormous; it is taken as no output.
    said.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    return said;
}

TEST(UserSettings, AFileThatCannotBeWrittenIsSaidSoOnce)
{
    const ScratchSettings scratch;
    const std::string file =
        QFile::encodeName(scratch.path()).toStdString() + "/quorvel-birth-records/birth-records.conf";
    // Added before the limit applies, so that there is a file to stay unchanged and a folder for
    // remove to take out.
    ASSERT_TRUE(RecentFolders().add(QStringLiteral("/srv/a")));
    const std::string before = contentsOf(file);

    // No file may grow: every write fails, as on an immutable file, which only privileges make.
    bool added = true;
    // Starts as true, like added, so that the false expected below can only come from the call.
    bool removed = true;
    const std::string said = standardErrorOf([&] {
        const FileSizeLimit nothing(0);
        added = RecentFolders().add(QStringLiteral("/srv/b"));
        removed = RecentFolders().remove(QStringLiteral("/srv/a"));
    });

    EXPECT_FALSE(added);
    EXPECT_FALSE(removed);
    const std::string problem =
        "the settings file " + file + " cannot be written; the settings of this run are not kept.";
    EXPECT_EQ(said, "birth-records: " + problem + "\n") << "said once";
    // The problem is kept without the program's name, which only the line on standard error has in
    // front.
    EXPECT_EQ(userSettingsProblem().toStdString(), problem);
    EXPECT_EQ(contentsOf(file), before) << "the file as it was";
}

} // namespace
} // namespace birth::testing
