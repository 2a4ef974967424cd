#include "core/records/FolderBooks.h"

#include <filesystem>

#include <tbb/parallel_invoke.h>

namespace birth {

namespace {

void addBook(const std::string& path, char number, BookReading reading, FolderBooks& folderBooks)
{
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
    const std::optional<std::string> book2 = findBookFile(folder, kBook2FileName);
    // Both books are read and split at once, each on a core of its own.
    BookReading reading1;
    BookReading reading2;
    tbb::parallel_invoke([&] { reading1 = readBook(book1, '1'); },
                         [&] {
                             if (book2)
                                 reading2 = readBook(*book2, '2');
                         });
    addBook(book1, '1', std::move(reading1), folderBooks);
    if (book2)
        addBook(*book2, '2', std::move(reading2), folderBooks);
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
