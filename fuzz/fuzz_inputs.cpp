// What the user types, taken through the code that reads it: the month, day and
// year of the birth-date search (checked, turned into a pattern and scanned over a
// few records from any start), the book and page search and the field searches,
// and the jump count.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <oneapi/tbb/global_control.h>

#include "core/browse/DateSearch.h"
#include "core/browse/FieldSearch.h"
#include "core/browse/Navigation.h"
#include "core/records/BookFile.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/text/Collation.h"
#include "core/text/TextRoutines.h"

namespace {

using namespace birth;

// A broken promise of the code under test: libFuzzer keeps the input as a crash.
void require(bool holds)
{
    if (!holds)
        std::abort();
}

constexpr std::size_t kMaxTextLength = 300; // past the 255 characters of a short text

const MonthNames kEnglishNames{u"January", u"February", u"March",     u"April",   u"May",      u"June",
                               u"July",    u"August",   u"September", u"October", u"November", u"December"};
const MonthNames kGermanNames{u"Januar", u"Februar", u"M\u00e4rz", u"April",   u"Mai",      u"Juni",
                              u"Juli",   u"August",  u"September", u"Oktober", u"November", u"Dezember"};

// A few records with dates of every stored form: eight digits, with "*", without a
// day, "Unknown", empty.
struct SampleRecords {
    SampleRecords()
    {
        BookText book;
        book.bytes =
            "001,1,Adams,Ann,F,W,\"John Adams\",\"Mary Lee\",Elm,Farmer,March,7,1896,Elm,\"\",\"\"\n"
            "001,2,Brown,Bob,M,W,---,Unknown,Oak,Smith,Unknown,Unknown,Unknown,Oak,\"\",twin\n"
            "002,1,[Cole],Cy,M,B,\"Jon Cole Jr.\",\"Ida (Ray) Cole\",Ash,\"\",Feb,29,1892*,Ash,\"\",\"\"\n"
            "002,2,Dunn,Di,F,W,\"Al Van Dunn\",\"Eve Dunn\",Elm,\"\",Sept,14,19--,Elm,\"\",\"\"\n"
            "003,1,Eads,Ed\n"
            "105,9,Ford,Fay,F,W,\"Lou Ford\",\"Sue Ford\",Fir,\"\",\"\",\"\",c1871,Fir,\"\",\"\"\n";
        book.lines = splitLines(book.bytes);
        PickLists lists(collation);
        std::vector<BookText> books{book};
        parseRecords(books, records, lists);
    }
    const Collation collation{"en_US"};
    Records records;
};

// The bytes as UTF-16 code units, two at a time: lone surrogates and all.
std::u16string utf16Of(const std::string& bytes)
{
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                             static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}

void searchBirthDate(FuzzedDataProvider& data, const Records& records)
{
    const std::string monthBytes = data.ConsumeRandomLengthString(kMaxTextLength);
    const MonthNames& names = data.ConsumeBool() ? kEnglishNames : kGermanNames;
    DateChoice choice;
    choice.anyMonth = data.ConsumeBool();
    choice.anyDay = data.ConsumeBool();
    choice.anyYear = data.ConsumeBool();
    choice.month = resolveMonth(utf16Of(monthBytes), names);
    require(choice.month == -1 || (choice.month >= 1 && choice.month <= 12));
    choice.monthText = monthBytes;
    choice.dayText = data.ConsumeRandomLengthString(kMaxTextLength);
    choice.yearText = data.ConsumeRandomLengthString(kMaxTextLength);
    const auto minYear = data.ConsumeIntegral<std::int32_t>();
    const auto maxYear = data.ConsumeIntegral<std::int32_t>();
    const auto start = data.ConsumeIntegral<std::int32_t>();

    const std::string quoted = validateSearchDate(choice, minYear, maxYear);
    if (!quoted.empty())
        return;
    require(choice.anyMonth || choice.month >= 1);
    const std::string pattern = datePattern(choice);
    require(pattern.size() >= 4);
    const std::optional<std::uint32_t> found = findDate(records, pattern, start);
    if (!found)
        return;
    require(*found < records.count() && static_cast<std::int64_t>(*found) >= start);
    require(dateMatches(pattern, dateSearchText(records.at(*found))));
    DateSearchState state;
    state.found(*found, records.count());
    require(state.start >= 0 && static_cast<std::uint32_t>(state.start) < records.count());
}

void searchFields(FuzzedDataProvider& data, const Records& records)
{
    const std::string book = data.ConsumeRandomLengthString(kMaxTextLength);
    const std::string pageText = data.ConsumeRandomLengthString(kMaxTextLength);
    const std::string lastPage = data.ConsumeRandomLengthString(kMaxTextLength);
    const std::string key = pageKey(pageText);
    require(key.size() == 3);
    if (pageKeyInRange(key, lastPage)) {
        if (const auto found = findBookPage(records, book, key))
            require(records.at(*found).page() == key && records.at(*found).book() == book);
    }
    const auto field = data.PickValueInArray(
        {SearchField::Father, SearchField::Mother, SearchField::BirthPlace, SearchField::Residence});
    const std::string text = data.ConsumeRandomLengthString(kMaxTextLength);
    if (const auto found = findFirst(records, field, SearchText::fromWindows1252(text)))
        require(*found < records.count());
}

// The count as typed into the jump-count dialog, then both jumps with it.
void enterJumpCount(FuzzedDataProvider& data)
{
    const auto count = data.ConsumeIntegralInRange<std::uint32_t>(1, 65535);
    const auto current = data.ConsumeIntegralInRange<std::uint32_t>(0, count - 1);
    const std::string entered = data.ConsumeRemainingBytesAsString();
    const std::int32_t value = valueOf(entered);
    const std::optional<std::int32_t> accepted = acceptedJumpCount(entered);
    require(accepted.has_value() == (value >= kMinJumpCount && value <= kMaxJumpCount));
    if (accepted) {
        require(*accepted == value);
        for (const Move jump : {Move::JumpBack, Move::JumpForward})
            require(moveTarget(jump, current, count, *accepted) < count);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    // Everything on this thread, so that an input runs the same way each time.
    static const tbb::global_control oneThread(tbb::global_control::max_allowed_parallelism, 1);
    static const SampleRecords sample;
    const Records& records = sample.records;
    FuzzedDataProvider data(bytes, size);
    searchBirthDate(data, records);
    searchFields(data, records);
    enterJumpCount(data);
    return 0;
}
