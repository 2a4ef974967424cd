#include "core/records/Conversions.h"

#include "core/records/KeptBirthDate.h"
#include "core/records/NameWords.h"
#include "core/records/PickList.h"
#include "core/text/TextRoutines.h"
#include "core/text/Windows1252.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace birth {
namespace {

constexpr auto npos = std::string_view::npos;

// The three-letter month abbreviations, January first, month k+1 at offset 3k.
constexpr std::string_view kMonthTable = "janfebmaraprmayjunjulaugsepoctnovdec";

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != npos;
}

void dropTrailingComma(std::string_view& text)
{
    if (!text.empty() && text.back() == ',')
        text.remove_suffix(1);
}

// Up to `count` characters from the 0-based `from`; empty past the end.
std::string_view characters(std::string_view text, std::size_t from, std::size_t count = npos)
{
    return from < text.size() ? text.substr(from, count) : std::string_view{};
}

// Takes a "Jr" (or else "Sr") out of the name with the characters around it and
// returns it with the character after it ("Jr." or "Jr,"); empty when there is none.
// A name with the suffix in its middle is put together in `joined`.
std::string_view takeSuffix(std::string_view& name, std::string& joined, TextEncoding encoding)
{
    std::size_t at = name.find("Jr");
    if (at == npos)
        at = name.find("Sr");
    if (at == npos)
        return {};
    const std::size_t letters = at + 2;
    const std::size_t after = letters < name.size() ? characterSizeAt(name, letters, encoding) : 0;
    const std::string_view suffix = name.substr(at, 2 + after);
    if (at == 0) {
        // Nothing stands in front of a leading suffix; the blank behind it would
        // otherwise open the given names.
        name = allTrimmed(characters(name, suffix.size()));
    } else {
        const std::size_t before = characterSizeBefore(name, at, encoding);
        joined.assign(name.substr(0, at - before)).append(characters(name, at + suffix.size()));
        name = joined;
    }
    dropTrailingComma(name);
    return suffix;
}

// Takes a generation suffix the clerk wrote as the last word ("Blythe II", "HARRIS
// JNR", "Smith, Junior") out of the name and returns it; empty when the last word is
// none, or the only one.
std::string_view takeGenerationSuffix(std::string_view& name)
{
    const std::size_t at = generationSuffixAt(name);
    if (at == npos)
        return {};
    const std::string_view suffix = name.substr(at);
    name = allTrimmed(name.substr(0, at));
    dropTrailingComma(name);
    return suffix;
}

struct LastNameFirst {
    std::string_view surname;
    std::string_view given;
};

// "Peter Van Dyke" -> "Van Dyke", "Peter"; otherwise the last word with the lower-case
// particles in front of it ("Maria de la Cruz" -> "de la Cruz", "Maria"). The given
// names end at their last letter, whatever blanks followed them.
LastNameFirst lastNameFirst(std::string_view name)
{
    const std::size_t van = name.find("Van ");
    const std::size_t start = van != npos ? van : surnameStart(name, lastPos(' ', name));
    return {name.substr(start), allTrimmed(name.substr(0, start == 0 ? 0 : start - 1))};
}

// The first three characters of a written month, any letter case; 0 when not recognised.
std::uint16_t monthNumber(std::string_view written)
{
    const std::string_view head = characters(written, 0, 3);
    if (head.empty())
        return 0;
    char lower[3];
    for (std::size_t i = 0; i < head.size(); ++i)
        lower[i] = head[i] >= 'A' && head[i] <= 'Z' ? static_cast<char>(head[i] - 'A' + 'a') : head[i];
    const std::size_t at = kMonthTable.find(std::string_view(lower, head.size()));
    // A match that straddles two abbreviations still counts, by its 1-based position.
    // The table is ASCII: three bytes that are not all ASCII match nothing, as the
    // first three characters of a UTF-8 text holding one of them would not.
    return at == npos ? 0 : static_cast<std::uint16_t>((at + 1) / 3 + 1);
}

// The text after the first "-"; all of it when there is none.
std::string_view afterFirstDash(std::string_view text)
{
    const std::size_t dash = text.find('-');
    return dash == npos ? text : text.substr(dash + 1);
}

