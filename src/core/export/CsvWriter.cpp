#include "core/export/CsvWriter.h"

#include "core/export/BufferedOutput.h"
#include "core/export/DateForms.h"
#include "core/export/PrefetchAhead.h"
#include "core/export/ShownValues.h"
#include "core/records/BirthRecord.h"
#include "core/text/ByteScan.h"
#include "core/text/Utf8.h"

namespace birth {

namespace {

constexpr std::size_t kProgressStep = 1024;

// Each field but the row's first follows a comma.
void appendField(BufferedOutput& csv, std::string_view value, bool first = false)
{
    if (!first)
        csv.append(',');
    if (!containsAnyOf<',', '"', '\r', '\n'>(value)) {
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
