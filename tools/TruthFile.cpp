#include "TruthFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace birth::sample {

namespace {

void writePosition(std::ostream& out, const Position& position)
{
    const std::string page = std::to_string(position.page);
    out << position.book << '\t' << std::string(page.size() < 3 ? 3 - page.size() : 0, '0') << page << '\t'
        << position.line;
}

void writeParent(std::ostream& out, int birth, std::span<const Position> positions)
{
    out << '\t';
    if (birth < 0)
        out << "\t\t";
    else
        writePosition(out, positions[static_cast<std::size_t>(birth)]);
}

} // namespace

void writeTruth(std::ostream& out, std::span<const Parentage> parentage, std::span<const Position> positions)
{
    out << "book\tpage\tline\tfamily\tfather_book\tfather_page\tfather_line\tmother_book\tmother_page\t"
           "mother_line\n";
    int mostFamily = -1;
    for (const Parentage& entry : parentage)
        mostFamily = std::max(mostFamily, entry.family);
    std::vector<int> numbers(static_cast<std::size_t>(mostFamily + 1), 0);
    int lastNumber = 0;
    for (std::size_t index = 0; index < parentage.size(); ++index) {
        const Parentage& entry = parentage[index];
        writePosition(out, positions[index]);
        out << '\t';
        if (entry.family >= 0) {
            int& number = numbers[static_cast<std::size_t>(entry.family)];
            if (number == 0)
                number = ++lastNumber;
            out << number;
        }
        writeParent(out, entry.father, positions);
        writeParent(out, entry.mother, positions);
        out << '\n';
    }
}

std::vector<Parentage> withRepeats(std::vector<Parentage> parentage, const std::map<int, int>& repeats)
{
    for (Parentage& entry : parentage) {
        for (int* parent : {&entry.father, &entry.mother}) {
            if (repeats.contains(*parent))
                *parent = -1;
        }
    }
    for (const auto& [repeat, original] : repeats)
        parentage[static_cast<std::size_t>(repeat)] = parentage[static_cast<std::size_t>(original)];
    return parentage;
}

} // namespace birth::sample
