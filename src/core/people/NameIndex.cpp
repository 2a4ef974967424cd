#include "core/people/NameIndex.h"

#include <algorithm>

#include <numeric>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/parallel_sort.h>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "core/people/DaitchMokotoff.h"
#include "core/people/Spellings.h"
#include "core/records/BirthRecord.h"

namespace birth {

namespace {

// A typed text's words are split at blanks and commas only: "Smith-Jones" typed is one name.
constexpr std::u16string_view kTypedSeparators = u",";

// The words of `text` folded, those without a letter or digit left out.
std::vector<std::string> foldedWordsOf(std::u16string_view text, std::u16string_view separators,
                                       const NameFolding& folding)
{
    std::vector<std::string> folded;
    for (const std::u16string_view word : wordsOf(text, separators)) {
        if (std::string key = folding.fold(word); !key.empty())
            folded.push_back(std::move(key));
    }
    return folded;
}

// A parent is stored "Last, First[, Suffix][ (note)]" or "Last[ (note)]": the last
// name ends at the first comma, or before the note when no comma comes first.
std::size_t parentLastNameEnd(std::string_view stored)
{
    return std::min(stored.find(','), stored.find(" ("));
}

std::string_view parentLastName(std::string_view stored)
{
    return stored.substr(0, parentLastNameEnd(stored));
}

std::string_view parentFirstName(std::string_view stored)
{
    const std::size_t end = parentLastNameEnd(stored);
    return end == std::string_view::npos ? std::string_view{} : stored.substr(end + 1);
}

std::string_view personOf(const BirthRecord& record, PersonOfRecord person)
{
    return person == PersonOfRecord::Father ? record.father() : record.mother();
}

FieldOfRecord lastNameField(PersonOfRecord person)
{
    if (person == PersonOfRecord::Child)
        return [](const BirthRecord& r) { return r.lastName(); };
    return [person](const BirthRecord& r) { return parentLastName(personOf(r, person)); };
}

FieldOfRecord firstNameField(PersonOfRecord person)
{
    if (person == PersonOfRecord::Child)
        return [](const BirthRecord& r) { return r.firstName(); };
    return [person](const BirthRecord& r) { return parentFirstName(personOf(r, person)); };
}

} // namespace

NameIndex::NameIndex(std::vector<const BirthRecord*> records, const std::string& locale,
                     PersonOfRecord person, std::stop_token stop)
    : m_folding(locale), m_variants(m_folding)
{
    // The last and the first names on two worker threads, the last names' spellings
    // coded on every core: ICU's collators may be read by several threads at once.
    Spellings lastNames;
    Spellings firstNames;
    tbb::parallel_invoke([&] { lastNames = spellingsOf(records, lastNameField(person), stop); },
                         [&] { firstNames = spellingsOf(records, firstNameField(person), stop); });
    // Stopped spellings leave records out.
    if (stop.stop_requested())
        return;

    m_lastNames.resize(lastNames.texts.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, lastNames.texts.size(), 256),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t i = part.begin(); i < part.end() && !stop.stop_requested(); ++i)
                              m_lastNames[i] = lastNameOf(lastNames.texts[i]);
                      });
    // The first names' words folded on every core, then taken in the spellings' order.
    std::vector<std::vector<std::string>> foldedWords(firstNames.texts.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, firstNames.texts.size(), 256),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t i = part.begin(); i < part.end() && !stop.stop_requested(); ++i)
                              foldedWords[i] =
                                  foldedWordsOf(firstNames.texts[i], kFieldWordSeparators, m_folding);
                      });
    if (stop.stop_requested())
        return;
    std::vector<std::pair<std::string, std::uint32_t>> wordsOfSpellings;
    for (std::uint32_t spelling = 0; spelling < foldedWords.size(); ++spelling) {
        for (std::string& word : foldedWords[spelling])
            wordsOfSpellings.emplace_back(std::move(word), spelling);
    }
    foldedWords = {};
    indexFirstNameWords(std::move(wordsOfSpellings));
    m_firstNameCount = static_cast<std::uint32_t>(firstNames.texts.size());
    m_entries.resize(records.size());
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, records.size(), 16384),
                      [&](const tbb::blocked_range<std::size_t>& part) {
                          for (std::size_t i = part.begin(); i < part.end(); ++i)
                              m_entries[i] = {records[i], lastNames.ofRecord[i], firstNames.ofRecord[i]};
                      });
}

