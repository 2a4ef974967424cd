#include "core/people/Spellings.h"

#include <unordered_map>

#include "core/people/NameFolding.h"
#include "core/people/StopCheck.h"
#include "core/records/BirthRecord.h"
#include "core/text/TextEncoding.h"

namespace birth {

namespace {

bool separates(char16_t c, std::u16string_view separators)
{
    return (c >= 1 && c <= 32) || separators.find(c) != std::u16string_view::npos;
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

} // namespace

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

std::u16string_view spanOf(std::u16string_view first, std::u16string_view last)
{
    return {first.data(), static_cast<std::size_t>(last.data() + last.size() - first.data())};
}

std::vector<std::string> foldedFromEachWord(std::u16string_view text, const NameFolding& folding)
{
    std::vector<std::string> folded{folding.fold(text)};
    const std::vector<std::u16string_view> words = wordsOf(text, kFieldWordSeparators);
    for (std::size_t i = 1; i < words.size(); ++i)
        folded.push_back(folding.fold(spanOf(words[i], words.back())));
    return folded;
}

Spellings spellingsOf(const std::vector<const BirthRecord*>& records, const FieldOfRecord& field,
                      std::stop_token stop)
{
    StopCheck check(std::move(stop));
    Spellings spellings;
    std::unordered_map<SpellingKey, std::uint32_t, SpellingHash> known;
    known.reserve(records.size());
    spellings.ofRecord.reserve(records.size());
    for (const BirthRecord* record : records) {
        if (check.stopRequested())
            break;
        const SpellingKey key{field(*record), record->encoding()};
        const auto [entry, added] =
            known.try_emplace(key, static_cast<std::uint32_t>(spellings.texts.size()));
        if (added)
            spellings.texts.push_back(decode(key.bytes, key.encoding));
        spellings.ofRecord.push_back(entry->second);
    }
    return spellings;
}

} // namespace birth
