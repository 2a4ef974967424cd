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

std::optional<char> IndexLetter(std::string_view lastName, TextEncoding encoding)
{
    if (lastName.empty())
        return std::nullopt;
    if (IsUpperAscii(lastName.front()))
        return lastName.front();
    const std::size_t second = CharacterSizeAt(lastName, 0, encoding);
    if (second < lastName.size() && IsUpperAscii(lastName[second]))
        return lastName[second];
    return std::nullopt;
}

LetterTargets IndexLetters(const Records& records)
{
    LetterTargets letters;
    for (std::uint32_t i = 0; i < records.count(); ++i) {
        const BirthRecord& record = records.at(i);
        const std::optional<char> letter = IndexLetter(record.LastName.view(), record.encoding);
        if (!letter)
            continue;
        std::optional<std::uint32_t>& target = letters.target[*letter - 'A'];
        if (!target)
            target = i;
    }
    return letters;
}

} // namespace birth
