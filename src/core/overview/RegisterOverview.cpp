#include "core/overview/RegisterOverview.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <string_view>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <unordered_map>

#include "core/overview/BookOrder.h"
#include "core/overview/EntryDates.h"
#include "core/records/BirthRecord.h"
#include "core/text/Utf8.h"

namespace birth {

namespace {

using List = std::vector<const BirthRecord*>;
using Span = std::span<const BirthRecord* const>;

constexpr int kNoYear = std::numeric_limits<int>::min();
constexpr std::uint32_t kNoText = std::numeric_limits<std::uint32_t>::max();

// The records of `run` in the order of their group, each group's in the order of
// `run`; `groupOf` gives the group (below `groupCount`) of the record at an index
// of `run`. Returns the list and where each group's records start (groupCount + 1).
template <class GroupOf>
std::pair<List, std::vector<std::uint32_t>> groupedBy(Span run, std::size_t groupCount, GroupOf groupOf)
{
    std::vector<std::uint32_t> starts(groupCount + 1, 0);
    for (std::size_t index = 0; index < run.size(); ++index)
        ++starts[groupOf(index) + 1];
    for (std::size_t group = 1; group <= groupCount; ++group)
        starts[group] += starts[group - 1];
    List list(run.size());
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::size_t index = 0; index < run.size(); ++index)
        list[next[groupOf(index)]++] = run[index];
    return {std::move(list), std::move(starts)};
}

void countSex(const BirthRecord& record, SexCounts& counts)
{
    const std::string_view sex = record.sex();
    if (sex.starts_with('M'))
        ++counts.boys;
    else if (sex.starts_with('F'))
        ++counts.girls;
    else
        ++counts.notWritten;
}

int decadeOf(int year)
{
    return year >= 0 ? year / 10 * 10 : (year - 9) / 10 * 10;
}

// `years` holds the readable year of each record of `run`, or kNoYear.
BirthsOverTime birthsOverTime(Span run, std::span<const int> years, std::deque<List>& lists)
{
    BirthsOverTime births;
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (const int year : years) {
        if (year != kNoYear) {
            first = std::min(first, year);
            last = std::max(last, year);
        }
    }
    const bool anyYear = first <= last;
    const std::size_t yearCount = anyYear ? static_cast<std::size_t>(last - first + 1) : 0;
    // Group 0 holds the records without a year, group 1 + n the year first + n.
    auto [list, starts] = groupedBy(run, yearCount + 1, [&](std::size_t index) {
        return years[index] == kNoYear ? std::size_t{0} : static_cast<std::size_t>(years[index] - first + 1);
    });
    const List& kept = lists.emplace_back(std::move(list));
    const Span all(kept);
    const auto groupSpan = [&all, &starts = starts](std::size_t group) {
        return all.subspan(starts[group], starts[group + 1] - starts[group]);
    };

    births.withoutYear = groupSpan(0);
    for (const BirthRecord* record : births.withoutYear)
        countSex(*record, births.withoutYearCounts);
    for (std::size_t group = 1; group <= yearCount; ++group) {
        const int year = first + static_cast<int>(group - 1);
        births.years.push_back({year, groupSpan(group)});
        const bool empty = births.years.back().records.empty();
        if (empty && (births.gaps.empty() || births.gaps.back().next != nullptr))
            births.gaps.push_back({year, year, nullptr});
        else if (empty)
            births.gaps.back().last = year;
        else if (!births.gaps.empty() && births.gaps.back().next == nullptr)
            births.gaps.back().next = births.years.back().records.front();
        if (births.decades.empty() || births.decades.back().decade != decadeOf(year))
            births.decades.push_back({decadeOf(year), {}, {}});
    }
    // Each decade's records run from its first year's start to its last year's end.
    for (DecadeRow& row : births.decades) {
        const std::size_t firstGroup = static_cast<std::size_t>(std::max(row.decade, first) - first + 1);
        const std::size_t lastGroup = static_cast<std::size_t>(std::min(row.decade + 9, last) - first + 1);
        row.records = all.subspan(starts[firstGroup], starts[lastGroup + 1] - starts[firstGroup]);
        for (const BirthRecord* record : row.records)
            countSex(*record, row.counts);
    }
    return births;
}

// The distinct texts of one field across the register, in UTF-8, and each record's.
struct FieldTexts {
    std::vector<std::string_view> texts;
    std::vector<std::uint32_t> ofRecord; // an index into texts, or kNoText
    std::deque<std::string> converted;   // the texts whose bytes were not UTF-8 already
};

std::string_view surnameOf(std::string_view lastName)
{
    // A doubtful reading is still the name.
    if (lastName.starts_with('['))
        lastName.remove_prefix(1);
    if (lastName.ends_with(']'))
        lastName.remove_suffix(1);
    return lastName;
}

template <class TextOf> FieldTexts fieldTexts(Span inOrder, TextOf textOf)
{
    FieldTexts field;
    field.ofRecord.resize(inOrder.size(), kNoText);
    std::unordered_map<std::string_view, std::uint32_t> known;
    for (std::size_t index = 0; index < inOrder.size(); ++index) {
        const BirthRecord& record = *inOrder[index];
        std::string_view text = textOf(record);
        if (text.empty())
            continue;
        const bool ascii =
            std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii)
            text = field.converted.emplace_back(encodeUtf8(decode(text, record.encoding())));
        const auto [entry, added] = known.try_emplace(text, static_cast<std::uint32_t>(field.texts.size()));
        if (added)
            field.texts.push_back(text);
        else if (!ascii)
            field.converted.pop_back();
        field.ofRecord[index] = entry->second;
    }
    return field;
}

