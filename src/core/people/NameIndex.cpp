#include "core/people/NameIndex.h"

#include <algorithm>
#include <unordered_map>

#include "core/people/DaitchMokotoff.h"
#include "core/records/BirthRecord.h"
#include "core/text/TextEncoding.h"

namespace birth {

namespace {

// Blanks (characters 1 to 32) separate words everywhere; these besides.
constexpr std::u16string_view kTypedSeparators = u",";
constexpr std::u16string_view kNameSeparators = u",-";

bool separates(char16_t c, std::u16string_view separators)
{
    return (c >= 1 && c <= 32) || separators.find(c) != std::u16string_view::npos;
}

// The runs of `text` between blanks and the `separators`.
std::vector<std::u16string_view> wordsOf(std::u16string_view text, std::u16string_view separators)
{
    std::vector<std::u16string_view> words;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !separates(text[i], separators))
            continue;
        if (i > start)
            words.push_back(text.substr(start, i - start));
        start = i + 1;
    }
    return words;
}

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

// The text from the first of `words` to the end of the last, blanks between them kept.
std::u16string_view spanOf(std::u16string_view first, std::u16string_view last)
{
    return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
}

struct SpellingKey {
    std::string_view bytes;
    TextEncoding encoding;

    bool operator==(const SpellingKey&) const = default;
};

struct SpellingHash {
    std::size_t operator()(const SpellingKey& key) const
    {
        return std::hash<std::string_view>()(key.bytes) ^ static_cast<std::size_t>(key.encoding);
    }
};

// The spellings of a field in the order first met, decoded, and each record's
// spelling. The same bytes are another spelling in the other encoding.
template <typename Field>
std::vector<std::uint32_t> spellingsOf(const std::vector<const BirthRecord*>& records, Field field,
                                       std::vector<std::u16string>& spellings)
{
    std::unordered_map<SpellingKey, std::uint32_t, SpellingHash> known;
    known.reserve(records.size());
    std::vector<std::uint32_t> ids;
    ids.reserve(records.size());
    for (const BirthRecord* record : records) {
        const SpellingKey key{field(*record), record->encoding()};
        const auto [entry, added] = known.try_emplace(key, static_cast<std::uint32_t>(spellings.size()));
        if (added)
            spellings.push_back(decode(key.bytes, key.encoding));
        ids.push_back(entry->second);
    }
    return ids;
}

} // namespace

NameIndex::NameIndex(std::vector<const BirthRecord*> records, const std::string& locale) : m_folding(locale)
{
    std::vector<std::u16string> lastSpellings;
    std::vector<std::u16string> firstSpellings;
    const std::vector<std::uint32_t> lastIds = spellingsOf(
        records, [](const BirthRecord& r) { return r.lastName(); }, lastSpellings);
    const std::vector<std::uint32_t> firstIds = spellingsOf(
        records, [](const BirthRecord& r) { return r.firstName(); }, firstSpellings);

    m_lastNames.reserve(lastSpellings.size());
    for (const std::u16string& spelling : lastSpellings)
        m_lastNames.push_back(lastNameOf(spelling));
    m_firstNames.reserve(firstSpellings.size());
    for (const std::u16string& spelling : firstSpellings)
        m_firstNames.push_back({foldedWordsOf(spelling, kNameSeparators, m_folding)});
    m_entries.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        m_entries.push_back({records[i], lastIds[i], firstIds[i]});
}

NameIndex::LastName NameIndex::lastNameOf(std::u16string_view name) const
{
    LastName last{{m_folding.fold(name)}, daitchMokotoffCodes(name)};
    const std::vector<std::u16string_view> words = wordsOf(name, kNameSeparators);
    for (std::size_t i = 1; i < words.size(); ++i) {
        const std::u16string_view rest = spanOf(words[i], words.back());
        last.foldedFromWords.push_back(m_folding.fold(rest));
        const std::vector<std::uint32_t> codes = daitchMokotoffCodes(rest);
        last.codes.insert(last.codes.end(), codes.begin(), codes.end());
    }
    std::sort(last.codes.begin(), last.codes.end());
    last.codes.erase(std::unique(last.codes.begin(), last.codes.end()), last.codes.end());
    return last;
}

std::vector<const BirthRecord*> NameIndex::find(std::u16string_view typed, SurnameMatch match) const
{
    const std::vector<Reading> readings = readingsOf(typed, match);
    std::vector<const BirthRecord*> found;
    for (const Entry& entry : m_entries) {
        if (std::any_of(readings.begin(), readings.end(), [&entry](const Reading& reading) {
                return reading.lastNames[entry.lastName] && reading.firstNames[entry.firstName];
            }))
            found.push_back(entry.record);
    }
    return found;
}

std::vector<NameIndex::Reading> NameIndex::readingsOf(std::u16string_view typed, SurnameMatch match) const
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
                                      const std::vector<std::string>& firstNameWords,
                                      SurnameMatch match) const
{
    return {lastNamesMatching(lastName, match), firstNamesMatching(firstNameWords)};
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

std::vector<char> NameIndex::firstNamesMatching(const std::vector<std::string>& foldedWords) const
{
    std::vector<char> matches(m_firstNames.size());
    std::transform(m_firstNames.begin(), m_firstNames.end(), matches.begin(), [&](const FirstName& name) {
        return std::all_of(foldedWords.begin(), foldedWords.end(), [&name](const std::string& typed) {
            return std::any_of(name.foldedWords.begin(), name.foldedWords.end(),
                               [&typed](const std::string& word) { return word.starts_with(typed); });
        });
    });
    return matches;
}

} // namespace birth
