#include "PlantedFaults.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace birth::sample {

namespace {

constexpr int kLinesPerFault = 1000;
constexpr int kPagesPerSkip = 100;
constexpr int kFewestLinesToPlantIn = 100;
// A first name is flipped only where it has this many entries for each flip, so that
// the flips leave its usage plain.
constexpr int kEntriesPerFlip = 50;

enum Field { Page, Line, LastName, FirstName, Sex, Month = 10, Day, Year, FieldsFrom = LastName };

std::string firstWordOf(std::string_view name)
{
    return std::string(name.substr(0, name.find(' ')));
}

bool isWholeYear(std::string_view year)
{
    return year.size() == 4 && std::ranges::all_of(year, [](char c) { return c >= '0' && c <= '9'; });
}

std::string placeOf(const Position& position)
{
    return std::to_string(position.book) + '/' + std::to_string(position.page) + '/' +
           std::to_string(position.line);
}

// The first of [from, end) that `fits`, or -1.
template <class Fits> int firstFrom(int from, int end, Fits fits)
{
    for (int index = from; index < end; ++index)
        if (fits(index))
            return index;
    return -1;
}

} // namespace

PlantedFaults::PlantedFaults(const Register& reg, std::vector<Position>& positions, std::uint64_t seed)
    : m_positions(positions)
{
    Random random(seed);
    skipPages(positions, random);
    chooseEntries(reg, random);
}

void PlantedFaults::skipPages(std::vector<Position>& positions, Random& random)
{
    std::map<int, int> lastPages;
    for (const Position& position : positions)
        lastPages[position.book] = std::max(lastPages[position.book], position.page);
    for (const auto& [book, lastPage] : lastPages) {
        if (lastPage < 3)
            continue;
        const int skips = std::min(std::max(1, lastPage / kPagesPerSkip), kMostPages - lastPage);
        std::set<int> chosen; // pages as laid out, each to move up past one number more
        while (static_cast<int>(chosen.size()) < skips)
            chosen.insert(random.between(2, lastPage));
        int before = 0;
        for (const int page : chosen)
            m_faults.push_back({"skipped-page", book, page + before++, 0, {}});
        for (Position& position : positions) {
            if (position.book == book)
                position.page +=
                    static_cast<int>(std::distance(chosen.begin(), chosen.upper_bound(position.page)));
        }
    }
}

void PlantedFaults::chooseEntries(const Register& reg, Random& random)
{
    std::map<std::pair<std::string, bool>, int> usage; // first name and sex -> entries
    for (const Birth& birth : reg.births)
        if (!birth.firstName.empty())
            ++usage[{firstWordOf(birth.firstName), birth.male}];
    std::map<std::pair<std::string, bool>, int> flips;

    const int count = static_cast<int>(reg.births.size());
    const auto named = [&](int index) {
        return !reg.births[static_cast<std::size_t>(index)].firstName.empty();
    };
    for (int start = 0; start < count; start += kLinesPerFault) {
        const int length = std::min(kLinesPerFault, count - start);
        if (length < kFewestLinesToPlantIn)
            break;
        // A part of the block for each kind, so that no entry takes two.
        const int dates = start + length * 4 / 10;
        const int sexes = start + length * 7 / 10;
        const int end = start + length;

        const int original = firstFrom(start + random.below(length / 5), dates, named);
        if (original >= 0) {
            const int copy = std::min(original + random.between(5, length / 10), dates - 1);
            if (copy > original) {
                m_planted[copy] = Kind::Duplicate;
                m_copyOf[copy] = original;
                m_kept[original];
            }
        }
        m_planted[dates + random.below((sexes - dates) / 2)] = Kind::ImpossibleDate;
        const int flipped = firstFrom(sexes + random.below((end - sexes) / 2), end, [&](int index) {
            const Birth& birth = reg.births[static_cast<std::size_t>(index)];
            const std::pair name{firstWordOf(birth.firstName), birth.male};
            return named(index) && (flips[name] + 1) * kEntriesPerFlip <= usage[name];
        });
        if (flipped >= 0) {
            const Birth& birth = reg.births[static_cast<std::size_t>(flipped)];
            ++flips[{firstWordOf(birth.firstName), birth.male}];
            m_planted[flipped] = Kind::ContradictingSex;
        }
    }
}

void PlantedFaults::plant(int index, std::vector<std::string>& fields)
{
    if (const auto kept = m_kept.find(index); kept != m_kept.end())
        kept->second = fields;
    const auto planted = m_planted.find(index);
    if (planted == m_planted.end())
        return;
    const Position& here = m_positions[static_cast<std::size_t>(index)];
    switch (planted->second) {
    case Kind::Duplicate: {
        const int original = m_copyOf.at(index);
        const std::vector<std::string>& first = m_kept.at(original);
        std::copy(first.begin() + FieldsFrom, first.end(), fields.begin() + FieldsFrom);
        // Now and then a day later, as a second clerk might have read it.
        if (const std::string& day = fields[Day];
            index % 2 == 1 && day.size() <= 2 && !day.empty() &&
            std::ranges::all_of(day, [](char c) { return c >= '0' && c <= '9'; }) && std::stoi(day) < 28)
            fields[Day] = std::to_string(std::stoi(day) + 1);
        m_faults.push_back({"duplicate", here.book, here.page, here.line,
                            placeOf(m_positions[static_cast<std::size_t>(original)])});
        break;
    }
    case Kind::ImpossibleDate: {
        // Only a year written whole stands for a date that can be checked; a later entry
        // takes the fault otherwise, if its part of the block has one.
        if (!isWholeYear(fields[Year])) {
            if (!m_planted.contains(index + 1) && !m_kept.contains(index + 1))
                m_planted[index + 1] = Kind::ImpossibleDate;
            return;
        }
        if (index % 2 == 0) {
            static constexpr std::string_view kNoSuchDays[][2] = {
                {"February", "30"}, {"April", "31"}, {"June", "31"}, {"September", "31"}, {"November", "31"}};
            const auto& noSuchDay = kNoSuchDays[static_cast<std::size_t>(index / 2) % std::size(kNoSuchDays)];
            fields[Month] = noSuchDay[0];
            fields[Day] = noSuchDay[1];
            m_faults.push_back({"impossible-date", here.book, here.page, here.line, "day"});
        } else {
            fields[Year] = "199" + fields[Year].substr(3);
            m_faults.push_back({"impossible-date", here.book, here.page, here.line, "year"});
        }
        break;
    }
    case Kind::ContradictingSex: {
        static const std::map<std::string, std::string> kOther = {
            {"M", "F"}, {"F", "M"}, {"Male", "Female"}, {"Female", "Male"}};
        const auto other = kOther.find(fields[Sex]);
        if (other == kOther.end())
            return;
        fields[Sex] = other->second;
        m_faults.push_back({"contradicting-sex", here.book, here.page, here.line, fields[FirstName]});
        break;
    }
    }
}

void PlantedFaults::write(std::ostream& out) const
{
    std::vector<Fault> faults = m_faults;
    std::ranges::stable_sort(faults, [](const Fault& a, const Fault& b) {
        return std::tie(a.book, a.page, a.line) < std::tie(b.book, b.page, b.line);
    });
    out << "kind\tbook\tpage\tline\tdetail\n";
    for (const Fault& fault : faults) {
        out << fault.kind << '\t' << fault.book << '\t' << fault.page << '\t';
        if (fault.line > 0)
            out << fault.line;
        out << '\t' << fault.detail << '\n';
    }
}

} // namespace birth::sample
