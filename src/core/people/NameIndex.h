#pragma once
// The name find: every record whose name fits the text typed so far. The text is
// split into words at blanks and commas. The first word matches the beginning of
// the last name; each further word matches the beginning of some word of the first
// name (its words split at blanks, commas and hyphens), in any order. Names compare
// as NameFolding folds them: letter case, accents, blanks and punctuation do not
// count. With SurnameMatch::SoundsLike the first word matches every last name that
// shares a Daitch–Mokotoff code with it instead. Words without a letter or digit are
// left out; a text of none finds nothing. Matches keep the order of the records given.
//   "smith jo"          -> "Smith, John Henry", "Smith, Mary Josephine"   (not "Smith, Anna")
//   "Smith, Henry John" -> "Smith, John Henry"
//   "obrien"            -> "O'Brien, Kate"        "smith" -> "[Smith], Anna", "Smithson, Ed"
//   "mc don"            -> "McDonald, Donald"     (not "MacDonald, Donald")
//   "smyth", SoundsLike -> "Smith, Anna", "Schmidt, Karl"   (not "Smithson, Ed")
//   "", " , ", "--"     -> nothing

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/people/NameFolding.h"

namespace birth {

class BirthRecord;

enum class SurnameMatch { Beginning, SoundsLike };

class NameIndex {
  public:
    // `records` in the order the matches are to come in: the Name tab's.
    NameIndex(std::vector<const BirthRecord*> records, const std::string& locale);

    std::vector<const BirthRecord*> find(std::string_view typed, SurnameMatch match) const;

  private:
    // Each spelling of a name once: the register repeats most names many times.
    struct LastName {
        std::string folded;
        std::vector<std::uint32_t> codes;
    };
    struct FirstName {
        std::vector<std::string> foldedWords;
    };
    struct Entry {
        const BirthRecord* record;
        std::uint32_t lastName;
        std::uint32_t firstName;
    };

    std::vector<char> lastNamesMatching(std::string_view word, const std::string& folded,
                                        SurnameMatch match) const;
    std::vector<char> firstNamesMatching(const std::vector<std::string>& foldedWords) const;

    NameFolding m_folding;
    std::vector<LastName> m_lastNames;
    std::vector<FirstName> m_firstNames;
    std::vector<Entry> m_entries;
};

} // namespace birth
