#pragma once
// The place find: a typed text matches the beginning of any word of a record's birth
// place or residence, and what follows it, folded as names are (case, accents,
// blanks and punctuation do not count).
//   "glen"        -> born at "Glenora Twp." or living at "Glen Cove"
//   "twp"         -> "Glenora Twp."          "glenora twp" -> "Glenora Twp."
//   "ora"         -> nothing from "Glenora Twp."
//   "san jose"    -> "San José"              "", "--" -> every record

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/people/NameFolding.h"

namespace birth {

class BirthRecord;

class PlaceIndex {
  public:
    PlaceIndex(const std::vector<const BirthRecord*>& records, const std::string& locale);

    // A flag per record, in the order given: whether a place of it fits `typed`.
    std::vector<char> fits(std::u16string_view typed) const;

  private:
    std::vector<char> spellingsMatching(const std::string& folded) const;

    NameFolding m_folding;
    // Each place spelling folded from each of its words on.
    std::vector<std::vector<std::string>> m_places;
    std::vector<std::uint32_t> m_birthPlaceOf;
    std::vector<std::uint32_t> m_residenceOf;
};

} // namespace birth
