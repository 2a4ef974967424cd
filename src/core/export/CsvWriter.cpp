#include "core/export/CsvWriter.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/export/BufferedOutput.h"
#include "core/export/DateForms.h"
#include "core/export/PrefetchAhead.h"
#include "core/export/ShownValues.h"
#include "core/records/BirthRecord.h"
#include "core/text/Utf8.h"

namespace birth {

namespace {

constexpr std::size_t kProgressStep = 1024;

// Whether any of the eight bytes in `eight` is `c`.
constexpr bool hasByte(std::uint64_t eight, char c)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const std::uint64_t differences = eight ^ (kOnes * static_cast<unsigned char>(c));
    return ((differences - kOnes) & ~differences & kHighBits) != 0;
}

// The same byte by byte, by table, for the few bytes after the last eight.
constexpr std::array<bool, 256> kQuoteWorthy = [] {
    std::array<bool, 256> worthy{};
    for (const char c : {',', '"', '\r', '\n'})
        worthy[static_cast<unsigned char>(c)] = true;
    return worthy;
}();

// Whether `value` holds a comma, a double quote or a line break; eight bytes at a
// time, as the export looks at every byte it writes.
bool needsQuotes(std::string_view value)
{
    std::size_t at = 0;
    for (; at + 8 <= value.size(); at += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, value.data() + at, 8);
        if (hasByte(eight, ',') || hasByte(eight, '"') || hasByte(eight, '\r') || hasByte(eight, '\n'))
            return true;
    }
    bool worthy = false;
    for (; at < value.size(); ++at)
        worthy |= kQuoteWorthy[static_cast<unsigned char>(value[at])];
    return worthy;
}

// Each field but the row's first follows a comma.
void appendField(BufferedOutput& csv, std::string_view value, bool first = false)
{
    if (!first)
        csv.append(',');
    if (!needsQuotes(value)) {
        csv.append(value);
        return;
    }
    csv.append('"');
    for (std::size_t quote = value.find('"'); quote != std::string_view::npos; quote = value.find('"')) {
        csv.append(value.substr(0, quote + 1));
        csv.append('"');
        value.remove_prefix(quote + 1);
    }
    csv.append(value);
    csv.append('"');
}

std::string_view withoutColon(std::string_view caption)
{
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.remove_suffix(1);
    return caption;
}

} // namespace

ExportOutcome writeCsv(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                       const ExportProgress& progress)
{
    BufferedOutput csv(out);
    csv.append(kUtf8ByteOrderMark);
    for (const RecordField column : kShownRows)
        appendField(csv, withoutColon(texts.captions[rowIndex(column)]), column == kShownRows.front());
    appendField(csv, texts.isoDateCaption);
    csv.append("\r\n");

    ShownValues values(texts);
    for (std::size_t position = 0; position < records.size(); ++position) {
        if (position % kProgressStep == 0 && progress && !progress(position, records.size()))
            return ExportOutcome::Cancelled;
        prefetchAhead(records, position);
        const BirthRecord& record = *records[position];
        values.read(record);
        for (const RecordField column : kShownRows)
            appendField(csv, values[column], column == kShownRows.front());
        appendField(csv, isoBirthDate(record.birthDate()));
        csv.append("\r\n");
        csv.pieceDone();
    }
    csv.flush();
    if (progress && !progress(records.size(), records.size()))
        return ExportOutcome::Cancelled;
    return out ? ExportOutcome::Written : ExportOutcome::WriteFailed;
}

} // namespace birth