// Drops every non-digit in front of the last two characters: "ca 1896" -> "1896",
// while "1896?" and "19--" stay as they are.
std::string cleanYear(std::string_view year, TextEncoding encoding)
{
    if (characterCount(year, encoding) < 3)
        return std::string(year);
    const std::size_t last = characterSizeBefore(year, year.size(), encoding);
    const std::size_t lastTwo = year.size() - last - characterSizeBefore(year, year.size() - last, encoding);
    std::string cleaned;
    cleaned.reserve(year.size());
    for (const char c : year.substr(0, lastTwo))
        if (c >= '0' && c <= '9')
            cleaned.push_back(c);
    cleaned.append(year.substr(lastTwo));
    return cleaned;
}

// A year written in four places of which some are unreadable ('-' or '?') and some
// are digits, as written; empty for any other year. A star and a mark in front
// ("c18?7*") are no part of it.
std::string partlyWrittenYear(std::string_view yearPart)
{
    std::string places;
    for (auto c = yearPart.rbegin(); c != yearPart.rend() && places.size() <= kYearPlaces; ++c) {
        if (*c == '*')
            continue;
        if (isUnreadableDigit(*c) || (*c >= '0' && *c <= '9'))
            places.insert(places.begin(), *c);
        else
            break;
    }
    return isYearWrittenInPart(places) ? places : std::string();
}

// The year as a record keeps it beside its date: written in part, or beyond what four
// digits hold (ASCII and short, else not kept); empty when the stored date says it.
std::string writtenYearToKeep(std::string_view yearPart, std::int32_t written)
{
    if (std::string inPart = partlyWrittenYear(yearPart); !inPart.empty())
        return inPart;
    const bool fitsFourDigits = written >= 0 && written <= 9999;
    if (fitsFourDigits || yearPart.size() > kMostWrittenYearBytes ||
        !std::ranges::all_of(yearPart, [](char c) { return c > ' ' && c < 0x7F; }))
        return {};
    return std::string(yearPart);
}

void appendDecoded(std::u16string& text, std::string_view bytes)
{
    for (const unsigned char byte : bytes)
        text.push_back(decodeWindows1252(byte));
}

} // namespace

std::string normalizeParentName(std::string_view written, TextEncoding encoding)
{
    if (contains(written, "---"))
        return {};

    // Views into `written` throughout; only a note or a suffix in the middle of
    // the name makes the name a text of its own.
    std::string_view name = written;
    std::string_view note;
    std::string withoutNote;
    const std::size_t open = written.find('(');
    const bool hasNote = open != npos;
    if (hasNote) {
        const std::size_t close = written.find(')');
        if (close != npos && close > open) {
            note = written.substr(open, close - open + 1);
            withoutNote.assign(written.substr(0, open)).append(written.substr(close + 1));
            name = withoutNote;
        }
    }
    name = allTrimmed(name);

    std::string result;
    std::string withoutSuffix;
    std::string_view suffix;
    std::string_view generation;
    if (!name.empty()) {
        suffix = takeSuffix(name, withoutSuffix, encoding);
        if (suffix.empty())
            generation = takeGenerationSuffix(name);
        const auto [surname, given] = lastNameFirst(name);
        result.append(surname);
        // The comma that would lead missing given names stays only before a Jr or Sr.
        if (!given.empty() || !suffix.empty())
            result.append(", ").append(given);
    }
    if (!suffix.empty())
        result.append(", ").append(suffix);
    if (!generation.empty())
        result.append(" ").append(generation);
    if (hasNote)
        result.append(" ").append(note);

    std::string_view kept = allTrimmed(result);
    dropTrailingComma(kept);
    return std::string(kept);
}

