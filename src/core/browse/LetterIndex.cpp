#include "core/browse/LetterIndex.h"

#include "core/records/Records.h"

namespace birth {

namespace {

// The strip panel's design hint, which becomes the stem of every letter's hint.
bool IsUpperAscii(char c)
{
    return c >= 'A' && c <= 'Z';
}

} // namespace

std::optional<char> IndexLetter(std::string_view lastName)
{
    for (const char c : lastName.substr(0, 2)) {
        if (IsUpperAscii(c))
            return c;
    }
    return std::nullopt;
}

LetterTargets IndexLetters(const Records& records)
{
    LetterTargets letters;
    for (std::uint32_t i = 0; i < records.count(); ++i) {
        const std::optional<char> letter = IndexLetter(records.at(i).LastName.view());
        if (!letter)
            continue;
        std::optional<std::uint32_t>& target = letters.target[*letter - 'A'];
        if (!target)
            target = i;
    }
    return letters;
}

} // namespace birth
