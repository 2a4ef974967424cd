#pragma once
// The entries of a register a transcriber will want to check before sharing it, by
// kind, each with what makes it doubtful. The window and the command line put the
// reasons in words; book, page, line and text come from the record.
//
//   Smith, John (parents Smith, Peter / Smith, Ann) born March 7 1896, twice
//       -> LikelyDuplicate for the second of the two in book order, `other` the first
//   born February 30 1880                        -> ImpossibleBirthDate, DayNotInMonth
//   born 1796 in a register of births 1871..1899 -> ImpossibleBirthDate, YearOutsideSpan
//   born March 7 1896, registered 3/1/1896       -> RegisteredBeforeBirth
//   born March 7 1880, registered 4/2/1896       -> RegisteredLate, 16 years
//   "John", sex F, where 250 of John's 251 entries say M -> SexAgainstFirstName
//   sex "Mle" where the others say F, M, Female or Male -> UnusualSexForm, 1 entry
//   a mother born 1870 of a child born 1881 (her own birth linked in the families)
//       -> YoungMother, 11 years, `other` her own birth
//
// Two entries are of the same child when their last and first names, father and mother
// fold alike (NameFolding: case, accents, blanks and punctuation aside), the first name
// is written, and their birth dates are the same text or whole dates at most
// kNearBirthDays apart; each is compared with the few hundred entries of its names and
// birth nearest before it, so that a register of one entry written over and over is
// checked in its time too. The register's birth years fall into runs, each ending where
// more than kSpanGapYears years in a row have no entry; its span runs from the first to
// the last run holding at least one in kSpanShare of the entries of a readable year, and
// a whole birth year outside it cannot be. A register date "M/D/YYYY" is compared with a
// whole birth date. A first name is its first word, folded; it contradicts a sex when at
// least kFirstNameEntries of its entries have a sex and at least kUsualShare of them the
// other one. A sex form is the text as written; the register does not otherwise use it
// when fewer than one entry in kRareFormShare has it and it reads as no sex (its first
// letter, in either case, neither F nor M) or as one that a form used more often says:
// "m" beside "M", "Fem" beside "F", "X"; not "Fem" where girls are written no other way.
//
// findLinesToCheck is a plain function of the records: the window calls it off its
// own thread, the command line on its own.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace birth {

class BirthRecord;
class Generations;

enum class CheckKind : std::uint8_t {
    LikelyDuplicate,
    ImpossibleBirthDate,
    RegisteredBeforeBirth,
    RegisteredLate,
    SexAgainstFirstName,
    UnusualSexForm,
    YoungMother, // younger than kYoungestParent at the birth
    OldMother,   // older than kOldestMother
    YoungFather,
};
inline constexpr std::size_t kCheckKindCount = 9;
inline constexpr int kYoungestParent = 14;
inline constexpr int kOldestMother = 55;

inline constexpr int kNearBirthDays = 3;
inline constexpr int kSpanGapYears = 10;
inline constexpr std::uint64_t kSpanShare = 100;
inline constexpr std::uint32_t kFirstNameEntries = 10;
inline constexpr double kUsualShare = 0.95;
inline constexpr std::uint32_t kRareFormShare = 500;

enum class DateFault : std::uint8_t { DayNotInMonth, YearOutsideSpan };

struct LineToCheck {
    CheckKind kind = CheckKind::LikelyDuplicate;
    const BirthRecord* record = nullptr;
    // LikelyDuplicate: the first entry of the child; a parent's age: the parent's own birth.
    const BirthRecord* other = nullptr;
    // ImpossibleBirthDate: which.
    DateFault dateFault = DateFault::DayNotInMonth;
    // RegisteredLate: whole years between birth and register date; a parent's age: the
    // parent's age in whole years at the birth. SexAgainstFirstName:
    // the entries of the first name with a sex; UnusualSexForm: entries of the form.
    std::uint32_t count = 0;
    // SexAgainstFirstName: of those, the entries of the other sex.
    std::uint32_t usualCount = 0;
};

struct CheckSettings {
    // A register date more whole years after the birth than this is late.
    int lateRegistrationYears = 5;
    // ICU or POSIX locale name of the folding that compares names.
    std::string locale = "en_US";
    // The register's families, built from the same records, whose links to the parents'
    // own births give the parents' ages (ParentAges.h); none: the ages are not checked.
    const Generations* generations = nullptr;
};

struct LinesToCheck {
    // In book, page and line order; a line may be listed once for each kind it has.
    std::vector<LineToCheck> lines;
    std::array<std::uint32_t, kCheckKindCount> counts{};
    // The span of birth years the register holds; 0 and 0 without any.
    int firstSpanYear = 0;
    int lastSpanYear = 0;
    // Whether the parents' ages were checked: the settings gave the families.
    bool parentAgesChecked = false;

    std::uint32_t count(CheckKind kind) const { return counts[static_cast<std::size_t>(kind)]; }
};

// `records` in any order; oneTBB tasks share the work.
LinesToCheck findLinesToCheck(std::span<const BirthRecord* const> records,
                              const CheckSettings& settings = {});

} // namespace birth
