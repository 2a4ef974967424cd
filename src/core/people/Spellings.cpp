#include "core/people/Spellings.h"

#include <algorithm>
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>
#include <tbb/task_arena.h>
#include <unordered_map>

#include "core/people/NameFolding.h"
#include "core/people/StopCheck.h"
#include "core/records/BirthRecord.h"
#include "core/text/TextEncoding.h"

namespace birth {

namespace {

// A part of the records of its own for each core, but none so small that the parts'
// spellings, found again as they join, would cost more than their records, and no
// more parts than a few: each holds spellings of its own while the parts are read.
constexpr std::size_t kFewestPerPart = 16384;
constexpr std::size_t kMostParts = 4;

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
    // Each part of the records finds its spellings on a core of its own, numbered in
    // the part; the parts' then join in order, so that the numbers are those of a
    // single pass, in the order first met. A part's spellings are few beside its records.
    const std::size_t partCount = std::clamp<std::size_t>(
        records.size() / kFewestPerPart, 1,
        std::min(kMostParts, static_cast<std::size_t>(tbb::this_task_arena::max_concurrency())));
    std::vector<std::vector<SpellingKey>> partSpellings(partCount);
    Spellings spellings;
    spellings.ofRecord.resize(records.size());
    tbb::parallel_for(std::size_t{0}, partCount, [&](std::size_t part) {
        StopCheck check(stop);
        std::unordered_map<SpellingKey, std::uint32_t, SpellingHash> known;
        std::vector<SpellingKey>& met = partSpellings[part];
        for (std::size_t i = records.size() * part / partCount; i < records.size() * (part + 1) / partCount;
             ++i) {
            if (check.stopRequested())
                return;
            const SpellingKey key{field(*records[i]), records[i]->encoding()};
            const auto [entry, added] = known.try_emplace(key, static_cast<std::uint32_t>(met.size()));
            if (added)
                met.push_back(key);
            spellings.ofRecord[i] = entry->second;
        }
    });
    if (stop.stop_requested())
        return {};

    std::unordered_map<SpellingKey, std::uint32_t, SpellingHash> numbers;
    std::vector<SpellingKey> keys;
    std::vector<std::vector<std::uint32_t>> partNumbers(partCount);
    for (std::size_t part = 0; part < partCount; ++part) {
        for (const SpellingKey& key : partSpellings[part]) {
            const auto [entry, added] = numbers.try_emplace(key, static_cast<std::uint32_t>(keys.size()));
            if (added)
                keys.push_back(key);
            partNumbers[part].push_back(entry->second);
        }
    }
    spellings.texts.resize(keys.size());
    tbb::parallel_invoke(
        [&] {
            tbb::parallel_for(std::size_t{0}, partCount, [&](std::size_t part) {
                const std::vector<std::uint32_t>& number = partNumbers[part];
                for (std::size_t i = records.size() * part / partCount;
                     i < records.size() * (part + 1) / partCount; ++i)
                    spellings.ofRecord[i] = number[spellings.ofRecord[i]];
            });
        },
        [&] {
            tbb::parallel_for(tbb::blocked_range<std::size_t>(0, keys.size(), 1024),
                              [&](const tbb::blocked_range<std::size_t>& range) {
                                  for (std::size_t i = range.begin(); i < range.end(); ++i)
                                      spellings.texts[i] = decode(keys[i].bytes, keys[i].encoding);
                              });
        });
    return spellings;
}

} // namespace birth