// The texts of `field` among the records of `run`, which starts at `offset` of the
// register's list, most frequent first.
std::vector<TextCount> frequencies(Span run, std::size_t offset, const FieldTexts& field,
                                   std::deque<List>& lists)
{
    const std::size_t textCount = field.texts.size();
    // Group 0 holds the records without the text.
    auto [list, starts] = groupedBy(run, textCount + 1, [&](std::size_t index) {
        const std::uint32_t text = field.ofRecord[offset + index];
        return text == kNoText ? std::size_t{0} : std::size_t{text} + 1;
    });
    const List& kept = lists.emplace_back(std::move(list));
    std::vector<TextCount> counts;
    for (std::size_t text = 0; text < textCount; ++text) {
        const std::uint32_t count = starts[text + 2] - starts[text + 1];
        if (count > 0)
            counts.push_back({std::string(field.texts[text]), Span(kept).subspan(starts[text + 1], count)});
    }
    std::ranges::sort(counts, [](const TextCount& a, const TextCount& b) {
        return a.records.size() != b.records.size() ? a.records.size() > b.records.size() : a.text < b.text;
    });
    return counts;
}

// The numbers missing from 1 up to each number of `numbered` (ascending, repeats
// allowed), with the first record after them.
template <class Item, class NumberOf, class FirstOf>
std::vector<NumberGap> gapsIn(const std::vector<Item>& numbered, NumberOf numberOf, FirstOf firstOf)
{
    std::vector<NumberGap> gaps;
    int before = 0;
    for (const Item& item : numbered) {
        const int number = numberOf(item);
        if (number > before + 1)
            gaps.push_back({before + 1, number - 1, firstOf(item)});
        before = std::max(before, number);
    }
    return gaps;
}

// One page's records in book order, with the line number of each.
PageRow pageRow(Span records, int page, std::span<const int> lines)
{
    PageRow row;
    row.page = std::string(records.front()->page());
    row.number = page;
    row.records = records;
    // Each line number once, with where its records start; the lines of no number come last.
    std::vector<std::pair<int, std::size_t>> numbered;
    for (std::size_t index = 0; index < records.size() && lines[index] != kNoNumber; ++index)
        if (numbered.empty() || numbered.back().first != lines[index])
            numbered.push_back({lines[index], index});
    row.skippedLines = gapsIn(
        numbered, [](const auto& line) { return line.first; },
        [&](const auto& line) { return records[line.second]; });
    for (std::size_t at = 0; at < numbered.size(); ++at) {
        std::size_t end = numbered[at].second + 1;
        while (end < records.size() && lines[end] == numbered[at].first)
            ++end;
        if (end - numbered[at].second > 1)
            row.repeatedLines.push_back(
                {numbered[at].first, records.subspan(numbered[at].second, end - numbered[at].second)});
    }
    return row;
}

