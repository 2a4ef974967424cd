#pragma once
// What opening a folder read, book by book: the file, its encoding, size, lines and
// records, the range of its birth years and the lines to look at again; or, for a
// book that could not be read, why. The Book Report window shows it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/FolderBooks.h"
#include "core/records/LineChecks.h"

namespace birth {

class Records;

struct BookSummary {
    char number = '1';
    std::string path;
    std::optional<BookFault> failure; // set: the book was not read, and nothing below applies
    TextEncoding encoding = TextEncoding::Windows1252;
    ByteOrderMark byteOrderMark = ByteOrderMark::None;
    std::optional<ByteOrder> utf16; // a book written in UTF-16, with its mark or without
    std::uint64_t size = 0;         // bytes read
    std::uint64_t sizeWhenOpened = 0;
    std::size_t lineCount = 0;   // the blank lines at the end included
    std::size_t recordCount = 0; // the lines before those
    // The lowest and highest birth year of the book's records; 0 when none has one.
    std::int32_t firstYear = 0;
    std::int32_t lastYear = 0;
    LineChecks checks;

    bool cutShort() const { return size < sizeWhenOpened; }
    // Lines read that have fewer or more fields than a record: each is a record all the
    // same, and checks list them.
    std::uint32_t linesNotRecords() const { return checks.lines(LineIssue::FieldCount).total; }
};

struct BookReport {
    std::string folder;
    std::vector<BookSummary> books; // book 1, then book 2 when its file is there
};

// `checks` hold one entry for each book read, in the order of folderBooks.books, as
// parseRecords made them; `records` are the records just parsed, still in file order.
BookReport makeBookReport(const std::string& folder, const FolderBooks& folderBooks,
                          std::vector<LineChecks> checks, const Records& records);

} // namespace birth
