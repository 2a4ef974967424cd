#pragma once
// Records made from texts in a test: each field named with its text, in any order.
//   addRecord(records, {{RecordField::LastName, "Hale"}, {RecordField::Book, "1"}});

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/records/RecordWriter.h"
#include "core/records/Records.h"

namespace birth::testrecords {

using FieldTexts = std::vector<std::pair<RecordField, std::string_view>>;

inline BirthRecord makeRecord(TextArena& arena, FieldTexts texts,
                              TextEncoding encoding = TextEncoding::Windows1252)
{
    std::ranges::stable_sort(texts, {}, &FieldTexts::value_type::first);
    RecordWriter writer(arena, encoding);
    for (const auto& [field, text] : texts)
        writer.set(field, text);
    return writer.finish();
}

inline const BirthRecord& addRecord(Records& records, FieldTexts texts,
                                    TextEncoding encoding = TextEncoding::Windows1252)
{
    return records.append(makeRecord(records.texts(), std::move(texts), encoding));
}

} // namespace birth::testrecords
