#include "core/text/AsciiRanks.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/text/Collation.h"

namespace birth {

namespace {

constexpr char kSectionEnd = '\0';

bool isWordMark(char c)
{
    return c == '-' || c == '\'';
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

} // namespace

AsciiRanks::AsciiRanks(const Collation& collation)
{
    std::vector<char> ranked;
    for (char c = ' '; c <= '~'; ++c) {
        if (collation.compare(std::string(1, c), "") != 0) // ignorable characters get no rank
            ranked.push_back(c);
    }
    // The texts xy and yx differ first where x and y stand, hyphens and apostrophes
    // included (the collation drops those only when everything else is equal).
    const auto order = [&collation](char x, char y) {
        return collation.compare(std::string{x, y}, std::string{y, x});
    };
    std::stable_sort(ranked.begin(), ranked.end(), [&order](char x, char y) { return order(x, y) < 0; });
    std::uint8_t rank = 1;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (i > 0 && order(ranked[i - 1], ranked[i]) != 0)
            ++rank;
        m_rank[static_cast<unsigned char>(ranked[i])] = rank;
    }
    if (!ranksHoldForPairs(collation))
        m_rank.fill(0);
}

bool AsciiRanks::ranksHoldForPairs(const Collation& collation) const
{
    constexpr std::string_view kChars = " 0123456789abcdefghijklmnopqrstuvwxyz";
    std::vector<std::string> pairs;
    for (char x : kChars) {
        for (char y : kChars) {
            if (rankOf(x) == 0 || rankOf(y) == 0)
                return false;
            pairs.push_back({x, y});
        }
    }
    const auto rankOrder = [this](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [this](char x, char y) { return rankOf(x) < rankOf(y); });
    };
    std::sort(pairs.begin(), pairs.end(), rankOrder);
    for (std::size_t i = 1; i < pairs.size(); ++i) {
        const int expected = rankOrder(pairs[i - 1], pairs[i]) ? -1 : 0;
        if (sign(collation.compare(pairs[i - 1], pairs[i])) != expected)
            return false;
    }
    return true;
}

bool AsciiRanks::appendKey(std::string_view text, std::string& out) const
{
    // This runs for every record of every re-sort: one pass without branches on the
    // characters, written through a pointer; the second section is a copy of the
    // first unless the text has hyphens or apostrophes.
    const std::size_t start = out.size();
    out.resize(start + 2 * text.size() + 1);
    char* const key = out.data() + start;
    char* next = key;
    bool plain = true;
    bool marked = false;
    for (char c : text) {
        const std::uint8_t rank = rankOf(c);
        const bool mark = isWordMark(c);
        plain &= rank != 0;
        marked |= mark;
        *next = static_cast<char>(rank);
        next += !mark;
    }
    if (!plain) {
        out.resize(start);
        appendPartialKey(text, out);
        return false;
    }
    const std::size_t firstSize = next - key;
    *next++ = kSectionEnd;
    if (marked) {
        for (char c : text)
            *next++ = static_cast<char>(rankOf(c));
    } else {
        std::memcpy(next, key, firstSize);
        next += firstSize;
    }
    out.resize(start + (next - key));
    return true;
}

void AsciiRanks::appendPartialKey(std::string_view text, std::string& out) const
{
    const std::size_t start = out.size();
    for (char c : text) {
        if (isWordMark(c) && rankOf(c) != 0)
            continue;
        if (rankOf(c) == 0)
            break;
        out.push_back(static_cast<char>(rankOf(c)));
    }
    // The last plain character might form one collation element with the next one.
    if (out.size() > start)
        out.pop_back();
    out.push_back(kUnknownRest);
}

std::optional<std::int32_t> comparePartialRankKeys(std::string_view a, std::string_view b)
{
    const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (inA == a.end() || inB == b.end() || *inA == kUnknownRest || *inB == kUnknownRest)
        return std::nullopt;
    return static_cast<unsigned char>(*inA) < static_cast<unsigned char>(*inB) ? -1 : 1;
}

} // namespace birth
