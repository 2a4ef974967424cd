#pragma once
// What the families and the parents' own births compare of each record, each name
// folded (NameFolding: letter case, accents, blanks and punctuation do not count)
// and known by a 64-bit hash of its parts, so that a register of a million lines is
// compared in a few tens of megabytes; two different names share a hash with a
// chance far below one in a million. 0 stands for a name the record does not give.
// A parent's name is the surname, the given names and the generation suffix; a note
// in parentheses ("twin", "dec'd") is no part of it, and a mother's birth surname
// is kept apart, as a register writes it for some of her children only.
//   father "Smith, John, Jr. (twin)" -> father: Smith | John | Jr;  father's own name: Smith | John
//   mother "Smith, Mary (Jones)"     -> mother: Smith | Mary;  birth surname: Jones
//   mother "Smith, Mary"             -> mother: Smith | Mary;  birth surname: 0
//   child "Jones", "Mary"            -> own name: Jones | Mary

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
    std::uint64_t couple = 0;    // father's and mother's names; 0 when neither is named
    std::uint64_t fatherOwn = 0; // surname and given names, as the father's own birth gives them
    std::uint64_t motherOwn = 0; // birth surname and given names; 0 without a birth surname
    std::uint64_t own = 0;       // the record's own last and first names; 0 when either is missing
    std::uint32_t motherBirthSurname = 0;
    // The other parent as a spouse: the surname and the first given name, as the
    // register writes "Mary" for "Mary Ann" now and then.
    std::uint32_t fatherAsSpouse = 0;
    std::uint32_t motherAsSpouse = 0;
    std::uint32_t colour = 0;
    std::uint32_t residence = 0;
    std::uint32_t birthPlace = 0;
    BirthDay born;
    Sex sex = Sex::Unknown;

    bool hasParents() const { return couple != 0; }
};

class NameFolding;

// The own names a parent of `child` may have been born with where the register
// writes their first given name in another form the finder knows ("Wm" or "Will" for
// "William"), each as fatherOwn or motherOwn gives a name; none for a name the
// first-name variants do not hold.
//   father "Smith, Wm Henry" -> the keys of Smith | William Henry, Smith | Will Henry, ...
std::vector<std::uint64_t> ownNameVariants(const BirthRecord& child, bool mother, const NameFolding& folding);

// The keys of each record, on every core the caller's arena offers; empty once
// `stop` is requested.
std::vector<FamilyKeys> familyKeysOf(std::span<const BirthRecord* const> records, const std::string& locale,
                                     std::stop_token stop);

} // namespace birth
