#include "core/records/RegisterShape.h"

#include "core/text/FieldSplitter.h"

namespace birth {

RegisterShape registerShapeOf(const std::vector<std::string_view>& lines)
{
    RegisterShape shape;
    std::size_t records = 0;
    LineFields fields;
    for (const std::string_view line : lines) {
        // A register is sure once half its lines are records: a large book is not split twice.
        if (2 * records >= lines.size())
            return shape;
        splitFields(line, fields);
        if (fields.fields.size() == kFieldsOfARecord)
            ++records;
        else
            ++shape.linesNotRecords;
    }
    shape.looksLikeRegister = 2 * records >= lines.size();
    return shape;
}

} // namespace birth
