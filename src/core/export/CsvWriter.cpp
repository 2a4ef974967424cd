#include "core/export/CsvWriter.h"

#include <array>

#include "core/export/BufferedOutput.h"
#include "core/export/DateForms.h"
#include "core/export/ShownValues.h"
#include "core/records/BirthRecord.h"
#include "core/text/Utf8.h"

namespace birth {

namespace {

constexpr std::size_t kProgressStep = 1024;

// The characters that put a value in double quotes.
constexpr std::array<bool, 256> kNeedsQuotes = [] {
    std::array<bool, 256> needs{};
    for (const char c : {',', '"', '\r', '\n'})
        needs[static_cast<unsigned char>(c)] = true;
    return needs;
}();

// Each field but the row's first follows a comma.
void appendField(std::string& row, std::string_view value, bool first = false)
{
    if (!first)
        row.push_back(',');
    // Looked up without a branch per byte: blanks would make one hard to foresee.
    bool quoted = false;
    for (const char c : value)
        quoted |= kNeedsQuotes[static_cast<unsigned char>(c)];
    if (!quoted) {
        row.append(value);
        return;
    }
    row.push_back('"');
    for (const char c : value) {
        if (c == '"')
            row.push_back('"');
        row.push_back(c);
    }
    row.push_back('"');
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
    BufferedOutput output(out);
    std::string& text = output.buffer();
    text.append(kUtf8ByteOrderMark);
    for (const RecordField column : kShownRows)
        appendField(text, withoutColon(texts.captions[rowIndex(column)]), column == kShownRows.front());
    appendField(text, texts.isoDateCaption);
    text.append("\r\n");

    ShownValues values(texts);
    for (std::size_t position = 0; position < records.count; ++position) {
        if (position % kProgressStep == 0 && progress && !progress(position, records.count))
            return ExportOutcome::Cancelled;
        prefetchAhead(records, position);
        const BirthRecord& record = records.at(position);
        values.read(record);
        for (const RecordField column : kShownRows)
            appendField(text, values[column], column == kShownRows.front());
        appendField(text, isoBirthDate(record.birthDate()));
        text.append("\r\n");
        output.pieceDone();
    }
    output.flush();
    if (progress && !progress(records.count, records.count))
        return ExportOutcome::Cancelled;
    return out ? ExportOutcome::Written : ExportOutcome::WriteFailed;
}

} // namespace birth
