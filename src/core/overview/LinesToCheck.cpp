#include "core/overview/LinesToCheck.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/parallel_sort.h>
#include <unordered_map>

#include "core/overview/BookOrder.h"
#include "core/overview/EntryDates.h"
#include "core/people/NameFolding.h"
#include "core/records/BirthRecord.h"

namespace birth {

namespace {

using Span = std::span<const BirthRecord* const>;
using std::chrono::sys_days;

// What the checks read of each record, in book order.
struct Entry {
    std::optional<std::chrono::year_month_day> born;
    std::optional<int> year; // readable
    std::string names;       // folded last, first, father and mother, 0-separated; empty without a first name
    std::string firstName;   // the first word folded
};

std::u16string_view firstWord(std::u16string_view name)
{
    const std::size_t start = name.find_first_not_of(u' ');
    if (start == std::u16string_view::npos)
        return {};
    name.remove_prefix(start);
    return name.substr(0, name.find(u' '));
}

std::vector<Entry> entriesOf(Span inOrder, const NameFolding& folding)
{
    std::vector<Entry> entries(inOrder.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, inOrder.size()),
                      [&](const tbb::blocked_range<std::size_t>& range) {
                          std::u16string decoded;
                          const auto fold = [&](std::string_view text, TextEncoding encoding) {
                              decoded.clear();
                              appendDecoded(text, encoding, decoded);
                              return folding.fold(decoded);
                          };
                          for (std::size_t index = range.begin(); index < range.end(); ++index) {
                              const BirthRecord& record = *inOrder[index];
                              Entry& entry = entries[index];
                              entry.born = wholeBirthDate(record);
                              entry.year = readableBirthYear(record);
                              const TextEncoding encoding = record.encoding();
                              decoded.clear();
                              appendDecoded(record.firstName(), encoding, decoded);
                              const std::string firstName = folding.fold(decoded);
                              entry.firstName = folding.fold(firstWord(decoded));
                              if (firstName.empty())
                                  continue;
                              entry.names = fold(record.lastName(), encoding);
                              entry.names.append(1, '\0').append(firstName);
                              entry.names.append(1, '\0').append(fold(record.father(), encoding));
                              entry.names.append(1, '\0').append(fold(record.mother(), encoding));
                          }
                      });
    return entries;
}

// Born the same day as written, or both whole dates at most kNearBirthDays apart.
bool nearBirth(const BirthRecord& a, const Entry& entryA, const BirthRecord& b, const Entry& entryB)
{
    if (entryA.born && entryB.born) {
        const auto days = (sys_days(*entryA.born) - sys_days(*entryB.born)).count();
        return days <= kNearBirthDays && days >= -kNearBirthDays;
    }
    return a.birthDate() == b.birthDate();
}

void findDuplicates(Span inOrder, const std::vector<Entry>& entries, std::vector<LineToCheck>& lines)
{
    std::vector<std::uint32_t> named;
    for (std::uint32_t index = 0; index < entries.size(); ++index)
        if (!entries[index].names.empty())
            named.push_back(index);
    // The entries of one child lie side by side, in book order.
    tbb::parallel_sort(named.begin(), named.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int names = entries[a].names.compare(entries[b].names);
        return names != 0 ? names < 0 : a < b;
    });
    for (std::size_t start = 0; start < named.size();) {
        std::size_t end = start + 1;
        while (end < named.size() && entries[named[end]].names == entries[named[start]].names)
            ++end;
        for (std::size_t later = start + 1; later < end; ++later) {
            const std::uint32_t second = named[later];
            for (std::size_t earlier = start; earlier < later; ++earlier) {
                const std::uint32_t first = named[earlier];
                if (nearBirth(*inOrder[first], entries[first], *inOrder[second], entries[second])) {
                    lines.push_back({CheckKind::LikelyDuplicate, inOrder[second], inOrder[first]});
                    break;
                }
            }
        }
        start = end;
    }
}

// The run of years holding most entries with no kSpanGapYears years in a row empty.
std::pair<int, int> spanOfYears(const std::vector<Entry>& entries)
{
    std::map<int, std::uint32_t> perYear;
    for (const Entry& entry : entries)
        if (entry.year)
            ++perYear[*entry.year];
    std::pair<int, int> best{0, 0};
    std::uint64_t bestCount = 0;
    for (auto run = perYear.begin(); run != perYear.end();) {
        auto last = run;
        std::uint64_t count = run->second;
        for (auto next = std::next(run); next != perYear.end() && next->first - last->first <= kSpanGapYears;
             ++next) {
            last = next;
            count += next->second;
        }
        if (count > bestCount) {
            bestCount = count;
            best = {run->first, last->first};
        }
        run = std::next(last);
    }
    return best;
}

void findImpossibleDates(Span inOrder, const std::vector<Entry>& entries, std::pair<int, int> span,
                         std::vector<LineToCheck>& lines)
{
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const BirthRecord* record = inOrder[index];
        if (dayNotInMonth(*record)) {
            LineToCheck line{CheckKind::ImpossibleBirthDate, record};
            line.dateFault = DateFault::DayNotInMonth;
            lines.push_back(line);
        } else if (const auto year = entries[index].year;
                   year && (*year < span.first || *year > span.second)) {
            LineToCheck line{CheckKind::ImpossibleBirthDate, record};
            line.dateFault = DateFault::YearOutsideSpan;
            lines.push_back(line);
        }
    }
}

