#include "core/records/FolderBooks.h"

#include <filesystem>

namespace birth {

namespace {

void addBook(const std::string& path, char number, FolderBooks& folderBooks)
{
    BookReading reading = readBook(path, number);
    BookOutcome& outcome = folderBooks.outcomes.emplace_back(BookOutcome{number, path, std::nullopt});
    if (reading.book)
        folderBooks.books.push_back(std::move(*reading.book));
    else
        outcome.failure = reading.fault;
}

} // namespace

FolderBooks readFolderBooks(const std::string& folder)
{
    FolderBooks folderBooks;
    const std::string book1 = findBookFile(folder, kBook1FileName)
                                  .value_or((std::filesystem::path(folder) / kBook1FileName).string());
    addBook(book1, '1', folderBooks);
    if (const std::optional<std::string> book2 = findBookFile(folder, kBook2FileName))
        addBook(*book2, '2', folderBooks);
    return folderBooks;
}

bool folderHoldsBooks(const std::string& folder)
{
    return findBookFile(folder, kBook1FileName) || findBookFile(folder, kBook2FileName);
}

bool isBookName(std::string_view fileName)
{
    return equalIgnoringAsciiCase(fileName, kBook1FileName) ||
           equalIgnoringAsciiCase(fileName, kBook2FileName);
}

} // namespace birth
