#include "core/overview/BookOrder.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <tbb/parallel_sort.h>
#include <tuple>

#include "core/records/BirthRecord.h"

namespace birth {

namespace {

constexpr int kNotANumber = std::numeric_limits<int>::max();
constexpr std::size_t kMostDigits = 9;

struct Place {
    std::string_view book;
    int page = 0;
    int line = 0;
    std::string_view pageText; // compared only for pages not written as numbers
    std::string_view lineText;
    std::uint32_t given = 0; // the place in the order given
    const BirthRecord* record = nullptr;

    bool operator<(const Place& other) const
    {
        return std::tie(book, page, pageText, line, lineText, given) <
               std::tie(other.book, other.page, other.pageText, other.line, other.lineText, other.given);
    }
};

int numberOrLast(std::string_view field)
{
    return writtenNumber(field).value_or(kNotANumber);
}

} // namespace

std::optional<int> writtenNumber(std::string_view field)
{
    if (field.empty() || field.size() > kMostDigits)
        return std::nullopt;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::vector<const BirthRecord*> inBookOrder(std::span<const BirthRecord* const> records)
{
    std::vector<Place> places(records.size());
    for (std::size_t index = 0; index < records.size(); ++index) {
        const BirthRecord& record = *records[index];
        Place& place = places[index];
        place.book = record.book();
        place.page = numberOrLast(record.page());
        place.line = numberOrLast(record.line());
        if (place.page == kNotANumber)
            place.pageText = record.page();
        if (place.line == kNotANumber)
            place.lineText = record.line();
        place.given = static_cast<std::uint32_t>(index);
        place.record = &record;
    }
    tbb::parallel_sort(places.begin(), places.end());
    std::vector<const BirthRecord*> ordered(records.size());
    std::ranges::transform(places, ordered.begin(), &Place::record);
    return ordered;
}

std::vector<std::span<const BirthRecord* const>> bookRuns(std::span<const BirthRecord* const> inOrder)
{
    std::vector<std::span<const BirthRecord* const>> runs;
    std::size_t start = 0;
    for (std::size_t index = 1; index <= inOrder.size(); ++index) {
        if (index == inOrder.size() || inOrder[index]->book() != inOrder[start]->book()) {
            runs.push_back(inOrder.subspan(start, index - start));
            start = index;
        }
    }
    return runs;
}

} // namespace birth
