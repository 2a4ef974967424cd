#include "core/export/CsvWriter.h"

#include "core/export/DateForms.h"
#include "core/export/ShownValues.h"
#include "core/records/BirthRecord.h"
#include "core/text/Utf8.h"

namespace birth {

namespace {

constexpr std::size_t kProgressStep = 1024;

// Each field but the row's first follows a comma.
void appendField(std::string& row, std::string_view value, bool first = false)
{
    if (!first)
        row.push_back(',');
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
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
    std::string row;
    for (const RecordField column : kShownRows)
        appendField(row, withoutColon(texts.captions[rowIndex(column)]), column == kShownRows.front());
    appendField(row, texts.isoDateCaption);
    out << kUtf8ByteOrderMark << row << "\r\n";

    RowValues values;
    for (std::size_t position = 0; position < records.count; ++position) {
        if (position % kProgressStep == 0 && progress && !progress(position, records.count))
            return ExportOutcome::Cancelled;
        const BirthRecord& record = records.at(position);
        shownValues(record, texts, values);
        row.clear();
        for (const RecordField column : kShownRows)
            appendField(row, values[rowIndex(column)], column == kShownRows.front());
        appendField(row, isoBirthDate(record.birthDate()));
        out << row << "\r\n";
    }
    out.flush();
    if (progress && !progress(records.count, records.count))
        return ExportOutcome::Cancelled;
    return out ? ExportOutcome::Written : ExportOutcome::WriteFailed;
}

} // namespace birth
