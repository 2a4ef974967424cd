#include "core/overview/BookOrder.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <tbb/parallel_for.h>
#include <tbb/parallel_sort.h>
#include <tuple>
#include <utility>

#include "core/records/BirthRecord.h"

namespace birth {

namespace {

constexpr std::size_t kMostDigits = 7;
// A number as the sort key holds it: a field that is none comes after every number.
constexpr std::uint64_t kNumberBits = 24;
constexpr std::uint64_t kAfterNumbers = (std::uint64_t{1} << kNumberBits) - 1;

std::uint64_t keyOf(int number)
{
    return number == kNoNumber ? kAfterNumbers : static_cast<std::uint64_t>(number);
}

// Book, page and line in one number, and the place in the order given.
using Place = std::pair<std::uint64_t, std::uint32_t>;

// The books' texts, each with its rank in their order.
std::map<std::string_view, std::uint64_t> bookRanks(std::span<const BirthRecord* const> records)
{
    std::map<std::string_view, std::uint64_t> ranks;
    std::string_view last;
    for (const BirthRecord* record : records) {
        // Books come in long runs: most records need no look-up.
        if (record->book() != last || ranks.empty())
            last = ranks.try_emplace(record->book(), 0).first->first;
    }
    std::uint64_t rank = 0;
    for (auto& [book, value] : ranks)
        value = rank++;
    return ranks;
}

// Stable-sorts each run of places that `sameRun` keeps together by `before`.
template <class SameRun, class Before>
void sortRuns(std::vector<Place>& places, SameRun sameRun, Before before)
{
    for (std::size_t start = 0; start < places.size();) {
        std::size_t end = start + 1;
        while (end < places.size() && sameRun(places[start], places[end]))
            ++end;
        if (end - start > 1)
            std::stable_sort(places.begin() + static_cast<std::ptrdiff_t>(start),
                             places.begin() + static_cast<std::ptrdiff_t>(end), before);
        start = end;
    }
}

// The pages and lines written as no number follow the order of their texts.
void orderTexts(std::vector<Place>& places, std::span<const BirthRecord* const> records)
{
    const auto pageOf = [](const Place& place) { return place.first >> kNumberBits; };
    const auto textPage = [&](const Place& a, const Place& b) {
        return pageOf(a) == pageOf(b) && (pageOf(a) & kAfterNumbers) == kAfterNumbers;
    };
    sortRuns(places, textPage, [&](const Place& a, const Place& b) {
        const auto lineKey = [](const Place& place) { return place.first & kAfterNumbers; };
        const BirthRecord& recordA = *records[a.second];
        const BirthRecord& recordB = *records[b.second];
        return std::tuple(recordA.page(), lineKey(a), recordA.line()) <
               std::tuple(recordB.page(), lineKey(b), recordB.line());
    });
    const auto textLine = [&](const Place& a, const Place& b) {
        return a.first == b.first && (a.first & kAfterNumbers) == kAfterNumbers &&
               records[a.second]->page() == records[b.second]->page();
    };
    sortRuns(places, textLine, [&](const Place& a, const Place& b) {
        return records[a.second]->line() < records[b.second]->line();
    });
}

} // namespace

std::optional<int> digitsNumber(std::string_view text, std::size_t mostDigits)
{
    if (text.empty() || text.size() > mostDigits)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<int> writtenNumber(std::string_view field)
{
    return digitsNumber(field, kMostDigits);
}

BookOrder inBookOrder(std::span<const BirthRecord* const> records)
{
    const std::map<std::string_view, std::uint64_t> ranks = bookRanks(records);
    std::vector<Place> places(records.size());
    std::vector<int> pages(records.size());
    std::vector<int> lines(records.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, records.size()), [&](const auto& range) {
        for (std::size_t index = range.begin(); index < range.end(); ++index) {
            const BirthRecord& record = *records[index];
            pages[index] = writtenNumber(record.page()).value_or(kNoNumber);
            lines[index] = writtenNumber(record.line()).value_or(kNoNumber);
            const std::uint64_t key = ranks.at(record.book()) << (2 * kNumberBits) |
                                      keyOf(pages[index]) << kNumberBits | keyOf(lines[index]);
            places[index] = {key, static_cast<std::uint32_t>(index)};
        }
    });
    tbb::parallel_sort(places.begin(), places.end());
    orderTexts(places, records);

    BookOrder order;
    order.records.resize(records.size());
    order.pages.resize(records.size());
    order.lines.resize(records.size());
    for (std::size_t index = 0; index < places.size(); ++index) {
        const std::uint32_t given = places[index].second;
        order.records[index] = records[given];
        order.pages[index] = pages[given];
        order.lines[index] = lines[given];
    }
    return order;
}

std::vector<BookRun> bookRuns(std::span<const BirthRecord* const> inOrder)
{
    std::vector<BookRun> runs;
    std::size_t start = 0;
    for (std::size_t index = 1; index <= inOrder.size(); ++index) {
        if (index == inOrder.size() || inOrder[index]->book() != inOrder[start]->book()) {
            runs.push_back({start, index - start});
            start = index;
        }
    }
    return runs;
}

} // namespace birth
