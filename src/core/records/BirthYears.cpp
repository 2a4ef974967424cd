#include "core/records/BirthYears.h"

#include "core/records/KeptBirthDate.h"

#include <array>
#include <cstddef>

namespace birth {

namespace {

constexpr std::size_t kPlaces = 4;
using Digits = std::array<int, kPlaces>; // the thousands first

Digits digitsOf(int year)
{
    Digits digits{};
    for (std::size_t place = kPlaces; place-- > 0; year /= 10)
        digits[place] = year % 10;
    return digits;
}

int yearOf(const Digits& digits)
{
    int year = 0;
    for (const int digit : digits)
        year = year * 10 + digit;
    return year;
}

BirthYears fromPlaces(std::string_view places)
{
    BirthYears years;
    for (const char place : places) {
        const bool readable = place >= '0' && place <= '9';
        const int digit = readable ? place - '0' : 0;
        years.first = static_cast<std::int16_t>(years.first * 10 + digit);
        years.last = static_cast<std::int16_t>(years.last * 10 + (readable ? digit : 9));
        years.unreadable = static_cast<std::uint8_t>(years.unreadable << 1 | (readable ? 0 : 1));
    }
    return years;
}

} // namespace

int BirthYears::lowestFrom(int year) const
{
    const auto isUnreadable = [this](std::size_t place) {
        return (unreadable >> (kPlaces - 1 - place) & 1) != 0;
    };
    const Digits written = digitsOf(first);
    Digits digits = digitsOf(year);
    for (std::size_t place = 0; place < kPlaces; ++place) {
        if (isUnreadable(place) || digits[place] == written[place])
            continue;
        // The first digit that differs from the one written: the year is raised to the
        // next that has it, and the places after the raised one start from their lowest.
        std::size_t raised = place;
        if (digits[place] < written[place]) {
            digits[place] = written[place];
        } else {
            // Only an unreadable digit before it can go up: the nearest below 9.
            do {
                if (raised == 0)
                    return last + 1;
                --raised;
            } while (!isUnreadable(raised) || digits[raised] == 9);
            ++digits[raised];
        }
        for (std::size_t after = raised + 1; after < kPlaces; ++after)
            digits[after] = written[after];
        return yearOf(digits);
    }
    return year;
}

std::optional<BirthYears> birthYearsOf(std::string_view storedBirthDate, std::string_view writtenYear)
{
    if (!writtenYear.empty()) {
        if (isYearWrittenInPart(writtenYear))
            return fromPlaces(writtenYear);
        return std::nullopt;
    }
    if (storedBirthDate.size() < kPlaces)
        return std::nullopt;
    int year = 0;
    for (const char c : storedBirthDate.substr(0, kPlaces)) {
        if (c < '0' || c > '9')
            return std::nullopt;
        year = year * 10 + (c - '0');
    }
    // One or two digits ("96", "9") say too little to stand for any year.
    if (year < 100)
        return std::nullopt;
    // The digits not written widen the year to the century or decade they leave open.
    BirthYears years{static_cast<std::int16_t>(year), static_cast<std::int16_t>(year), 0};
    while (years.first < 1000) {
        years.first = static_cast<std::int16_t>(years.first * 10);
        years.last = static_cast<std::int16_t>(years.last * 10 + 9);
        years.unreadable = static_cast<std::uint8_t>(years.unreadable << 1 | 1);
    }
    return years;
}

} // namespace birth
