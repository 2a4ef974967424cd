// A file is replaced whole once committed, or left as it was; nothing else stays beside it.

#include "core/export/ReplacingFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <vector>

namespace birth {
namespace {

namespace fs = std::filesystem;

// Gives nullopt when the file cannot be opened and an empty string when it is there but empty, so
// a missing file can be compared directly with a row's before or after.
std::optional<std::string> contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<fs::path> filesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename());
    return files;
}

TEST(ReplacingFile, TheFileIsReplacedWholeOrLeftAsItWas)
{
    struct Row {
        const char* name;
        std::optional<std::string> before;
        bool committed;
        std::optional<std::string> after;
    };
    const Row rows[] = {
        {"a new file, committed", std::nullopt, true, "new"},
        {"a new file, given up", std::nullopt, false, std::nullopt},
        {"a file, replaced", "old", true, "new"},
        {"a file, given up", "old", false, "old"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all("scratch");
        fs::create_directory("scratch");
        // The temporary stream is destroyed at the end of the statement, so the old text is
        // flushed and closed before anything else opens the file.
        if (row.before)
            std::ofstream("scratch/births.csv") << *row.before;
        {
            // The inner block ends the object's life before the last checks: a row that is not
            // committed is given up by the destructor alone, so the folder must be looked at after
            // it has run.
            ReplacingFile file("scratch/births.csv");
            file.stream() << "new";
            EXPECT_EQ(contentsOf("scratch/births.csv"), row.before) << "untouched until committed";
            if (row.committed) {
                EXPECT_EQ(file.commit(), std::error_code());
            }
        }
        EXPECT_EQ(contentsOf("scratch/births.csv"), row.after);
        EXPECT_EQ(filesIn("scratch"),
                  row.after ? std::vector<fs::path>{"births.csv"} : std::vector<fs::path>{});
    }
}

TEST(ReplacingFile, AReplacedFileKeepsItsPermissions)
{
    fs::remove_all("scratch");
    fs::create_directory("scratch");
    std::ofstream("scratch/births.csv") << "old";
    // This is 0640, unlike the 0644 a new file gets under the common umask 022, so permissions
    // that were not carried over would show.
    const fs::perms permissions = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions("scratch/births.csv", permissions);
    ReplacingFile file("scratch/births.csv");
    file.stream() << "new";
    ASSERT_EQ(file.commit(), std::error_code());
    EXPECT_EQ(fs::status("scratch/births.csv").permissions(), permissions);
}

TEST(ReplacingFile, AFolderThatIsNotThereSaysSoAtOnce)
{
    ReplacingFile file("no-such-folder/births.csv");
    EXPECT_FALSE(file.stream());
    // The failure to open is kept, and commit() below returns the same error rather than success.
    EXPECT_EQ(file.error(), std::errc::no_such_file_or_directory);
    EXPECT_EQ(file.commit(), std::errc::no_such_file_or_directory);
}

} // namespace
} // namespace birth
