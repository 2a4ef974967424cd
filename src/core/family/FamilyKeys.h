#pragma once
// What the families and the parents' own births compare of each record, each name
// folded (NameFolding: letter case, accents, blanks and punctuation do not count)
// and known by a 64-bit hash of its parts, so that a register of a million lines is
// compared in a few tens of megabytes; two different names share a hash with a
// chance far below one in a million. 0 stands for a name the record does not give.
//   father "Smith, John, Jr."      -> couple part: Smith | John | Jr;   own name: Smith | John
//   mother "Smith, Mary (Jones)"   -> couple part: Smith | Mary | Jones; own name: Jones | Mary
//   mother "Smith, Mary"           -> couple part: Smith | Mary;         own name: 0
//   child "Jones", "Mary"          -> own name: Jones | Mary

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "core/family/BirthDay.h"

namespace birth {

class BirthRecord;

enum class Sex : std::uint8_t { Unknown, Female, Male };
// "F..." or "M..." in either case; anything else is not written.
Sex sexOf(std::string_view written);

struct FamilyKeys {
    std::uint64_t father = 0; // the whole name, suffix and parentheses included
    std::uint64_t mother = 0;
    std::uint64_t fatherOwn = 0; // surname and given names, as the father's own birth gives them
    std::uint64_t motherOwn = 0; // birth surname and given names; 0 without a birth surname
    std::uint64_t own = 0;       // the record's own last and first names; 0 when either is missing
    std::uint32_t residence = 0;
    std::uint32_t birthPlace = 0;
    BirthDay born;
    Sex sex = Sex::Unknown;

    std::uint64_t couple() const;
    bool hasParents() const { return father != 0 || mother != 0; }
};

// The keys of each record, on every core the caller's arena offers; empty once
// `stop` is requested.
std::vector<FamilyKeys> familyKeysOf(std::span<const BirthRecord* const> records, const std::string& locale,
                                     std::stop_token stop);

} // namespace birth
