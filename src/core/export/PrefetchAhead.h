#pragma once
// Asks the memory ahead of time for the records that come some places after
// `position` in `records`: a list's records lie scattered over the register, and
// waiting for each one in turn would take much of an export's time.

#include "core/export/ExportTexts.h"
#include "core/records/BirthRecord.h"

namespace birth {

// The record first, its texts once it has come: it holds where they are.
inline void prefetchRecord(const BirthRecord* record)
{
    __builtin_prefetch(record);
}

inline void prefetchTexts(const BirthRecord& record)
{
    constexpr std::size_t kCacheLine = 64;
    const char* const end = record.notes().data() + record.notes().size();
    for (const char* line = record.book().data(); line < end; line += kCacheLine)
        __builtin_prefetch(line);
}

inline void prefetchAhead(const RecordSequence& records, std::size_t position)
{
    constexpr std::size_t kRecordAhead = 16;
    constexpr std::size_t kTextsAhead = 8;
    if (position + kRecordAhead < records.size())
        prefetchRecord(records[position + kRecordAhead]);
    if (position + kTextsAhead < records.size())
        prefetchTexts(*records[position + kTextsAhead]);
}

} // namespace birth
