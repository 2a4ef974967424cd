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
#include <tuple>
#include <unordered_map>

#include "core/overview/BookOrder.h"
#include "core/overview/EntryDates.h"
#include "core/overview/ParentAges.h"
#include "core/people/NameFolding.h"
#include "core/records/BirthRecord.h"

namespace birth {

namespace {

using Span = std::span<const BirthRecord* const>;
using std::chrono::sys_days;

constexpr std::uint32_t kNoName = 0; // a name that folds to nothing
// An entry is compared with at most so many entries of its names and birth before it,
// so that a register of one entry written a million times is checked in its time too.
constexpr std::size_t kMostEntriesCompared = 256;

// What the checks read of each record, in book order.
struct Entry {
    std::optional<std::chrono::year_month_day> born;
    std::optional<int> year;          // readable
    std::uint32_t lastName = kNoName; // folded names, each distinct one numbered
    std::uint32_t firstName = kNoName;
    std::uint32_t firstWord = kNoName; // of the first name
};

std::u16string_view firstWord(std::u16string_view name)
{
    const std::size_t start = name.find_first_not_of(u' ');
    if (start == std::u16string_view::npos)
        return {};
    name.remove_prefix(start);
    return name.substr(0, name.find(u' '));
}

// Numbers for folded names: names that fold alike get the same one. Each text as
// written is folded once, as the register repeats most names many times.
class FoldedNames {
  public:
    explicit FoldedNames(const NameFolding& folding) : m_folding(folding) {}

    // The number of the text folded, and of its first word folded.
    std::pair<std::uint32_t, std::uint32_t> numberOf(std::string_view text, TextEncoding encoding)
    {
        auto& written = m_written[static_cast<std::size_t>(encoding)];
        if (const auto known = written.find(text); known != written.end())
            return known->second;
        m_decoded.clear();
        appendDecoded(text, encoding, m_decoded);
        const std::pair numbers{folded(m_folding.fold(m_decoded)),
                                folded(m_folding.fold(firstWord(m_decoded)))};
        written.emplace(text, numbers);
        return numbers;
    }

  private:
    std::uint32_t folded(std::string key)
    {
        if (key.empty())
            return kNoName;
        return m_folded.try_emplace(std::move(key), static_cast<std::uint32_t>(m_folded.size() + 1))
            .first->second;
    }

    const NameFolding& m_folding;
    std::array<std::unordered_map<std::string_view, std::pair<std::uint32_t, std::uint32_t>>, 2> m_written;
    std::unordered_map<std::string, std::uint32_t> m_folded;
    std::u16string m_decoded;
};

std::vector<Entry> entriesOf(Span inOrder, const NameFolding& folding)
{
    std::vector<Entry> entries(inOrder.size());
    tbb::parallel_invoke(
        [&] {
            tbb::parallel_for(tbb::blocked_range<std::size_t>(0, inOrder.size()), [&](const auto& range) {
                for (std::size_t index = range.begin(); index < range.end(); ++index) {
                    entries[index].born = wholeBirthDate(*inOrder[index]);
                    entries[index].year = readableBirthYear(*inOrder[index]);
                }
            });
        },
        [&] {
            FoldedNames names(folding);
            for (std::size_t index = 0; index < inOrder.size(); ++index)
                entries[index].lastName =
                    names.numberOf(inOrder[index]->lastName(), inOrder[index]->encoding()).first;
        },
        [&] {
            FoldedNames names(folding);
            for (std::size_t index = 0; index < inOrder.size(); ++index) {
                std::tie(entries[index].firstName, entries[index].firstWord) =
                    names.numberOf(inOrder[index]->firstName(), inOrder[index]->encoding());
            }
        });
    return entries;
}

// Parents' names folded, each text once.
class FoldedParents {
  public:
    explicit FoldedParents(const NameFolding& folding) : m_folding(folding) {}

    bool sameParents(const BirthRecord& a, const BirthRecord& b)
    {
        return same(a.father(), a.encoding(), b.father(), b.encoding()) &&
               same(a.mother(), a.encoding(), b.mother(), b.encoding());
    }

  private:
    bool same(std::string_view a, TextEncoding encodingA, std::string_view b, TextEncoding encodingB)
    {
        return (a == b && encodingA == encodingB) || folded(a, encodingA) == folded(b, encodingB);
    }
    const std::string& folded(std::string_view text, TextEncoding encoding)
    {
        auto& known = m_folded[static_cast<std::size_t>(encoding)];
        const auto [entry, added] = known.try_emplace(text);
        if (added)
            entry->second = m_folding.fold(decode(text, encoding));
        return entry->second;
    }