void addYear(std::uint16_t year, PickList& years)
{
    char digits[5];
    const char* end = std::to_chars(digits, digits + sizeof digits, year).ptr;
    years.add(std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

std::optional<std::string> convertDate(std::string_view joined, PickList& years, TextEncoding encoding)
{
    std::optional<std::uint16_t> wholeYear;
    std::optional<std::string> stored = convertDate(joined, wholeYear, encoding);
    if (wholeYear)
        addYear(*wholeYear, years);
    return stored;
}

std::optional<std::string> convertDate(std::string_view joined, std::optional<std::uint16_t>& wholeYear,
                                       TextEncoding encoding)
{
    wholeYear.reset();
    const bool starred = contains(joined, "*");
    if (contains(joined, "Unknown"))
        return std::string(joined);

    const std::uint16_t month = monthNumber(joined);
    const std::string_view dayAndYear = afterFirstDash(joined);
    const std::size_t dash = dayAndYear.find('-');
    const std::string_view dayText = dash == npos ? std::string_view{} : dayAndYear.substr(0, dash);
    const auto day = static_cast<std::uint16_t>(valueOf(dayText, encoding));
    // A year quoted with blanks around it is the year without them.
    const std::string_view yearPart = allTrimmed(afterFirstDash(dayAndYear));
    if (yearPart.empty())
        return std::nullopt;

    const std::string yearText = cleanYear(yearPart, encoding);
    const std::int32_t written = yearText == "19--" ? 0 : valueOf(yearText, encoding);
    const auto year = static_cast<std::uint16_t>(written);

    std::string stored = zeroPad(year * 10000 + month * 100 + day, 8);
    if (starred)
        stored.push_back('*');
    if (const std::string kept = writtenYearToKeep(yearPart, written); !kept.empty())
        stored.append(1, kBeforeWrittenYear).append(kept);
    // Only whole years bound the title's range and the date search: one "18--" read
    // as 18 would otherwise reject every real year typed into the search.
    if (year >= 1000 && year <= 9999)
        wholeYear = year;
    return stored;
}

bool birthDateNeedsCheck(std::string_view month, std::string_view day, std::string_view year)
{
    if (contains(month, "Unknown") || contains(day, "Unknown") || contains(year, "Unknown"))
        return false;
    if (month.empty() && day.empty() && year.empty())
        return false;
    if (!month.empty() && monthNumber(month) == 0)
        return true;
    if (!day.empty() && (valueOf(day) < 1 || valueOf(day) > 31))
        return true;
    return year.empty() || (valueOf(year) == 0 && year != "19--");
}

namespace {

std::string_view shownYear(const KeptBirthDate& kept)
{
    if (!kept.writtenYear.empty())
        return kept.writtenYear;
    std::string_view year = characters(kept.date, 0, 4);
    // A year written with fewer than four digits shows as written: "96", not "0096".
    while (year.size() > 1 && year.front() == '0')
        year.remove_prefix(1);
    return year == "0" ? std::string_view{} : year;
}

} // namespace

BirthDateReading readBirthDate(const KeptBirthDate& kept, const MonthNames& months)
{
    const std::string_view stored = kept.date;
    if (isAtMostOneBlank(stored))
        return {};

    BirthDateReading reading;
    reading.amended = contains(stored, "*");
    if (contains(stored, "Unknown")) {
        reading.kind = BirthDateReading::Kind::Unknown;
        return reading;
    }
    reading.kind = BirthDateReading::Kind::Date;
    std::u16string& shown = reading.date;
    const std::int32_t month = valueOf(characters(stored, 4, 2));
    if (month >= 1 && month <= 12)
        shown.append(months[static_cast<std::size_t>(month - 1)]).push_back(u' ');
    const std::string_view day = characters(stored, 6, 2);
    if (day > "00") {
        appendDecoded(shown, day);
        shown.push_back(u' ');
    }
    appendDecoded(shown, shownYear(kept));
    return reading;
}

std::u16string birthDateText(const BirthDateReading& reading, const BirthDateWords& words)
{
    switch (reading.kind) {
    case BirthDateReading::Kind::None:
        return words.none;
    case BirthDateReading::Kind::Unknown:
        return reading.amended ? words.unknown + u" *" : words.unknown;
    case BirthDateReading::Kind::Date:
        break;
    }
    return reading.amended ? reading.date + u" *" : reading.date;
}

} // namespace birth