void findRegisterDates(Span inOrder, const std::vector<Entry>& entries, int lateYears,
                       std::vector<LineToCheck>& lines)
{
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const std::optional<std::chrono::year_month_day> born = entries[index].born;
        if (!born)
            continue;
        const auto registered = wholeRegisterDate(inOrder[index]->recordDate());
        if (!registered)
            continue;
        if (*registered < *born) {
            lines.push_back({CheckKind::RegisteredBeforeBirth, inOrder[index]});
            continue;
        }
        // Whole years: a birthday not yet reached in the year of the register date does not count.
        int years = static_cast<int>(registered->year()) - static_cast<int>(born->year());
        if (std::chrono::month_day(registered->month(), registered->day()) <
            std::chrono::month_day(born->month(), born->day()))
            --years;
        if (years > lateYears) {
            LineToCheck line{CheckKind::RegisteredLate, inOrder[index]};
            line.count = static_cast<std::uint32_t>(years);
            lines.push_back(line);
        }
    }
}

enum class Sex : std::uint8_t { Male, Female, Other };

Sex sexOf(const BirthRecord& record)
{
    const std::string_view sex = record.sex();
    return sex.starts_with('M') ? Sex::Male : sex.starts_with('F') ? Sex::Female : Sex::Other;
}

void findSexAgainstFirstName(Span inOrder, const std::vector<Entry>& entries, std::vector<LineToCheck>& lines)
{
    struct Usage {
        std::uint32_t male = 0;
        std::uint32_t female = 0;
    };
    std::unordered_map<std::string_view, Usage> usage;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Sex sex = sexOf(*inOrder[index]);
        if (entries[index].firstName.empty() || sex == Sex::Other)
            continue;
        Usage& name = usage[entries[index].firstName];
        ++(sex == Sex::Male ? name.male : name.female);
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Sex sex = sexOf(*inOrder[index]);
        if (entries[index].firstName.empty() || sex == Sex::Other)
            continue;
        const Usage& name = usage.at(entries[index].firstName);
        const std::uint32_t total = name.male + name.female;
        const std::uint32_t other = sex == Sex::Male ? name.female : name.male;
        if (total >= kFirstNameEntries && other >= kUsualShare * total) {
            LineToCheck line{CheckKind::SexAgainstFirstName, inOrder[index]};
            line.count = total;
            line.usualCount = other;
            lines.push_back(line);
        }
    }
}

// What a form says whatever its letter case: "f", "F" and "Fem" read alike.
Sex readingOf(std::string_view form)
{
    const char first = form.empty() ? '\0' : form.front();
    return first == 'M' || first == 'm' ? Sex::Male : first == 'F' || first == 'f' ? Sex::Female : Sex::Other;
}

void findUnusualSexForms(Span inOrder, std::vector<LineToCheck>& lines)
{
    std::unordered_map<std::string_view, std::uint32_t> forms;
    std::uint64_t written = 0;
    for (const BirthRecord* record : inOrder) {
        if (!record->sex().empty()) {
            ++forms[record->sex()];
            ++written;
        }
    }
    const auto rare = [&](std::uint32_t uses) { return std::uint64_t{uses} * kRareFormShare < written; };
    // The readings some form says often: a rare form of one of them is a slip.
    std::array<bool, 3> usual{};
    for (const auto& [form, uses] : forms)
        if (!rare(uses))
            usual[static_cast<std::size_t>(readingOf(form))] = true;
    for (const BirthRecord* record : inOrder) {
        const std::string_view form = record->sex();
        if (form.empty())
            continue;
        const std::uint32_t uses = forms.at(form);
        const Sex reading = readingOf(form);
        if (rare(uses) && (reading == Sex::Other || usual[static_cast<std::size_t>(reading)])) {
            LineToCheck line{CheckKind::UnusualSexForm, record};
            line.count = uses;
            lines.push_back(line);
        }
    }
}

} // namespace

LinesToCheck findLinesToCheck(std::span<const BirthRecord* const> records, const CheckSettings& settings)
{
    LinesToCheck result;
    const std::vector<const BirthRecord*> inOrder = inBookOrder(records);
    const NameFolding folding(settings.locale);
    const std::vector<Entry> entries = entriesOf(inOrder, folding);
    const auto span = spanOfYears(entries);
    result.firstSpanYear = span.first;
    result.lastSpanYear = span.second;

    std::vector<LineToCheck> duplicates, dates, registerDates, firstNames, forms;
    tbb::parallel_invoke(
        [&] { findDuplicates(inOrder, entries, duplicates); },
        [&] { findImpossibleDates(inOrder, entries, span, dates); },
        [&] { findRegisterDates(inOrder, entries, settings.lateRegistrationYears, registerDates); },
        [&] { findSexAgainstFirstName(inOrder, entries, firstNames); },
        [&] { findUnusualSexForms(inOrder, forms); });
    for (const auto* kind : {&duplicates, &dates, &registerDates, &firstNames, &forms})
        result.lines.insert(result.lines.end(), kind->begin(), kind->end());

    // Book order, a line's kinds in the order of CheckKind.
    std::unordered_map<const BirthRecord*, std::uint32_t> place;
    place.reserve(result.lines.size());
    for (const LineToCheck& line : result.lines)
        place.emplace(line.record, 0);
    for (std::uint32_t index = 0; index < inOrder.size(); ++index)
        if (const auto found = place.find(inOrder[index]); found != place.end())
            found->second = index;
    std::ranges::sort(result.lines, [&](const LineToCheck& a, const LineToCheck& b) {
        const std::uint32_t placeA = place.at(a.record);
        const std::uint32_t placeB = place.at(b.record);
        return placeA != placeB ? placeA < placeB : a.kind < b.kind;
    });
    for (const LineToCheck& line : result.lines)
        ++result.counts[static_cast<std::size_t>(line.kind)];
    return result;
}

} // namespace birth
