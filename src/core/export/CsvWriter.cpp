#include "core/export/CsvWriter.h"

#include <oneapi/tbb/enumerable_thread_specific.h>

#include "core/export/CsvField.h"
#include "core/export/DateForms.h"
#include "core/export/ExportChunks.h"
#include "core/export/ExportStream.h"
#include "core/export/PrefetchAhead.h"
#include "core/export/ShownValues.h"
#include "core/records/BirthRecord.h"
#include "core/text/Utf8.h"

namespace birth {

namespace {

std::string_view withoutColon(std::string_view caption)
{
    while (!caption.empty() && (caption.back() == ':' || caption.back() == ' '))
        caption.remove_suffix(1);
    return caption;
}

// One row a record, in its order.
void appendRows(const RecordSequence& records, const ExportChunk& chunk, ShownValues& values, TextBuffer& csv)
{
    for (std::size_t position = chunk.first; position < chunk.end; ++position) {
        prefetchAhead(records, position);
        const BirthRecord& record = *records[position];
        values.read(record);
        for (const RecordField column : kShownRows)
            appendCsvField(csv, values[column], column == kShownRows.front());
        appendCsvField(csv, isoBirthDate(record.keptBirthDate()));
        csv.append("\r\n");
    }
}

} // namespace

ExportOutcome writeCsv(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                       const ExportProgress& progress)
{
    ExportStream csv(out, progress, records.size());
    TextBuffer header;
    header.append(kUtf8ByteOrderMark);
    for (const RecordField column : kShownRows)
        appendCsvField(header, withoutColon(texts.captions[rowIndex(column)]), column == kShownRows.front());
    appendCsvField(header, texts.isoDateCaption);
    header.append("\r\n");
    if (!csv.take(header.view()))
        return csv.outcome();
    // Each thread keeps its own room for a record's values.
    tbb::enumerable_thread_specific<ShownValues> values([&texts] { return ShownValues(texts); });
    const auto rows = [&](ExportChunk& chunk) { appendRows(records, chunk, values.local(), chunk.text); };
    if (!exportInChunks<ExportChunk>(
            records.size(), {{tbb::filter_mode::parallel, rows}},
            [&csv](const ExportChunk& chunk) { return csv.take(chunk.text.view(), chunk.end); }))
        return csv.outcome();
    return csv.finish({});
}

} // namespace birth
