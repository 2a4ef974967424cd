#pragma once
// The name find: every record whose name fits the text typed so far. Words before
// a comma are the whole last name, the words after it begin words of the first
// name. Without a comma the last name is the first word or the first several
// words, whichever lets the rest fit the first name: a record fits when any such
// reading does. The typed last name matches the beginning of the last name or of
// any of its later words (split at blanks, commas and hyphens); each first-name word
// matches the beginning of some word of the first name (split likewise), in any
// order. Names compare as NameFolding folds them: letter case, accents, blanks and
// punctuation do not count. With SurnameMatch::SoundsLike the typed last name is
// coded as one (Daitch–Mokotoff) and matches every last name that shares a code
// with it or with the name from one of its later words on. Records are read in
// their book's encoding, so both encodings' books answer alike. Words without a
// letter or digit are left out; a text of none, or nothing before its comma, finds
// nothing. Matches keep the order of the records given.
//   "smith jo"          -> "Smith, John Henry", "Smith, Mary Josephine", "Smith-Jones, Paul"
//                          (SMITH with first names JO..., or SMITHJO; not "Smith, Anna")
//   "Smith, Henry John" -> "Smith, John Henry"
//   "obrien"            -> "O'Brien, Kate"        "smith" -> "[Smith], Anna", "Smithson, Ed"
//   "mc don"            -> "McDonald, Donald"     (not "MacDonald, Donald")
//   "de Witt, Anna", "de witt anna", "witt anna" -> "de Witt, Anna"
//   "berg", "der berg", "van der berg" -> "van der Berg, Jan"
//   "jones"             -> "Jones, Mary", "Smith-Jones, Paul"
//   "van meter"         -> "Van Meter, Ruth", "Vance, Meterina"   (VANMETER, or VAN and a first name)
//   "van, meter"        -> "Vance, Meterina"
//   "nunez"             -> "Núñez, Rosa" from a UTF-8 book and from a Windows-1252 book
//   "smyth", SoundsLike -> "Smith, Anna", "Schmidt, Karl"   (not "Smithson, Ed")
//   "wit", SoundsLike   -> "de Witt, Anna", "Witte, Karl"
//   "fon der burg", SoundsLike -> "van der Berg, Jan"
//   "", " , ", "--", ", Anna" -> nothing
// With first-name variants each typed first-name word also matches, whole, every
// other form of the names the variant table gives it:
//   "smith wm" -> "Smith, William"      "smith william" -> "Smith, Wm.", "Smith, Bill"
// An index of a parent reads the stored "Last, First" of the father or the mother.
// A find's time grows with the text typed, not with its square: each typed word is
// folded once and looked up once however often it is typed, the readings' last
// names are coded as they grow, and they are folded only until no last name
// begins like theirs.

#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/people/FirstNameVariants.h"
#include "core/people/NameFolding.h"

namespace birth {

class BirthRecord;

enum class SurnameMatch { Beginning, SoundsLike };
enum class FirstNameMatch { Beginning, WithVariants };

// Whose name of a record an index reads.
enum class PersonOfRecord { Child, Father, Mother };

class NameIndex {
  public:
    // `records` in the order the matches are to come in: the Name tab's. Once `stop`
    // is requested the build ends within a few thousand names, leaving an index that
    // finds nothing useful: its caller throws it away.
    NameIndex(std::vector<const BirthRecord*> records, const std::string& locale,
              PersonOfRecord person = PersonOfRecord::Child, std::stop_token stop = {});

    std::vector<const BirthRecord*> find(std::u16string_view typed, SurnameMatch match,
                                         FirstNameMatch firstNames = FirstNameMatch::Beginning) const;
    // A flag per record, in the order given: whether its name fits `typed`.
    std::vector<char> fits(std::u16string_view typed, SurnameMatch match, FirstNameMatch firstNames) const;

  private:
    // Each spelling of a name once: the register repeats most names many times.
    struct LastName {
        // The whole name folded, then the name from each later word on.
        std::vector<std::string> foldedFromWords;
        // The codes of all of those, sorted.
        std::vector<std::uint32_t> codes;
    };
    struct Entry {
        const BirthRecord* record;
        std::uint32_t lastName;
        std::uint32_t firstName;
    };
    // A first-name word typed, folded, with the last reading it is a first name in.
    struct TypedWord {
        std::string folded;
        std::uint32_t lastReading;
    };
    // The ways of reading a typed text, numbered from 1: reading r takes the first r
    // words as the last name and the words after them as first names; with a comma,
    // the one reading takes the words before it as the last name.
    struct Readings {
        // Each reading's last name, first to last; all begin where the first does.
        std::vector<std::u16string_view> lastNames;
        // In the order typed: the last reading of each is never before one earlier.
        std::vector<TypedWord> firstNameWords;
    };

    LastName lastNameOf(std::u16string_view name) const;
    Readings readingsOf(std::u16string_view typed) const;
    // For each last-name spelling, the last reading whose last name it fits; 0 for none.
    std::vector<std::uint32_t> lastReadingsFitting(const std::vector<std::u16string_view>& lastNames,
                                                   SurnameMatch match) const;
    // For each first-name spelling, the first reading from which it fits every typed
    // first-name word: each reading after it asks for fewer words.
    std::vector<std::uint32_t> firstReadingsFitting(const std::vector<TypedWord>& words,
                                                    FirstNameMatch match) const;
    // Calls `visit` with every first-name spelling that `folded`, typed, fits (some
    // spellings more than once).
    template <typename Visit>
    void forEachFirstNameFitting(const std::string& folded, FirstNameMatch match, Visit visit) const;
    void indexFirstNameWords(std::vector<std::pair<std::string, std::uint32_t>> wordsOfSpellings);

    NameFolding m_folding;
    FirstNameVariants m_variants;
    std::vector<LastName> m_lastNames;
    std::uint32_t m_firstNameCount = 0;
    // Every word of the first-name spellings folded, sorted, each once; and the
    // spellings that hold each, those of word i from m_spellingsOfWordStart[i].
    std::vector<std::string> m_firstNameWords;
    std::vector<std::uint32_t> m_spellingsOfWordStart;
    std::vector<std::uint32_t> m_spellingsOfWord;
    std::vector<Entry> m_entries;
};

} // namespace birth
