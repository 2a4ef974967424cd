#pragma once
// Asks the memory ahead of time for the records that come some places after
// `position` in `records`: a list's records lie scattered over the register, and
// waiting for each one in turn would take much of an export's time.

#include "core/export/ExportTexts.h"
#include "core/records/BirthRecord.h"

namespace birth {

inline void prefetchAhead(const RecordSequence& records, std::size_t position)
{
    // The record first, its texts once it has come: it holds where they are.
    constexpr std::size_t kRecordAhead = 16;
    constexpr std::size_t kTextsAhead = 8;
    constexpr std::size_t kCacheLine = 64;
    if (position + kRecordAhead < records.size())
        __builtin_prefetch(records[position + kRecordAhead]);
    if (position + kTextsAhead < records.size()) {
        const BirthRecord& record = *records[position + kTextsAhead];
        const char* const end = record.notes().data() + record.notes().size();
        for (const char* line = record.book().data(); line < end; line += kCacheLine)
            __builtin_prefetch(line);
    }
}

} // namespace birth
