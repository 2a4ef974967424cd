#include "Transcription.h"

#include "CivilDate.h"

namespace birth::sample {

namespace {

constexpr std::string_view kMonthNames[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};

enum MonthStyle { Full, Short, ShortUpper, FullLower, FullUpper };
constexpr int kMonthStyleWeights[] = {58, 30, 5, 4, 3};

std::string withCase(std::string_view text, MonthStyle style)
{
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        const bool upper = style == ShortUpper || style == FullUpper || (i == 0 && style != FullLower);
        const char c = result[i];
        if (upper && c >= 'a' && c <= 'z')
            result[i] = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z')
            result[i] = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::string zeroPadded(int value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

} // namespace

Transcriber::Transcriber(const Register& reg, std::span<const Position> positions, Random& random)
    : m_register(reg), m_positions(positions), m_random(random)
{
}

std::vector<std::string> Transcriber::fields(int index)
{
    const Birth& birth = m_register.births[static_cast<std::size_t>(index)];
    const Couple& couple = m_register.couples[static_cast<std::size_t>(birth.couple)];
    const Position& position = m_positions[static_cast<std::size_t>(index)];
    startPageIfNew(position);

    std::vector<std::string> fields;
    fields.push_back(zeroPadded(position.page, 3));
    fields.push_back(std::to_string(position.line));
    fields.push_back(lastName(birth));
    fields.push_back(birth.firstName);
    fields.push_back(sex(birth));
    fields.push_back(couple.colour);
    fields.push_back(couple.father);
    fields.push_back(m_random.chance(80) ? couple.motherOtherForm : couple.mother);
    fields.push_back(padded(couple.residence));
    fields.push_back(occupation(couple));
    for (std::string& part : birthDate(birth))
        fields.push_back(std::move(part));
    fields.push_back(padded(birth.place));
    fields.push_back(registerDate(birth));
    fields.push_back(note(index, birth));
    return fields;
}

void Transcriber::startPageIfNew(const Position& position)
{
    if (position.book == m_stylePage.book && position.page == m_stylePage.page)
        return;
    m_stylePage = position;
    m_style.monthStyle = m_random.weighted(kMonthStyleWeights);
    m_style.longSex = m_random.chance(50);
}

std::string Transcriber::lastName(const Birth& birth)
{
    return m_random.chance(4) ? '[' + birth.lastName + ']' : birth.lastName;
}

std::string Transcriber::sex(const Birth& birth)
{
    const bool longForm = m_random.chance(10) ? !m_style.longSex : m_style.longSex;
    if (longForm)
        return birth.male ? "Male" : "Female";
    return birth.male ? "M" : "F";
}

// Now and then a clerk's stray blanks around a place name survive inside its quotes.
std::string Transcriber::padded(const std::string& place)
{
    if (!m_random.chance(5))
        return place;
    return std::string(static_cast<std::size_t>(m_random.between(1, 2)), ' ') + place +
           std::string(static_cast<std::size_t>(m_random.between(0, 2)), ' ');
}

std::string Transcriber::occupation(const Couple& couple)
{
    return m_random.chance(40) ? withCase(couple.occupation, FullLower) : couple.occupation;
}

// Month, day and year fields.
std::vector<std::string> Transcriber::birthDate(const Birth& birth)
{
    if (m_random.chance(birth.note == "foundling" ? 500 : 5))
        return {"Unknown", "Unknown", "Unknown"};
    if (m_random.chance(1))
        return {"", "", ""};
    const CivilDate born = civilDate(birth.bornDay);
    return {month(born.month), day(born.day), year(born.year)};
}

std::string Transcriber::month(int month)
{
    if (m_random.chance(8))
        return "";
    const auto style = static_cast<MonthStyle>(m_random.chance(50) ? m_random.weighted(kMonthStyleWeights)
                                                                   : m_style.monthStyle);
    const std::string_view name = kMonthNames[month - 1];
    const bool shortForm = style == Short || style == ShortUpper;
    if (shortForm && month == 9 && m_random.chance(500))
        return withCase("Sept", style);
    return withCase(shortForm ? name.substr(0, 3) : name, style);
}

std::string Transcriber::day(int day)
{
    const int kind = m_random.below(1000);
    if (kind < 12)
        return "";
    if (kind < 20)
        return std::to_string(day) + '*';
    if (kind < 60 && day < 10)
        return zeroPadded(day, 2);
    return std::to_string(day);
}

std::string Transcriber::year(int year)
{
    const int kind = m_random.below(1000);
    if (kind < 8)
        return std::to_string(year) + '*';
    if (kind < 14)
        return 'c' + std::to_string(year);
    if (kind < 17 && year >= 1890) // an illegible year, its century misread
        return "19--";
    return std::to_string(year);
}

std::string Transcriber::registerDate(const Birth& birth)
{
    if (m_random.chance(8))
        return "";
    const CivilDate registered = civilDate(birth.registeredDay);
    const std::size_t width = m_random.chance(20) ? 2 : 1;
    return zeroPadded(registered.month, width) + '/' + zeroPadded(registered.day, width) + '/' +
           std::to_string(registered.year);
}

// A twin's note points at the other twin's line, naming its page or book when they differ.
std::string Transcriber::note(int index, const Birth& birth) const
{
    if (birth.twin < 0)
        return birth.note;
    const Position& here = m_positions[static_cast<std::size_t>(index)];
    const Position& there = m_positions[static_cast<std::size_t>(birth.twin)];
    std::string where;
    if (there.book != here.book)
        where = "book " + std::to_string(there.book) + ' ';
    if (there.book != here.book || there.page != here.page)
        where += "page " + zeroPadded(there.page, 3) + ' ';
    return "twin, see " + where + "line " + std::to_string(there.line);
}

} // namespace birth::sample
