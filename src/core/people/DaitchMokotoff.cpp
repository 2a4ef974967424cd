#include "core/people/DaitchMokotoff.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>

#include <unicode/translit.h>

#include "core/people/DaitchMokotoffChart.h"

namespace birth {

namespace {

constexpr std::size_t kCodeLength = 6;

// Letters with a diacritic or a stroke become their base letters, ligatures and
// thorn their pairs; only Latin letters are touched, so no symbol turns into one.
icu::UnicodeString inPlainLetters(std::u16string_view name)
{
    // A transform is not to be shared between threads: the index may be built on one
    // while the typed text is coded on another.
    thread_local const std::unique_ptr<icu::Transliterator> transform = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> created(
            icu::Transliterator::createInstance("[:Latin:] Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("cannot open the Latin-ASCII transform: ") +
                                     u_errorName(status));
        return created;
    }();
    icu::UnicodeString text(name.data(), static_cast<int32_t>(name.size()));
    transform->transliterate(text);
    return text;
}

void appendChartLetter(char16_t c, std::string& letters)
{
    if (c >= u'A' && c <= u'Z')
        letters.push_back(static_cast<char>(c));
    else if (c >= u'a' && c <= u'z')
        letters.push_back(static_cast<char>(c - u'a' + 'A'));
}

std::string lettersOf(std::u16string_view name)
{
    std::string letters;
    if (std::all_of(name.begin(), name.end(), [](char16_t c) { return c < 0x80; })) {
        for (const char16_t c : name)
            appendChartLetter(c, letters);
    } else {
        const icu::UnicodeString plain = inPlainLetters(name);
        for (int32_t i = 0; i < plain.length(); ++i)
            appendChartLetter(plain.charAt(i), letters);
    }
    return letters;
}

bool isVowel(char c)
{
    return std::string_view("AEIOU").find(c) != std::string_view::npos;
}

struct Spelling {
    std::string_view letters;
    const DaitchMokotoffRow* row;
};

// Every spelling of the chart, longest first, so that the first one that matches is
// the longest.
const std::vector<Spelling>& spellings()
{
    static const std::vector<Spelling> all = [] {
        std::vector<Spelling> list;
        for (const DaitchMokotoffRow& row : kDaitchMokotoffChart) {
            std::string_view rest = row.spellings;
            while (!rest.empty()) {
                const std::size_t blank = std::min(rest.find(' '), rest.size());
                list.push_back({rest.substr(0, blank), &row});
                rest.remove_prefix(std::min(blank + 1, rest.size()));
            }
        }
        std::stable_sort(list.begin(), list.end(), [](const Spelling& a, const Spelling& b) {
            return a.letters.size() > b.letters.size();
        });
        return list;
    }();
    return all;
}

// The spellings that begin with each letter A to Z, longest first: a name is coded
// letter by letter, and most of its letters begin only a few spellings.
const std::array<std::vector<Spelling>, 26>& spellingsByFirstLetter()
{
    static const std::array<std::vector<Spelling>, 26> byLetter = [] {
        std::array<std::vector<Spelling>, 26> lists;
        for (const Spelling& spelling : spellings())
            lists[static_cast<std::size_t>(spelling.letters.front() - 'A')].push_back(spelling);
        return lists;
    }();
    return byLetter;
}

const Spelling& spellingAt(std::string_view rest)
{
    // Every single letter is a spelling of its own, so one always matches.
    const std::vector<Spelling>& all = spellingsByFirstLetter()[static_cast<std::size_t>(rest.front() - 'A')];
    return *std::find_if(all.begin(), all.end(),
                         [rest](const Spelling& spelling) { return rest.starts_with(spelling.letters); });
}

// The most letters a spelling of the chart holds: the sound of a letter is settled
// once that many follow it.
std::size_t longestSpelling()
{
    static const std::size_t longest = spellings().front().letters.size();
    return longest;
}

} // namespace

std::vector<std::uint32_t> daitchMokotoffCodes(std::u16string_view name)
{
    DaitchMokotoffCoder coder;
    coder.append(name);
    return coder.codes();
}

DaitchMokotoffCoder::DaitchMokotoffCoder() : m_branches{Branch{}} {}

void DaitchMokotoffCoder::append(std::u16string_view piece)
{
    m_letters.append(lettersOf(piece));
    undouble(false);
    codeSounds(false);
}

std::vector<std::uint32_t> DaitchMokotoffCoder::codes() const
{
    DaitchMokotoffCoder complete = *this;
    complete.undouble(true);
    complete.codeSounds(true);
    if (!complete.m_coded)
        return {};
    std::vector<std::uint32_t> codes;
    for (Branch& branch : complete.m_branches) {
        branch.code.resize(kCodeLength, '0');
        codes.push_back(static_cast<std::uint32_t>(std::stoul(branch.code)));
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
}

void DaitchMokotoffCoder::codeSound(std::vector<Branch>& branches, std::string_view alternatives)
{
    std::vector<Branch> next;
    while (!alternatives.empty()) {
        const std::size_t bar = std::min(alternatives.find('|'), alternatives.size());
        const std::string_view sound = alternatives.substr(0, bar) == "-" ? "" : alternatives.substr(0, bar);
        alternatives.remove_prefix(std::min(bar + 1, alternatives.size()));
        for (Branch branch : branches) {
            if (!sound.empty() && !branch.lastSound.ends_with(sound) && branch.code.size() < kCodeLength)
                branch.code.append(sound);
            branch.lastSound = sound;
            next.push_back(std::move(branch));
        }
    }
    for (Branch& branch : next)
        branch.code.resize(std::min(branch.code.size(), kCodeLength));
    std::sort(next.begin(), next.end());
    next.erase(std::unique(next.begin(), next.end()), next.end());
    branches = std::move(next);
}

// A letter written twice in a row is one sound, also where the second of the pair
// begins a longer spelling (SST as ST); only the chart's own spellings of a doubled
// letter (TTS, TTSCH, ...) keep both.
void DaitchMokotoffCoder::undouble(bool complete)
{
    const std::string_view letters = m_letters;
    std::size_t at = 0;
    for (; at < letters.size(); ++at) {
        if (!complete && at + longestSpelling() > letters.size())
            break;
        const bool doubled = at + 1 < letters.size() && letters[at + 1] == letters[at];
        if (doubled && !spellingAt(letters.substr(at)).letters.starts_with(letters.substr(at, 2)))
            continue;
        m_chartLetters.push_back(letters[at]);
    }
    m_letters.erase(0, at);
}

// Each sound by the longest spelling that matches, coded as the chart gives it at the
// start of the name, before a vowel or anywhere else.
void DaitchMokotoffCoder::codeSounds(bool complete)
{
    const std::string_view letters = m_chartLetters;
    std::size_t at = 0;
    while (at < letters.size()) {
        if (!complete && at + longestSpelling() >= letters.size())
            break;
        const Spelling& spelling = spellingAt(letters.substr(at));
        const std::size_t after = at + spelling.letters.size();
        const DaitchMokotoffRow& row = *spelling.row;
        if (!m_coded)
            codeSound(m_branches, row.atStart);
        else if (after < letters.size() && isVowel(letters[after]))
            codeSound(m_branches, row.beforeVowel);
        else
            codeSound(m_branches, row.otherwise);
        m_coded = true;
        at = after;
    }
    m_chartLetters.erase(0, at);
}

bool shareCode(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b)
{
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() && j != b.end()) {
        if (*i == *j)
            return true;
        if (*i < *j)
            ++i;
        else
            ++j;
    }
    return false;
}

} // namespace birth
