#include "core/export/CsvWriter.h"

#include <oneapi/tbb/enumerable_thread_specific.h>

#include <optional>
#include <string>

#include "core/export/CsvField.h"
#include "core/export/DateForms.h"
#include "core/export/ExportChunks.h"
#include "core/export/ExportStream.h"
#include "core/export/LinkedRecords.h"
#include "core/export/PrefetchAhead.h"
#include "core/export/ShownValues.h"
#include "core/export/TextPattern.h"
#include "core/family/Generations.h"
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

// A thread's room for a record's values and its parents' places, kept from one row to the next.
struct RowScratch {
    explicit RowScratch(const ExportTexts& texts) : values(texts) {}

    ShownValues values;
    std::string place;
    std::string book, page, line;
};

// Where the parent's own record stands, "Book 2, page 001, line 14", or nothing.
void appendOwnRecord(TextBuffer& csv, const OwnBirth& parent, const TextPattern& recordPlace,
                     RowScratch& scratch)
{
    scratch.place.clear();
    if (const BirthRecord* own = parent.record) {
        for (std::string* part : {&scratch.book, &scratch.page, &scratch.line})
            part->clear();
        appendTrimmedUtf8(own->book(), own->encoding(), scratch.book);
        appendTrimmedUtf8(own->page(), own->encoding(), scratch.page);
        appendTrimmedUtf8(own->line(), own->encoding(), scratch.line);
        recordPlace.appendTo(scratch.place, {scratch.book, scratch.page, scratch.line});
    }
    appendCsvField(csv, scratch.place);
}

// The parents' own records of the rows some places on, as prefetchAhead does for the list:
// the family, then its parents' records, then their texts.
void prefetchParentsAhead(const LinkedRecords& linked, std::size_t position)
{
    constexpr std::size_t kFamilyAhead = 24;
    constexpr std::size_t kRecordsAhead = 12;
    constexpr std::size_t kTextsAhead = 6;
    const std::size_t count = linked.exportedCount();
    if (position + kFamilyAhead < count)
        __builtin_prefetch(linked.familyAt(position + kFamilyAhead));
    if (const Family* family =
            position + kRecordsAhead < count ? linked.familyAt(position + kRecordsAhead) : nullptr) {
        prefetchRecord(family->father.record);
        prefetchRecord(family->mother.record);
    }
    if (const Family* family =
            position + kTextsAhead < count ? linked.familyAt(position + kTextsAhead) : nullptr) {
        for (const BirthRecord* parent : {family->father.record, family->mother.record}) {
            if (parent)
                __builtin_prefetch(parent->book().data());
        }
    }
}

// One row a record, in its order; with generations, its parents' own records last.
void appendRows(const RecordSequence& records, const LinkedRecords* linked, const TextPattern& recordPlace,
                const ExportChunk& chunk, RowScratch& scratch, TextBuffer& csv)
{
    const OwnBirth none;
    for (std::size_t position = chunk.first; position < chunk.end; ++position) {
        prefetchAhead(records, position);
        if (linked)
            prefetchParentsAhead(*linked, position);
        const BirthRecord& record = *records[position];
        scratch.values.read(record);
        for (const RecordField column : kShownRows)
            appendCsvField(csv, scratch.values[column], column == kShownRows.front());
        appendCsvField(csv, isoBirthDate(record.keptBirthDate()));
        if (linked) {
            const Family* family = linked->familyAt(position);
            appendOwnRecord(csv, family ? family->father : none, recordPlace, scratch);
            appendOwnRecord(csv, family ? family->mother : none, recordPlace, scratch);
        }
        csv.append("\r\n");
    }
}

} // namespace

ExportOutcome writeCsv(std::ostream& out, const RecordSequence& records, const ExportTexts& texts,
                       const ExportLinks* links, const ExportProgress& progress)
{
    ExportStream csv(out, progress, records.size());
    TextBuffer header;
    header.append(kUtf8ByteOrderMark);
    for (const RecordField column : kShownRows)
        appendCsvField(header, withoutColon(texts.captions[rowIndex(column)]), column == kShownRows.front());
    appendCsvField(header, texts.isoDateCaption);
    if (links) {
        appendCsvField(header, texts.fatherOwnRecordCaption);
        appendCsvField(header, texts.motherOwnRecordCaption);
    }
    header.append("\r\n");
    if (!csv.take(header.view()))
        return csv.outcome();
    std::optional<LinkedRecords> linked;
    if (links)
        linked.emplace(records, *links);
    const TextPattern recordPlace(texts.recordPlace);
    // Each thread keeps its own room for a record's values.
    tbb::enumerable_thread_specific<RowScratch> scratches([&texts] { return RowScratch(texts); });
    const auto rows = [&](ExportChunk& chunk) {
        appendRows(records, linked ? &*linked : nullptr, recordPlace, chunk, scratches.local(), chunk.text);
    };
    if (!exportInChunks<ExportChunk>(
            records.size(), {{tbb::filter_mode::parallel, rows}},
            [&csv](const ExportChunk& chunk) { return csv.take(chunk.text.view(), chunk.end); }))
        return csv.outcome();
    return csv.finish({});
}

} // namespace birth
