#include "core/people/NameIndex.h"

#include <algorithm>
#include <unordered_map>

#include "core/people/DaitchMokotoff.h"
#include "core/records/BirthRecord.h"

namespace birth {

namespace {

constexpr std::string_view kTypedSeparators = ",";
constexpr std::string_view kFirstNameSeparators = ",-";

bool separates(char c, std::string_view separators)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 1 && byte <= 32) || separators.find(c) != std::string_view::npos;
}

// The runs of `text` between blanks (bytes 1 to 32) and the `separators`.
std::vector<std::string_view> wordsOf(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> words;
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

// The spellings of a field in the order first met, and each record's spelling.
template <typename Field>
std::vector<std::uint32_t> spellingsOf(const std::vector<const BirthRecord*>& records, Field field,
                                       std::vector<std::string_view>& spellings)
{
    std::unordered_map<std::string_view, std::uint32_t> known;
    known.reserve(records.size());
    std::vector<std::uint32_t> ids;
    ids.reserve(records.size());
    for (const BirthRecord* record : records) {
        const std::string_view text = field(*record);
        const auto [entry, added] = known.try_emplace(text, static_cast<std::uint32_t>(spellings.size()));
        if (added)
            spellings.push_back(text);
        ids.push_back(entry->second);
    }
    return ids;
}

} // namespace

NameIndex::NameIndex(std::vector<const BirthRecord*> records, const std::string& locale) : m_folding(locale)
{
    std::vector<std::string_view> lastSpellings;
    std::vector<std::string_view> firstSpellings;
    const std::vector<std::uint32_t> lastIds = spellingsOf(
        records, [](const BirthRecord& r) { return r.lastName(); }, lastSpellings);
    const std::vector<std::uint32_t> firstIds = spellingsOf(
        records, [](const BirthRecord& r) { return r.firstName(); }, firstSpellings);

    m_lastNames.reserve(lastSpellings.size());
    for (const std::string_view spelling : lastSpellings)
        m_lastNames.push_back({m_folding.fold(spelling), daitchMokotoffCodes(spelling)});
    m_firstNames.reserve(firstSpellings.size());
    for (const std::string_view spelling : firstSpellings) {
        FirstName& name = m_firstNames.emplace_back();
        for (const std::string_view word : wordsOf(spelling, kFirstNameSeparators)) {
            if (std::string folded = m_folding.fold(word); !folded.empty())
                name.foldedWords.push_back(std::move(folded));
        }
    }
    m_entries.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        m_entries.push_back({records[i], lastIds[i], firstIds[i]});
}

std::vector<const BirthRecord*> NameIndex::find(std::string_view typed, SurnameMatch match) const
{
    std::vector<std::string_view> words;
    std::vector<std::string> folded;
    for (const std::string_view word : wordsOf(typed, kTypedSeparators)) {
        if (std::string key = m_folding.fold(word); !key.empty()) {
            words.push_back(word);
            folded.push_back(std::move(key));
        }
    }
    if (words.empty())
        return {};

    const std::vector<char> lastMatches = lastNamesMatching(words.front(), folded.front(), match);
    folded.erase(folded.begin());
    const std::vector<char> firstMatches = firstNamesMatching(folded);
    std::vector<const BirthRecord*> found;
    for (const Entry& entry : m_entries) {
        if (lastMatches[entry.lastName] && firstMatches[entry.firstName])
            found.push_back(entry.record);
    }
    return found;
}

std::vector<char> NameIndex::lastNamesMatching(std::string_view word, const std::string& folded,
                                               SurnameMatch match) const
{
    std::vector<char> matches(m_lastNames.size());
    if (match == SurnameMatch::SoundsLike) {
        const std::vector<std::uint32_t> codes = daitchMokotoffCodes(word);
        std::transform(m_lastNames.begin(), m_lastNames.end(), matches.begin(),
                       [&codes](const LastName& name) { return shareCode(codes, name.codes); });
    } else {
        std::transform(m_lastNames.begin(), m_lastNames.end(), matches.begin(),
                       [&folded](const LastName& name) { return name.folded.starts_with(folded); });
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
