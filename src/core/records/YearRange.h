#pragma once
// The range of birth years shown in the title and allowed by the date search.

#include <cstdint>
#include <string>

namespace birth {

class PickList;

struct YearRange {
    std::int32_t minYear = 0;
    std::int32_t maxYear = 0;
    // " (1871 - 1899)", or empty when no birth year was found.
    std::string titleSuffix;
};

// Years 1871, 1872, 1899, 1983 -> {1871, 1983, " (1871 - 1899)"}: the title's upper
// year is the last entry below "1920" (byte order); without one it is maxYear.
YearRange computeYearRange(const PickList& years);

} // namespace birth
