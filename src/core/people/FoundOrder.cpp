#include "core/people/FoundOrder.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/records/BirthRecord.h"
#include "core/sorting/SortKeys.h"
#include "core/text/Collation.h"
#include "core/text/TextRoutines.h"

namespace birth {

namespace {

// Sorts by keys made once per record, not once per comparison.
template <typename MakeKey>
std::vector<const BirthRecord*> sortedByKey(const std::vector<const BirthRecord*>& records, MakeKey makeKey,
                                            SortDirection direction)
{
    using Key = decltype(makeKey(*records.front()));
    std::vector<std::pair<Key, const BirthRecord*>> keyed;
    keyed.reserve(records.size());
    for (const BirthRecord* record : records)
        keyed.emplace_back(makeKey(*record), record);
    const bool descending = direction == SortDirection::Descending;
    std::stable_sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        return descending ? b.first < a.first : a.first < b.first;
    });
    std::vector<const BirthRecord*> sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed)
        sorted.push_back(entry.second);
    return sorted;
}

// The key of a text field: its sort key in the collation.
auto collated(const Collation& collation, std::string_view (BirthRecord::*field)() const)
{
    return [&collation, field](const BirthRecord& record) {
        return collation.sortKey((record.*field)(), record.encoding());
    };
}

std::tuple<std::int32_t, std::int32_t, std::int32_t> placeInBook(const BirthRecord& record)
{
    return {valueOf(record.book(), record.encoding()), valueOf(record.page(), record.encoding()),
            valueOf(record.line(), record.encoding())};
}

} // namespace

std::vector<const BirthRecord*> sortFound(std::vector<const BirthRecord*> records, FoundColumn givenOrder,
                                          FoundColumn column, SortDirection direction,
                                          const Collation& collation)
{
    if (records.empty())
        return records;
    if (column == givenOrder) {
        if (direction == SortDirection::Descending)
            std::reverse(records.begin(), records.end());
        return records;
    }
    switch (column) {
    case FoundColumn::Name:
        return sortedByKey(
            records,
            [&collation](const BirthRecord& record) {
                return collation.sortKey(sortKeyText(record, SortOrder::Name), record.encoding());
            },
            direction);
    case FoundColumn::BirthDate:
        return sortedByKey(records, collated(collation, &BirthRecord::birthDate), direction);
    case FoundColumn::Father:
        return sortedByKey(records, collated(collation, &BirthRecord::father), direction);
    case FoundColumn::Mother:
        return sortedByKey(records, collated(collation, &BirthRecord::mother), direction);
    case FoundColumn::PlaceInBook:
        return sortedByKey(records, placeInBook, direction);
    }
    return records;
}

} // namespace birth
