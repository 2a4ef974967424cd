#include "core/records/RegisterShape.h"

#include <algorithm>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include "core/text/FieldSplitter.h"

namespace birth {

namespace {

// Lines split at once at the least: fewer cost more to hand to the cores than to split.
constexpr std::size_t kFewestLinesAtOnce = 4096;

// Marks in `isRecord` which of lines first .. end - 1 have the fields of a record, on every core.
void markRecords(const std::vector<std::string_view>& lines, std::size_t first, std::size_t end,
                 std::vector<char>& isRecord)
{
    tbb::parallel_for(tbb::blocked_range<std::size_t>(first, end, 1024),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          LineFields fields;
                          for (std::size_t i = part.begin(); i < part.end(); ++i) {
                              splitFields(lines[i], fields);
                              isRecord[i] = fields.fields.size() == kFieldsOfARecord;
                          }
                      });
}

} // namespace

RegisterShape registerShapeOf(const std::vector<std::string_view>& lines)
{
    RegisterShape shape;
    std::vector<char> isRecord(lines.size());
    std::size_t records = 0;
    std::size_t marked = 0;
    for (std::size_t i = 0; i < lines.size();) {
        if (2 * records >= lines.size())
            return shape;
        // Lines are split in rounds, each of as many lines as could make the book sure
        // to be a register: a large register is split only halfway, as line by line.
        const std::size_t recordsStillNeeded =
            (lines.size() + 1) / 2 - std::min(records, (lines.size() + 1) / 2);
        const std::size_t end =
            std::min(lines.size(), marked + std::max(recordsStillNeeded, kFewestLinesAtOnce));
        markRecords(lines, marked, end, isRecord);
        marked = end;
        for (; i < end; ++i) {
            // A register is sure once half its lines are records.
            if (2 * records >= lines.size())
                return shape;
            if (isRecord[i])
                ++records;
            else
                ++shape.linesNotRecords;
        }
    }
    shape.looksLikeRegister = 2 * records >= lines.size();
    return shape;
}

} // namespace birth
