#include "core/people/NameIndex.h"

#include <algorithm>

#include "core/people/DaitchMokotoff.h"
#include "core/people/Spellings.h"
#include "core/people/StopCheck.h"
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

// A parent is stored "Last, First[, Suffix][ (note)]": the last name ends at the first comma.
std::string_view parentLastName(std::string_view stored)
{
    return stored.substr(0, stored.find(','));
}

std::string_view parentFirstName(std::string_view stored)
{
    const std::size_t comma = stored.find(',');
    return comma == std::string_view::npos ? std::string_view{} : stored.substr(comma + 1);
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
    const Spellings lastNames = spellingsOf(records, lastNameField(person), stop);
    const Spellings firstNames = spellingsOf(records, firstNameField(person), stop);
    // Stopped spellings leave records out.
    if (stop.stop_requested())
        return;

    StopCheck check(std::move(stop));
    m_lastNames.reserve(lastNames.texts.size());
    for (const std::u16string& spelling : lastNames.texts) {
        if (check.stopRequested())
            return;
        m_lastNames.push_back(lastNameOf(spelling));
    }
    m_firstNames.reserve(firstNames.texts.size());
    for (const std::u16string& spelling : firstNames.texts) {
        if (check.stopRequested())
            return;
        m_firstNames.push_back({foldedWordsOf(spelling, kFieldWordSeparators, m_folding)});
    }
    m_entries.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        m_entries.push_back({records[i], lastNames.ofRecord[i], firstNames.ofRecord[i]});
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
    const std::vector<Reading> readings = readingsOf(typed, {match, firstNames});
    std::vector<char> fit(m_entries.size());
    std::transform(m_entries.begin(), m_entries.end(), fit.begin(), [&readings](const Entry& entry) {
        return std::any_of(readings.begin(), readings.end(), [&entry](const Reading& reading) {
            return reading.lastNames[entry.lastName] && reading.firstNames[entry.firstName];
        });
    });
    return fit;
}

std::vector<NameIndex::Reading> NameIndex::readingsOf(std::u16string_view typed, Match match) const
{
    if (const std::size_t comma = typed.find(u','); comma != std::u16string_view::npos) {
        const std::u16string_view lastName = typed.substr(0, comma);
        if (m_folding.fold(lastName).empty())
            return {};
        return {
            reading(lastName, foldedWordsOf(typed.substr(comma + 1), kTypedSeparators, m_folding), match)};
    }
    std::vector<std::u16string_view> words;
    std::vector<std::string> folded;
    for (const std::u16string_view word : wordsOf(typed, kTypedSeparators)) {
        if (std::string key = m_folding.fold(word); !key.empty()) {
            words.push_back(word);
            folded.push_back(std::move(key));
        }
    }
    // The first word alone, the first two, ... each with the rest as first names.
    std::vector<Reading> readings;
    for (std::size_t count = 1; count <= words.size(); ++count) {
        const std::vector<std::string> firstNameWords(folded.begin() + static_cast<std::ptrdiff_t>(count),
                                                      folded.end());
        readings.push_back(reading(spanOf(words.front(), words[count - 1]), firstNameWords, match));
    }
    return readings;
}

NameIndex::Reading NameIndex::reading(std::u16string_view lastName,
                                      const std::vector<std::string>& firstNameWords, Match match) const
{
    return {lastNamesMatching(lastName, match.lastName),
            firstNamesMatching(firstNameWords, match.firstNames)};
}

std::vector<char> NameIndex::lastNamesMatching(std::u16string_view typed, SurnameMatch match) const
{
    std::vector<char> matches(m_lastNames.size());
    if (match == SurnameMatch::SoundsLike) {
        const std::vector<std::uint32_t> codes = daitchMokotoffCodes(typed);
        std::transform(m_lastNames.begin(), m_lastNames.end(), matches.begin(),
                       [&codes](const LastName& name) { return shareCode(codes, name.codes); });
    } else {
        const std::string folded = m_folding.fold(typed);
        std::transform(
            m_lastNames.begin(), m_lastNames.end(), matches.begin(), [&folded](const LastName& name) {
                return std::any_of(name.foldedFromWords.begin(), name.foldedFromWords.end(),
                                   [&folded](const std::string& from) { return from.starts_with(folded); });
            });
    }
    return matches;
}

std::vector<char> NameIndex::firstNamesMatching(const std::vector<std::string>& foldedWords,
                                                FirstNameMatch match) const
{
    // Each typed word with the other forms it stands for, which match only whole words.
    std::vector<std::vector<std::string>> variants(foldedWords.size());
    if (match == FirstNameMatch::WithVariants)
        std::transform(foldedWords.begin(), foldedWords.end(), variants.begin(),
                       [this](const std::string& typed) { return m_variants.formsOf(typed); });

    std::vector<char> matches(m_firstNames.size());
    std::transform(m_firstNames.begin(), m_firstNames.end(), matches.begin(), [&](const FirstName& name) {
        for (std::size_t i = 0; i < foldedWords.size(); ++i) {
            const bool found =
                std::any_of(name.foldedWords.begin(), name.foldedWords.end(), [&](const std::string& word) {
                    return word.starts_with(foldedWords[i]) ||
                           std::find(variants[i].begin(), variants[i].end(), word) != variants[i].end();
                });
            if (!found)
                return false;
        }
        return true;
    });
    return matches;
}

} // namespace birth
