// Arbitrary bytes as one book, taken only as far as its lines and their records: the
// encoding, the split into lines, the blank lines dropped at the end, the register's
// shape and the parse with its checks; no sort, no display. Small enough per input
// to run thousands a second, on inputs of hundreds of kilobytes.
//
// What must hold: no line is lost without a word. Against lines split here the
// simple way, every line that is not empty or blank (spaces and tabs) is a record,
// only blank lines follow the last record, and each record of another number of
// fields than 16 is counted, and listed among the first, under its own number.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <oneapi/tbb/global_control.h>

#include "core/records/BookFile.h"
#include "core/records/LineChecks.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/text/AsciiRanks.h"
#include "core/text/Collation.h"
#include "core/text/FieldSplitter.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"

namespace {

using namespace birth;

void require(bool holds)
{
    if (!holds)
        std::abort();
}

const Collation& englishCollation()
{
    static const Collation collation("en_US");
    return collation;
}

// Read off the collation once, not for every input.
const AsciiRanks& englishRanks()
{
    static const AsciiRanks ranks(englishCollation());
    return ranks;
}

const LoadLimits kLimits = loadLimitsFor(std::uint64_t{1} << 30);

// CR LF, a lone CR and a lone LF each end a line; a break at the very end adds none.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The text a book of these bytes holds, as the book file layer is to read it.
std::string textOf(std::string_view bytes)
{
    std::optional<ByteOrder> utf16;
    std::size_t markSize = 0;
    if (bytes.starts_with(kUtf16LeByteOrderMark) || bytes.starts_with(kUtf16BeByteOrderMark)) {
        utf16 = bytes.starts_with(kUtf16LeByteOrderMark) ? ByteOrder::LittleEndian : ByteOrder::BigEndian;
        markSize = 2;
    } else if (bytes.starts_with(kUtf8ByteOrderMark)) {
        return std::string(bytes.substr(kUtf8ByteOrderMark.size()));
    } else {
        utf16 = utf16OrderByNuls(bytes);
    }
    return utf16 ? utf8FromUtf16(bytes.substr(markSize), *utf16) : std::string(bytes);
}

void requireEveryLineTold(const std::vector<std::string_view>& lines, const Records& records,
                          const LineChecks& checks)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isBlank(lines[i]))
            kept = i + 1;
    }
    require(records.count() >= kept);
    require(records.count() <= lines.size());
    for (std::size_t i = records.count(); i < lines.size(); ++i)
        require(isBlank(lines[i]));

    LineFields fields;
    std::uint32_t notRecords = 0;
    const IssueLines& told = checks.lines(LineIssue::FieldCount);
    for (std::uint32_t i = 0; i < records.count(); ++i) {
        require(records.at(i).book() == "1");
        splitFields(lines[i], fields);
        if (fields.fields.size() == kFieldsOfARecord)
            continue;
        if (notRecords < told.listed.size()) {
            const CheckedLine& listed = told.listed[notRecords];
            require(listed.number == i + 1);
            require(lines[i].starts_with(listed.text));
            require(listed.detail == fields.fields.size());
        }
        ++notRecords;
    }
    require(told.total == notRecords);
    require(told.listed.size() == std::min<std::size_t>(notRecords, kListedLines));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The parse's parts on one thread: workers waiting for the next small input would
    // take more time than the inputs.
    static const tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = textOf(bytes);
    const std::vector<std::string_view> lines = linesOf(text);
    BookReading reading = bookFromBytes(std::string(bytes), '1', kLimits);
    if (!reading.book) {
        require(reading.fault.failure == BookFailure::NoLines);
        for (const std::string_view line : lines)
            require(isBlank(line));
        return 0;
    }
    require(reading.book->lineCount == lines.size());
    require(reading.book->recordCount == reading.book->lines.size());

    std::vector<BookText> books;
    books.push_back(std::move(*reading.book));
    Records records;
    PickLists lists(englishCollation(), englishRanks());
    std::vector<LineChecks> checks;
    parseRecords(books, records, lists, &checks);
    require(checks.size() == 1);
    requireEveryLineTold(lines, records, checks.front());
    return 0;
}