NameIndex::LastName NameIndex::lastNameOf(std::u16string_view name) const
{
    LastName last{foldedFromEachWord(name, m_folding), daitchMokotoffCodes(name)};
    const std::vector<std::u16string_view> words = wordsOf(name, kFieldWordSeparators);
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::vector<std::uint32_t> codes = daitchMokotoffCodes(spanOf(words[i], words.back()));
        last.codes.insert(last.codes.end(), codes.begin(), codes.end());
    }
    std::sort(last.codes.begin(), last.codes.end());
    last.codes.erase(std::unique(last.codes.begin(), last.codes.end()), last.codes.end());
    return last;
}

std::vector<const BirthRecord*> NameIndex::find(std::u16string_view typed, SurnameMatch match,
                                                FirstNameMatch firstNames) const
{
    const std::vector<char> fit = fits(typed, match, firstNames);
    std::vector<const BirthRecord*> found;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (fit[i])
            found.push_back(m_entries[i].record);
    }
    return found;
}

std::vector<char> NameIndex::fits(std::u16string_view typed, SurnameMatch match,
                                  FirstNameMatch firstNames) const
{
    // A record fits when its last name fits some reading whose first names fit too.
    const Readings readings = readingsOf(typed);
    const std::vector<std::uint32_t> lastReading = lastReadingsFitting(readings.lastNames, match);
    const std::vector<std::uint32_t> firstReading = firstReadingsFitting(readings.firstNameWords, firstNames);
    std::vector<char> fit(m_entries.size());
    std::transform(m_entries.begin(), m_entries.end(), fit.begin(), [&](const Entry& entry) {
        return lastReading[entry.lastName] >= firstReading[entry.firstName];
    });
    return fit;
}

NameIndex::Readings NameIndex::readingsOf(std::u16string_view typed) const
{
    Readings readings;
    if (const std::size_t comma = typed.find(u','); comma != std::u16string_view::npos) {
        const std::u16string_view lastName = typed.substr(0, comma);
        if (m_folding.fold(lastName).empty())
            return {};
        readings.lastNames.push_back(lastName);
        for (std::string& word : foldedWordsOf(typed.substr(comma + 1), kTypedSeparators, m_folding))
            readings.firstNameWords.push_back({std::move(word), 1});
        return readings;
    }
    // The first word alone, the first two, ... each with the rest as first names: the
    // word after the first r is a first name up to reading r.
    std::u16string_view first;
    for (const std::u16string_view word : wordsOf(typed, kTypedSeparators)) {
        std::string folded = m_folding.fold(word);
        if (folded.empty())
            continue;
        if (first.empty())
            first = word;
        else
            readings.firstNameWords.push_back(
                {std::move(folded), static_cast<std::uint32_t>(readings.lastNames.size())});
        readings.lastNames.push_back(spanOf(first, word));
    }
    return readings;
}

std::vector<std::uint32_t> NameIndex::lastReadingsFitting(const std::vector<std::u16string_view>& lastNames,
                                                          SurnameMatch match) const
{
    std::vector<std::uint32_t> lastReading(m_lastNames.size(), 0);
    if (match == SurnameMatch::SoundsLike) {
        // Each code with the last reading whose last name has it, the names coded as they grow.
        std::unordered_map<std::uint32_t, std::uint32_t> lastReadingOfCode;
        DaitchMokotoffCoder coder;
        std::size_t coded = 0;
        for (std::uint32_t reading = 1; reading <= lastNames.size(); ++reading) {
            const std::u16string_view name = lastNames[reading - 1];
            coder.append(name.substr(coded));
            coded = name.size();
            for (const std::uint32_t code : coder.codes())
                lastReadingOfCode[code] = reading;
        }
        for (std::size_t name = 0; name < m_lastNames.size(); ++name) {
            for (const std::uint32_t code : m_lastNames[name].codes) {
                if (const auto found = lastReadingOfCode.find(code); found != lastReadingOfCode.end())
                    lastReading[name] = std::max(lastReading[name], found->second);
            }
        }
        return lastReading;
    }
    // Each reading's last name folded begins the next one's, so that a name the one
    // does not fit, no later one fits: each reading tries only the names the one
    // before fitted, and the readings end with the names.
    std::vector<std::uint32_t> fitting(m_lastNames.size());
    std::iota(fitting.begin(), fitting.end(), 0);
    for (std::uint32_t reading = 1; reading <= lastNames.size() && !fitting.empty(); ++reading) {
        const std::string folded = m_folding.fold(lastNames[reading - 1]);
        std::erase_if(fitting, [&](std::uint32_t name) {
            const std::vector<std::string>& fromWords = m_lastNames[name].foldedFromWords;
            return std::none_of(fromWords.begin(), fromWords.end(),
                                [&folded](const std::string& from) { return from.starts_with(folded); });
        });
        for (const std::uint32_t name : fitting)
            lastReading[name] = reading;
    }
    return lastReading;
}

