// Arbitrary bytes as book file contents, taken through everything start-up and the
// first show do with them: the encoding, lines, records with every conversion, pick
// lists, the year range, a sort by every tab, the letter index and the display texts.
// The first byte chooses where the bytes are cut into book 1 and book 2, so that a
// corpus file stays a plain book file; a part without a line is a book that fails to
// load, as a missing or blank file does. A part that starts with a UTF-16 byte-order
// mark (0xFF 0xFE as the first bytes leaves all to book 1) is read as UTF-16; and every
// book, written out again in UTF-16 either way round, must read as the same text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <oneapi/tbb/global_control.h>

#include "core/browse/LetterIndex.h"
#include "core/records/BookFile.h"
#include "core/records/Conversions.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/records/YearRange.h"
#include "core/sorting/RecordSort.h"
#include "core/sorting/SortKeys.h"
#include "core/text/Collation.h"
#include "core/text/TextEncoding.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"

namespace {

using namespace birth;

// A broken promise of the code under test: libFuzzer keeps the input as a crash.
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

const MonthNames kEnglishMonths{u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                u"July",    u"August",   u"September", u"October", u"November", u"December"};

// Far above any input's needs, yet small enough that the limits' sums are taken.
const LoadLimits kLimits = loadLimitsFor(std::uint64_t{1} << 30);

std::string utf16Bytes(std::u16string_view text, ByteOrder order)
{
    std::string bytes(order == ByteOrder::LittleEndian ? kUtf16LeByteOrderMark : kUtf16BeByteOrderMark);
    for (const char16_t unit : text) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += order == ByteOrder::LittleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// The book's text written in UTF-16 reads as that text in UTF-8, line for line.
void requireSameInUtf16(const BookText& book)
{
    const std::size_t markSize = book.byteOrderMark == ByteOrderMark::Utf8 ? kUtf8ByteOrderMark.size() : 0;
    const std::u16string text = decode(std::string_view(book.bytes).substr(markSize), book.encoding);
    const std::string utf8 = encodeUtf8(text);
    for (const ByteOrder order : {ByteOrder::LittleEndian, ByteOrder::BigEndian}) {
        const BookReading reading = bookFromBytes(utf16Bytes(text, order), book.number, kLimits);
        require(reading.book.has_value());
        require(reading.book->bytes == utf8);
        require(reading.book->encoding == TextEncoding::Utf8);
        require(reading.book->lineCount == splitLines(utf8).size());
        require(reading.book->recordCount == reading.book->lines.size());
    }
}

// What readBook makes of a file holding `bytes`; nullopt where the book fails to load.
std::optional<BookText> bookOf(std::string_view bytes, char number)
{
    BookReading reading = bookFromBytes(std::string(bytes), number, kLimits);
    if (!reading.book) {
        require(reading.fault.failure == BookFailure::NoLines);
        return std::nullopt;
    }
    for (std::string_view line : reading.book->lines)
        require(line.find_first_of("\r\n") == std::string_view::npos);
    require(reading.book->fileSize == bytes.size());
    requireSameInUtf16(*reading.book);
    return std::move(reading.book);
}

void readPickLists(const PickLists& lists)
{
    for (const PickList* list :
         {&lists.pages, &lists.fathers, &lists.mothers, &lists.places, &lists.residences}) {
        const std::vector<EncodedText> entries = list->encodedEntries();
        require(entries.size() == list->size());
        for (std::size_t i = 1; i < entries.size(); ++i)
            require(englishCollation().compare(entries[i - 1].bytes, entries[i - 1].encoding,
                                               entries[i].bytes, entries[i].encoding) < 0);
    }
    for (const PickList* parents : {&lists.fathers, &lists.mothers})
        require(parentChoices(*parents).size() == parents->size());
    const YearRange range = computeYearRange(lists.years);
    require(range.titleSuffix.empty() == lists.years.empty());
}

std::vector<const BirthRecord*> referencesOf(const Records& records)
{
    std::vector<const BirthRecord*> references;
    for (std::uint32_t i = 0; i < records.count(); ++i)
        references.push_back(records.ref(i));
    return references;
}

// The sort only exchanges references, and leaves them in the order's keys.
void sortInOrder(Records& records, SortOrder order)
{
    std::vector<const BirthRecord*> before = referencesOf(records);
    sortRecords(records, order, englishCollation());
    std::vector<const BirthRecord*> after = referencesOf(records);
    const auto keyAt = [&records, order](std::uint32_t i) { return sortKeyText(records.at(i), order); };
    for (std::uint32_t i = 1; i < records.count(); ++i)
        require(englishCollation().compare(keyAt(i - 1), records.at(i - 1).encoding(), keyAt(i),
                                           records.at(i).encoding()) <= 0);
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    require(after == before);
}

void checkLetterIndex(const Records& records)
{
    const LetterTargets letters = indexLetters(records);
    for (int letter = 0; letter < kLetterCount; ++letter) {
        if (const auto target = letters.target[letter]) {
            const BirthRecord& record = records.at(*target);
            require(indexLetter(record.lastName(), record.encoding()) == 'A' + letter);
        }
    }
}

// Every field kept whole reads alike alone and among all of its record's texts, and
// is told longer than its field is laid out for exactly when it has more characters
// of its encoding; a byte of Windows-1252 shows as one character, whatever the byte.
void requireLayoutWidthTold(const BirthRecord& record)
{
    const auto texts = record.texts();
    for (std::size_t index = 0; index < kRecordFieldCount; ++index) {
        const auto field = static_cast<RecordField>(index);
        const std::string_view text = record.text(field);
        require(exceedsLayoutWidth(text, field, record.encoding()) ==
                (characterCount(text, record.encoding()) > layoutWidthOf(field)));
        require(text == texts[index]);
        if (record.encoding() == TextEncoding::Windows1252)
            require(decode(text, record.encoding()).size() == text.size());
    }
}

void showRecords(const Records& records)
{
    for (std::uint32_t i = 0; i < records.count(); ++i) {
        const BirthRecord& record = records.at(i);
        requireLayoutWidthTold(record);
        readBirthDate(record.birthDate(), kEnglishMonths);
    }
}

void startUp(std::vector<BookText> books)
{
    if (books.empty())
        return;
    Records records;
    PickLists lists(englishCollation());
    std::size_t lineCount = 0;
    for (const BookText& book : books)
        lineCount += book.lines.size();
    parseRecords(books, records, lists);
    require(records.count() == lineCount);
    readPickLists(lists);
    // Every order, the Name order last as at the first show.
    for (auto order = kSortOrders.rbegin(); order != kSortOrders.rend(); ++order)
        sortInOrder(records, *order);
    checkLetterIndex(records);
    showRecords(records);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Everything on this thread, so that an input runs the same way each time: the
    // coverage libFuzzer steers by, and an input it keeps, do not depend on how a pool
    // of workers happened to share the work, and no pool of the machine's size per
    // process waits on workers the other processes keep from the cores. The results
    // are the same on any number of threads; the tests check the threads themselves.
    static const tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // 0xFF leaves every byte to book 1.
    const std::size_t cut =
        bytes.empty() ? 0 : bytes.size() * (static_cast<unsigned char>(bytes.front()) + 1) / 256;
    std::vector<BookText> books;
    for (auto book : {bookOf(bytes.substr(0, cut), '1'), bookOf(bytes.substr(cut), '2')}) {
        if (book)
            books.push_back(std::move(*book));
    }
    startUp(std::move(books));
    return 0;
}
