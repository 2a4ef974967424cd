#include "core/records/FolderBooks.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each row, holding `files` with one line each; "/" ends a folder's name.
fs::path folderWith(const std::string& name, const std::vector<std::string>& files)
{
    const fs::path folder = fs::absolute(name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const std::string& file : files) {
        if (file.ends_with('/'))
            fs::create_directories(folder / file);
        else
            std::ofstream(folder / file, std::ios::binary) << "001,1,Smith\r\n";
    }
    return folder;
}

struct Outcome {
    char number;
    std::string file;
    std::optional<BookFailure> failure;
};

TEST(FolderBooksTest, BookOneIsAlwaysTriedAndBookTwoWhenItIsThere)
{
    struct Row {
        const char* name;
        std::vector<std::string> files;
        std::vector<Outcome> outcomes;
        std::vector<char> read;
    };
    const Row rows[] = {
        {"both books",
         {"velmoras.vlm", "velmora2.vlm"},
         {{'1', "velmoras.vlm", {}}, {'2', "velmora2.vlm", {}}},
         {'1', '2'}},
        {"names copied from another system",
         {"Velmoras.vlm", "VELMORA2.VLM"},
         {{'1', "Velmoras.vlm", {}}, {'2', "VELMORA2.VLM", {}}},
         {'1', '2'}},
        {"book 2 alone",
         {"velmora2.vlm"},
         {{'1', "velmoras.vlm", BookFailure::NoSuchFile}, {'2', "velmora2.vlm", {}}},
         {'2'}},
        {"book 1 alone", {"velmoras.vlm"}, {{'1', "velmoras.vlm", {}}}, {'1'}},
        {"no book", {"notes.txt"}, {{'1', "velmoras.vlm", BookFailure::NoSuchFile}}, {}},
        {"book 1 a folder",
         {"velmoras.vlm/", "velmora2.vlm"},
         {{'1', "velmoras.vlm", BookFailure::Folder}, {'2', "velmora2.vlm", {}}},
         {'2'}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path folder = folderWith("folder-" + std::to_string(&row - rows), row.files);
        const FolderBooks books = readFolderBooks(folder.string());
        ASSERT_EQ(books.outcomes.size(), row.outcomes.size());
        for (std::size_t i = 0; i < row.outcomes.size(); ++i) {
            EXPECT_EQ(books.outcomes[i].number, row.outcomes[i].number);
            EXPECT_EQ(books.outcomes[i].path, (folder / row.outcomes[i].file).string());
            EXPECT_EQ(books.outcomes[i].failure, row.outcomes[i].failure
                                                     ? std::optional(BookFault{*row.outcomes[i].failure})
                                                     : std::nullopt);
        }
        std::vector<char> read;
        for (const BookText& book : books.books)
            read.push_back(book.number);
        EXPECT_EQ(read, row.read);
        EXPECT_EQ(books.anyRead(), !row.read.empty());
    }
}

TEST(FolderBooksTest, AFolderHoldsBooksWhenEitherNameIsThere)
{
    EXPECT_TRUE(folderHoldsBooks(folderWith("holds-1", {"VELMORAS.VLM"}).string()));
    EXPECT_TRUE(folderHoldsBooks(folderWith("holds-2", {"Velmora2.vlm"}).string()));
    EXPECT_TRUE(folderHoldsBooks(folderWith("holds-empty-book", {"velmoras.vlm/"}).string()))
        << "an unreadable book is still there, and its error box says why";
    EXPECT_FALSE(folderHoldsBooks(folderWith("holds-none", {"notes.txt"}).string()));
    EXPECT_FALSE(folderHoldsBooks(fs::absolute("no-such-folder").string()));
}

} // namespace
} // namespace birth
