#include "GenerationsTruth.h"

#include <array>
#include <charconv>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace birth::test {

namespace {

constexpr std::size_t kFields = 10;

std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<RecordKey> key(std::string_view book, std::string_view page, std::string_view line)
{
    const auto bookNumber = number(book);
    const auto pageNumber = number(page);
    const auto lineNumber = number(line);
    if (!bookNumber || !pageNumber || !lineNumber)
        return std::nullopt;
    return RecordKey{*bookNumber, *pageNumber, *lineNumber};
}

// A parent's three fields: all empty, or a key.
std::optional<RecordKey> parentKey(const std::array<std::string_view, kFields>& fields, std::size_t first,
                                   bool& valid)
{
    if (fields[first].empty() && fields[first + 1].empty() && fields[first + 2].empty())
        return std::nullopt;
    const auto parent = key(fields[first], fields[first + 1], fields[first + 2]);
    valid = valid && parent.has_value();
    return parent;
}

} // namespace

GenerationsTruth readGenerationsTruth(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / "generations-truth.tsv";
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    GenerationsTruth truth;
    std::string text;
    std::getline(file, text); // the header
    for (int lineNumber = 2; std::getline(file, text); ++lineNumber) {
        std::array<std::string_view, kFields> fields;
        std::size_t count = 0;
        for (std::size_t start = 0; start <= text.size(); ++count) {
            const std::size_t end = std::min(text.find('\t', start), text.size());
            if (count < kFields)
                fields[count] = std::string_view(text).substr(start, end - start);
            start = end + 1;
        }
        bool valid = count == kFields;
        const auto record = valid ? key(fields[0], fields[1], fields[2]) : std::nullopt;
        TrueParentage parentage;
        if (valid) {
            parentage.family = number(fields[3]);
            valid = record && (fields[3].empty() || parentage.family);
            parentage.father = parentKey(fields, 4, valid);
            parentage.mother = parentKey(fields, 7, valid);
        }
        if (!valid || !truth.emplace(*record, parentage).second)
            throw std::runtime_error(path.string() + ':' + std::to_string(lineNumber) +
                                     ": not a truth line: " + text);
    }
    return truth;
}

std::optional<RecordKey> keyOf(const BirthRecord& record)
{
    return key(record.book(), record.page(), record.line());
}

} // namespace birth::test