std::vector<std::uint32_t> NameIndex::firstReadingsFitting(const std::vector<TypedWord>& words,
                                                           FirstNameMatch match) const
{
    // A word typed twice asks no more than once: its last reading stands for it. The
    // words from the latest reading back.
    std::vector<const TypedWord*> latestFirst;
    std::unordered_set<std::string_view> seen;
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        if (seen.insert(word->folded).second)
            latestFirst.push_back(&*word);
    }
    // For each spelling, how many of those words it fits in a row: the first it does
    // not fit is a first name up to some reading, and the spelling fits from the one
    // after. Once no spelling fits all the words so far, the rest decide nothing.
    std::vector<std::uint32_t> fitted(m_firstNameCount, 0);
    for (std::uint32_t i = 0; i < latestFirst.size(); ++i) {
        bool anyFits = false;
        forEachFirstNameFitting(latestFirst[i]->folded, match, [&](std::uint32_t spelling) {
            if (fitted[spelling] == i) {
                fitted[spelling] = i + 1;
                anyFits = true;
            }
        });
        if (!anyFits)
            break;
    }
    std::vector<std::uint32_t> firstReading(m_firstNameCount);
    std::transform(fitted.begin(), fitted.end(), firstReading.begin(), [&](std::uint32_t count) {
        return count == latestFirst.size() ? 1 : latestFirst[count]->lastReading + 1;
    });
    return firstReading;
}

template <typename Visit>
void NameIndex::forEachFirstNameFitting(const std::string& folded, FirstNameMatch match, Visit visit) const
{
    const auto visitSpellingsOf = [&](auto word) {
        const auto at = static_cast<std::size_t>(word - m_firstNameWords.begin());
        for (std::uint32_t i = m_spellingsOfWordStart[at]; i < m_spellingsOfWordStart[at + 1]; ++i)
            visit(m_spellingsOfWord[i]);
    };
    // The words it begins stand together in the sorted words.
    for (auto word = std::lower_bound(m_firstNameWords.begin(), m_firstNameWords.end(), folded);
         word != m_firstNameWords.end() && word->starts_with(folded); ++word)
        visitSpellingsOf(word);
    // The other forms it stands for match only whole words.
    if (match == FirstNameMatch::WithVariants) {
        for (const std::string& form : m_variants.formsOf(folded)) {
            if (const auto word = std::lower_bound(m_firstNameWords.begin(), m_firstNameWords.end(), form);
                word != m_firstNameWords.end() && *word == form)
                visitSpellingsOf(word);
        }
    }
}

void NameIndex::indexFirstNameWords(std::vector<std::pair<std::string, std::uint32_t>> wordsOfSpellings)
{
    tbb::parallel_sort(wordsOfSpellings.begin(), wordsOfSpellings.end());
    wordsOfSpellings.erase(std::unique(wordsOfSpellings.begin(), wordsOfSpellings.end()),
                           wordsOfSpellings.end());
    m_spellingsOfWord.reserve(wordsOfSpellings.size());
    for (auto& [word, spelling] : wordsOfSpellings) {
        if (m_firstNameWords.empty() || m_firstNameWords.back() != word) {
            m_spellingsOfWordStart.push_back(static_cast<std::uint32_t>(m_spellingsOfWord.size()));
            m_firstNameWords.push_back(std::move(word));
        }
        m_spellingsOfWord.push_back(spelling);
    }
    m_spellingsOfWordStart.push_back(static_cast<std::uint32_t>(m_spellingsOfWord.size()));
}

} // namespace birth
