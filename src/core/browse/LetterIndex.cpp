#include "core/browse/LetterIndex.h"

#include "core/records/Records.h"

namespace birth {

namespace {

// The strip panel's design hint, which becomes the stem of every letter's hint.
bool isUpperAscii(char c)
{
    return c >= 'A' && c <= 'Z';
}

} // namespace

std::optional<char> indexLetter(std::string_view lastName, TextEncoding encoding)
{
    if (lastName.empty())
        return std::nullopt;
    if (isUpperAscii(lastName.front()))
        return lastName.front();
    const std::size_t second = characterSizeAt(lastName, 0, encoding);
    if (second < lastName.size() && isUpperAscii(lastName[second]))
        return lastName[second];
    return std::nullopt;
}

LetterTargets indexLetters(const Records& records)
{
    LetterTargets letters;
    for (std::uint32_t i = 0; i < records.count(); ++i) {
        const BirthRecord& record = records.at(i);
        const std::optional<char> letter = indexLetter(record.lastName(), record.encoding());
        if (!letter)
            continue;
        std::optional<std::uint32_t>& target = letters.target[*letter - 'A'];
        if (!target)
            target = i;
    }
    return letters;
}

} // namespace birth
