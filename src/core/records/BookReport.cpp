#include "core/records/BookReport.h"

#include <algorithm>

#include "core/records/Records.h"

namespace birth {

namespace {

// The year of a stored date of eight digits; 0 for "Unknown", an empty date or no year.
std::int32_t yearOf(std::string_view storedDate)
{
    if (storedDate.size() < 8 ||
        !std::all_of(storedDate.begin(), storedDate.begin() + 8, [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    std::int32_t year = 0;
    for (const char c : storedDate.substr(0, 4))
        year = year * 10 + (c - '0');
    return year;
}

void takeYearRange(const Records& records, std::uint32_t first, std::uint32_t end, BookSummary& summary)
{
    for (std::uint32_t i = first; i < end; ++i) {
        const std::int32_t year = yearOf(records.at(i).birthDate());
        if (year == 0)
            continue;
        summary.firstYear = summary.firstYear == 0 ? year : std::min(summary.firstYear, year);
        summary.lastYear = std::max(summary.lastYear, year);
    }
}

} // namespace

BookReport makeBookReport(const std::string& folder, const FolderBooks& folderBooks,
                          std::vector<LineChecks> checks, const Records& records)
{
    BookReport report{folder, {}};
    std::size_t read = 0;
    std::uint32_t firstRecord = 0;
    for (const BookOutcome& outcome : folderBooks.outcomes) {
        BookSummary& summary = report.books.emplace_back();
        summary.number = outcome.number;
        summary.path = outcome.path;
        summary.failure = outcome.failure;
        if (outcome.failure)
            continue;
        const BookText& book = folderBooks.books[read];
        summary.encoding = book.encoding;
        summary.byteOrderMark = book.byteOrderMark;
        summary.utf16 = book.utf16;
        summary.size = book.fileSize;
        summary.sizeWhenOpened = book.sizeWhenOpened;
        summary.lineCount = book.lineCount;
        summary.recordCount = book.recordCount;
        if (read < checks.size())
            summary.checks = std::move(checks[read]);
        const auto endRecord = static_cast<std::uint32_t>(
            std::min<std::size_t>(firstRecord + book.recordCount, records.count()));
        takeYearRange(records, firstRecord, endRecord, summary);
        firstRecord = endRecord;
        ++read;
    }
    return report;
}

} // namespace birth
