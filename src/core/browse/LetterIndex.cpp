#include "core/browse/LetterIndex.h"

#include "core/records/Records.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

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
    // Parts of the records on every core, each with the first record under each letter
    // it holds; of two parts' the lower wins.
    return tbb::parallel_reduce(
        tbb::blocked_range<std::uint32_t>(0, records.count(), 16384), LetterTargets{},
        [&records](const tbb::blocked_range<std::uint32_t>& part, LetterTargets letters) {
            for (std::uint32_t i = part.begin(); i < part.end(); ++i) {
                const BirthRecord& record = records.at(i);
                const std::optional<char> letter = indexLetter(record.lastName(), record.encoding());
                if (!letter)
                    continue;
                std::optional<std::uint32_t>& target = letters.target[*letter - 'A'];
                if (!target)
                    target = i;
            }
            return letters;
        },
        [](LetterTargets a, const LetterTargets& b) {
            for (std::size_t letter = 0; letter < a.target.size(); ++letter) {
                if (b.target[letter] && (!a.target[letter] || *b.target[letter] < *a.target[letter]))
                    a.target[letter] = b.target[letter];
            }
            return a;
        });
}

} // namespace birth
