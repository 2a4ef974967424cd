#include "core/browse/FolderReading.h"

#include <algorithm>

#include "core/records/OneThreadFallback.h"

namespace birth {

namespace {

std::uint64_t fileSizeOf(const FolderBooks& folderBooks, char bookNumber)
{
    for (const BookText& book : folderBooks.books) {
        if (book.number == bookNumber)
            return book.fileSize;
    }
    return 0;
}

} // namespace

std::vector<BookOutcome> FolderReading::failures() const
{
    std::vector<BookOutcome> failed;
    for (const BookOutcome& outcome : books.outcomes) {
        if (outcome.failure)
            failed.push_back(outcome);
    }
    return failed;
}

std::vector<UnlikeRegister> FolderReading::unlikeRegisters() const
{
    std::vector<UnlikeRegister> unlike;
    auto book = books.books.begin();
    for (const BookOutcome& outcome : books.outcomes) {
        if (outcome.failure)
            continue; // only the books read are among books.books, in the same order
        if (!book->shape.looksLikeRegister)
            unlike.push_back({outcome.path, book->shape.linesNotRecords, book->recordCount});
        ++book;
    }
    return unlike;
}

bool FolderReading::textsKept() const
{
    return std::ranges::none_of(
        books.books, [](const BookText& book) { return book.recordCount > 0 && book.lines.empty(); });
}

std::vector<BookOutcome> FolderReading::namedTooLarge() const
{
    std::vector<BookOutcome> tooLarge;
    for (const BookOutcome& outcome : books.outcomes) {
        if (!outcome.failure)
            tooLarge.push_back({outcome.number, outcome.path,
                                BookFault{BookFailure::TooLarge, fileSizeOf(books, outcome.number)}});
    }
    return tooLarge;
}

FolderReading readFolder(const std::string& folder)
{
    return {folder, withOneThreadFallback([&folder] { return readFolderBooks(folder); })};
}

} // namespace birth