    const NameFolding& m_folding;
    std::array<std::unordered_map<std::string_view, std::string>, 2> m_folded;
};

void findDuplicates(Span inOrder, const std::vector<Entry>& entries, const NameFolding& folding,
                    std::vector<LineToCheck>& lines)
{
    // Named entries by their names, those of a whole birth date by its day, the others
    // by the date as written, so that the entries of one child lie near one another.
    struct Named {
        std::uint32_t lastName;
        std::uint32_t firstName;
        bool whole;
        std::int32_t day;
        std::uint32_t index;
    };
    std::vector<Named> named;
    for (std::uint32_t index = 0; index < entries.size(); ++index) {
        const Entry& entry = entries[index];
        if (entry.firstName == kNoName)
            continue;
        const std::int32_t day = entry.born ? sys_days(*entry.born).time_since_epoch().count() : 0;
        named.push_back({entry.lastName, entry.firstName, entry.born.has_value(), day, index});
    }
    tbb::parallel_sort(named.begin(), named.end(), [&](const Named& a, const Named& b) {
        if (std::tie(a.lastName, a.firstName, a.whole, a.day) !=
            std::tie(b.lastName, b.firstName, b.whole, b.day))
            return std::tie(a.lastName, a.firstName, a.whole, a.day) <
                   std::tie(b.lastName, b.firstName, b.whole, b.day);
        if (!a.whole) {
            const int dates = inOrder[a.index]->birthDate().compare(inOrder[b.index]->birthDate());
            if (dates != 0)
                return dates < 0;
        }
        return a.index < b.index;
    });

    // Of each entry found a second time, the first entry of the child in book order.
    std::unordered_map<std::uint32_t, std::uint32_t> firstOf;
    FoldedParents parents(folding);
    const auto sameBirth = [&](const Named& a, const Named& b) {
        if (a.lastName != b.lastName || a.firstName != b.firstName || a.whole != b.whole)
            return false;
        if (a.whole)
            return b.day - a.day <= kNearBirthDays;
        return inOrder[a.index]->birthDate() == inOrder[b.index]->birthDate();
    };
    for (std::size_t later = 1; later < named.size(); ++later) {
        for (std::size_t earlier = later; earlier-- > 0 && later - earlier <= kMostEntriesCompared &&
                                          sameBirth(named[earlier], named[later]);) {
            const std::uint32_t first = std::min(named[earlier].index, named[later].index);
            const std::uint32_t second = std::max(named[earlier].index, named[later].index);
            if (!parents.sameParents(*inOrder[first], *inOrder[second]))
                continue;
            const auto [entry, added] = firstOf.try_emplace(second, first);
            if (!added)
                entry->second = std::min(entry->second, first);
        }
    }
    for (const auto& [second, first] : firstOf)
        lines.push_back({CheckKind::LikelyDuplicate, inOrder[second], inOrder[first]});
}

// From the first to the last run of years holding at least one in kSpanShare of the
// entries, a run ending where kSpanGapYears years in a row have none; the run of most
// entries where none holds as many.
std::pair<int, int> spanOfYears(const std::vector<Entry>& entries)
{
    std::map<int, std::uint32_t> perYear;
    std::uint64_t dated = 0;
    for (const Entry& entry : entries) {
        if (entry.year) {
            ++perYear[*entry.year];
            ++dated;
        }
    }
    struct Run {
        int first;
        int last;
        std::uint64_t entries;
    };
    std::vector<Run> runs;
    for (const auto& [year, count] : perYear) {
        if (runs.empty() || year - runs.back().last > kSpanGapYears)
            runs.push_back({year, year, 0});
        runs.back().last = year;
        runs.back().entries += count;
    }
    std::optional<std::pair<int, int>> span;
    for (const Run& run : runs) {
        if (run.entries * kSpanShare >= dated)
            span = std::pair(span ? span->first : run.first, run.last);
    }
    if (!span && !runs.empty()) {
        const Run& most = *std::ranges::max_element(runs, {}, &Run::entries);
        span = std::pair(most.first, most.last);
    }
    return span.value_or(std::pair(0, 0));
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
    std::vector<Usage> usage;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Sex sex = sexOf(*inOrder[index]);
        const std::uint32_t name = entries[index].firstWord;
        if (name == kNoName || sex == Sex::Other)
            continue;
        if (name >= usage.size())
            usage.resize(name + 1);
        ++(sex == Sex::Male ? usage[name].male : usage[name].female);
    }
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const Sex sex = sexOf(*inOrder[index]);
        if (entries[index].firstWord == kNoName || sex == Sex::Other)
            continue;
        const Usage& name = usage[entries[index].firstWord];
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
    const std::vector<const BirthRecord*> inOrder = inBookOrder(records).records;
    const NameFolding folding(settings.locale);
    const std::vector<Entry> entries = entriesOf(inOrder, folding);
    const auto span = spanOfYears(entries);
    result.firstSpanYear = span.first;
    result.lastSpanYear = span.second;

    std::vector<LineToCheck> duplicates, dates, registerDates, firstNames, forms, parentAges;
    tbb::parallel_invoke(
        [&] { findDuplicates(inOrder, entries, folding, duplicates); },
        [&] { findImpossibleDates(inOrder, entries, span, dates); },
        [&] { findRegisterDates(inOrder, entries, settings.lateRegistrationYears, registerDates); },
        [&] { findSexAgainstFirstName(inOrder, entries, firstNames); },
        [&] { findUnusualSexForms(inOrder, forms); });
    if (settings.generations) {
        findParentAges(parentLinksOf(*settings.generations), parentAges);
        result.parentAgesChecked = true;
    }
    for (const auto* kind : {&duplicates, &dates, &registerDates, &firstNames, &forms, &parentAges})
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
