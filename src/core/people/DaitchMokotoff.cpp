#include "core/people/DaitchMokotoff.h"

#include <algorithm>
#include <string>

#include "core/people/DaitchMokotoffChart.h"

namespace birth {

namespace {

constexpr std::size_t kCodeLength = 6;

// Windows-1252 letters from 0xC0 on, as the chart's letters.
constexpr std::string_view kAccentedLetters[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",  // À .. Ï
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS", // Ð .. ß
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",  // à .. ï
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "Y",  // ð .. ÿ
};

std::string_view chartLettersOf(unsigned char c)
{
    static constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (c >= 'A' && c <= 'Z')
        return kUpper.substr(c - 'A', 1);
    if (c >= 'a' && c <= 'z')
        return kUpper.substr(c - 'a', 1);
    if (c >= 0xC0)
        return kAccentedLetters[c - 0xC0];
    switch (c) {
    case 0x83: // ƒ
        return "F";
    case 0x8A: // Š
    case 0x9A: // š
        return "S";
    case 0x8C: // Œ
    case 0x9C: // œ
        return "OE";
    case 0x8E: // Ž
    case 0x9E: // ž
        return "Z";
    case 0x9F: // Ÿ
        return "Y";
    default:
        return {};
    }
}

std::string chartLetters(std::string_view name)
{
    std::string letters;
    for (const char c : name)
        letters.append(chartLettersOf(static_cast<unsigned char>(c)));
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

const Spelling& spellingAt(std::string_view rest)
{
    // Every single letter is a spelling of its own, so one always matches.
    const std::vector<Spelling>& all = spellings();
    return *std::find_if(all.begin(), all.end(),
                         [rest](const Spelling& spelling) { return rest.starts_with(spelling.letters); });
}

// One way of reading the name so far.
struct Branch {
    std::string code;
    std::string_view lastSound; // the code of the sound before, empty after a vowel

    bool operator==(const Branch&) const = default;
    auto operator<=>(const Branch&) const = default;
};

void codeSound(std::vector<Branch>& branches, std::string_view alternatives)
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

} // namespace

std::vector<std::uint32_t> daitchMokotoffCodes(std::string_view name)
{
    const std::string letters = chartLetters(name);
    if (letters.empty())
        return {};
    std::vector<Branch> branches{Branch{}};
    for (std::size_t at = 0; at < letters.size();) {
        const Spelling& spelling = spellingAt(std::string_view(letters).substr(at));
        const std::size_t after = at + spelling.letters.size();
        const DaitchMokotoffRow& row = *spelling.row;
        if (at == 0)
            codeSound(branches, row.atStart);
        else if (after < letters.size() && isVowel(letters[after]))
            codeSound(branches, row.beforeVowel);
        else
            codeSound(branches, row.otherwise);
        at = after;
    }
    std::vector<std::uint32_t> codes;
    for (Branch& branch : branches) {
        branch.code.resize(kCodeLength, '0');
        codes.push_back(static_cast<std::uint32_t>(std::stoul(branch.code)));
    }
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
    return codes;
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
