#include "core/records/FolderBooks.h"

#include <filesystem>

namespace birth {

namespace {

void readBook(const std::string& path, char number, FolderBooks& folderBooks)
{
    BookReading reading = ReadBook(path, number);
    BookOutcome& outcome = folderBooks.outcomes.emplace_back(BookOutcome{number, path, std::nullopt});
    if (reading.book)
        folderBooks.books.push_back(std::move(*reading.book));
    else
        outcome.failure = reading.failure;
}

} // namespace

FolderBooks ReadFolderBooks(const std::string& folder)
{
    FolderBooks folderBooks;
    const std::string book1 = FindBookFile(folder, kBook1FileName)
                                  .value_or((std::filesystem::path(folder) / kBook1FileName).string());
    readBook(book1, '1', folderBooks);
    if (const std::optional<std::string> book2 = FindBookFile(folder, kBook2FileName))
        readBook(*book2, '2', folderBooks);
    return folderBooks;
}

bool FolderHoldsBooks(const std::string& folder)
{
    return FindBookFile(folder, kBook1FileName) || FindBookFile(folder, kBook2FileName);
}

} // namespace birth