// One book's records in book order, so that its pages follow one another, with the
// page and line number of each.
BookPages bookPages(Span run, std::span<const int> pageNumbers, std::span<const int> lineNumbers)
{
    BookPages pages;
    std::size_t start = 0;
    const auto samePage = [&](std::size_t a, std::size_t b) {
        return pageNumbers[a] != kNoNumber ? pageNumbers[a] == pageNumbers[b]
                                           : run[a]->page() == run[b]->page();
    };
    for (std::size_t index = 1; index <= run.size(); ++index) {
        if (index == run.size() || !samePage(start, index)) {
            pages.pages.push_back(pageRow(run.subspan(start, index - start), pageNumbers[start],
                                          lineNumbers.subspan(start, index - start)));
            start = index;
        }
    }
    std::vector<const PageRow*> numbered;
    std::vector<std::size_t> sizes;
    for (const PageRow& page : pages.pages) {
        if (page.number != kNoNumber)
            numbered.push_back(&page);
        sizes.push_back(page.records.size());
    }
    pages.skippedPages = gapsIn(
        numbered, [](const PageRow* page) { return page->number; },
        [](const PageRow* page) { return page->records.front(); });
    if (!sizes.empty()) {
        const auto middle = sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 2);
        std::ranges::nth_element(sizes, middle);
        pages.medianLines = static_cast<std::uint32_t>(*middle);
    }
    for (PageRow& page : pages.pages)
        page.fewerLinesThanMost = page.records.size() * 4 < std::size_t{pages.medianLines} * 3;
    return pages;
}

struct RegisterFields {
    std::vector<int> years; // each record's readable year, or kNoYear
    FieldTexts places;
    FieldTexts residences;
    FieldTexts surnames;
};

RegisterFields registerFields(Span inOrder)
{
    RegisterFields fields;
    fields.years.resize(inOrder.size());
    tbb::parallel_invoke(
        [&] {
            tbb::parallel_for(tbb::blocked_range<std::size_t>(0, inOrder.size()),
                              [&](const tbb::blocked_range<std::size_t>& range) {
                                  for (std::size_t index = range.begin(); index < range.end(); ++index)
                                      fields.years[index] =
                                          readableBirthYear(*inOrder[index]).value_or(kNoYear);
                              });
        },
        [&] { fields.places = fieldTexts(inOrder, [](const BirthRecord& r) { return r.birthPlace(); }); },
        [&] { fields.residences = fieldTexts(inOrder, [](const BirthRecord& r) { return r.residence(); }); },
        [&] {
            fields.surnames =
                fieldTexts(inOrder, [](const BirthRecord& r) { return surnameOf(r.lastName()); });
        });
    return fields;
}

// The tables of `run`, which starts at `offset` of the register's list.
OverviewTables tablesOf(Span run, std::size_t offset, const RegisterFields& fields, std::deque<List>& lists)
{
    OverviewTables tables;
    tables.entries = static_cast<std::uint32_t>(run.size());
    std::deque<List> yearList, placeList, residenceList, surnameList;
    tbb::parallel_invoke(
        [&] {
            tables.births =
                birthsOverTime(run, std::span(fields.years).subspan(offset, run.size()), yearList);
        },
        [&] { tables.frequencies.places = frequencies(run, offset, fields.places, placeList); },
        [&] { tables.frequencies.residences = frequencies(run, offset, fields.residences, residenceList); },
        [&] { tables.frequencies.surnames = frequencies(run, offset, fields.surnames, surnameList); });
    for (std::deque<List>* made : {&yearList, &placeList, &residenceList, &surnameList})
        for (List& list : *made)
            lists.push_back(std::move(list));
    return tables;
}

} // namespace

RegisterOverview makeRegisterOverview(RecordSpan records)
{
    RegisterOverview overview;
    std::deque<List> lists;
    BookOrder order = inBookOrder(records);
    const List& inOrder = lists.emplace_back(std::move(order.records));
    const RegisterFields fields = registerFields(inOrder);
    const std::vector<BookRun> runs = bookRuns(inOrder);
    overview.books.resize(runs.size());
    std::vector<std::deque<List>> bookLists(runs.size());

    // Part 0 is the whole register, part 1 + n the book n.
    tbb::parallel_for(
        std::size_t{0}, runs.size() + 1,
        [&](std::size_t part) {
            if (part == 0) {
                overview.whole = tablesOf(inOrder, 0, fields, lists);
                return;
            }
            const std::size_t book = part - 1;
            const auto [start, size] = runs[book];
            const Span run = Span(inOrder).subspan(start, size);
            BookOverview& bookOverview = overview.books[book];
            bookOverview.book = std::string(run.front()->book());
            bookOverview.tables = tablesOf(run, start, fields, bookLists[book]);
            bookOverview.pages = bookPages(run, std::span(order.pages).subspan(start, size),
                                           std::span(order.lines).subspan(start, size));
        },
        tbb::simple_partitioner());
    for (std::deque<List>& made : bookLists)
        for (List& list : made)
            lists.push_back(std::move(list));
    overview.m_lists.reserve(lists.size());
    for (List& list : lists)
        overview.m_lists.push_back(std::move(list));
    return overview;
}

} // namespace birth
