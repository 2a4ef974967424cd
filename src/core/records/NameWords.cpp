#include "core/records/NameWords.h"

#include <algorithm>
#include <array>
#include <utility>

namespace birth {

namespace {

constexpr auto npos = std::string_view::npos;

constexpr std::array<std::string_view, 9> kGenerationSuffixes = {"jr",     "sr", "jnr", "snr", "junior",
                                                                 "senior", "ii", "iii", "iv"};

// "der" is one only after "van".
constexpr std::array<std::string_view, 11> kParticles = {"de", "del", "van", "von", "du", "da",
                                                         "di", "le",  "la",  "ten", "ter"};

bool isParticle(std::string_view word)
{
    return std::ranges::find(kParticles, word) != kParticles.end();
}

struct Word {
    std::size_t begin = 0;
    std::string_view text;
};

// The word that ends at the blanks in front of `end`; empty when only blanks are there.
Word wordBefore(std::string_view name, std::size_t end)
{
    const std::size_t last = name.substr(0, end).find_last_not_of(' ');
    if (last == npos)
        return {};
    const std::size_t blank = name.rfind(' ', last);
    const std::size_t begin = blank == npos ? 0 : blank + 1;
    return {begin, name.substr(begin, last + 1 - begin)};
}

// The word that begins `text` at `from` and the position after the blanks behind it.
std::pair<std::string_view, std::size_t> wordAt(std::string_view text, std::size_t from)
{
    const std::size_t blank = text.find(' ', from);
    if (blank == npos)
        return {text.substr(from), text.size()};
    const std::size_t next = text.find_first_not_of(' ', blank);
    return {text.substr(from, blank - from), next == npos ? text.size() : next};
}

bool isGenerationSuffix(std::string_view word)
{
    if (word.ends_with('.'))
        word.remove_suffix(1);
    return isOneOfIgnoringCase(word, kGenerationSuffixes);
}

} // namespace

std::size_t generationSuffixAt(std::string_view name)
{
    const std::size_t blank = name.rfind(' ');
    return blank != npos && isGenerationSuffix(name.substr(blank + 1)) ? blank + 1 : npos;
}

std::size_t surnameStart(std::string_view name, std::size_t lastWord)
{
    std::size_t start = lastWord;
    for (Word word = wordBefore(name, start); !word.text.empty(); word = wordBefore(name, start)) {
        if (word.text == "der") {
            word = wordBefore(name, word.begin);
            if (word.text != "van")
                break;
        } else if (!isParticle(word.text)) {
            break;
        }
        start = word.begin;
    }
    return start;
}

std::size_t leadingParticles(std::string_view text)
{
    std::size_t length = 0;
    while (length < text.size()) {
        auto [word, next] = wordAt(text, length);
        if (word == "van" && wordAt(text, next).first == "der")
            next = wordAt(text, next).second;
        else if (!isParticle(word))
            break;
        if (next == text.size())
            break; // a particle alone is no surname's beginning
        length = next;
    }
    return length;
}

bool isOneOfIgnoringCase(std::string_view word, std::span<const std::string_view> lowerCaseWords)
{
    const auto sameLetter = [](char c, char lower) {
        return (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) == lower;
    };
    return std::ranges::any_of(
        lowerCaseWords, [&](std::string_view known) { return std::ranges::equal(word, known, sameLetter); });
}

} // namespace birth
