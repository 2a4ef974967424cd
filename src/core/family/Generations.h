#pragma once
// The families a register holds and the parents' own births in it.
//
// A family is the births one couple could have had: births to parents of the same
// names (folded as the name find folds them, each part of the name apart: letter
// case, accents, blanks and punctuation do not count, a generation suffix does)
// split where one couple could not have had them all (FamilyRules.h). A record
// whose parents are both unnamed is in no family.
//
// Each family's father and mother is linked to the register's record of their own
// birth when exactly one record fits (OwnBirthRules.h); where several fit, none is
// linked and they are kept as possible records.
//   "Campbell, Isaac" + "Campbell, Laura (Hicks)" 1885, 1887   -> one family
//   its mother                                                 -> Laura Hicks, F, born 1862
//   "Campbell, Isaac" + "Campbell, Laura" 1885                 -> mother not linked: no birth surname
//
// Built once from the records, which must stay while it does; a build whose stop is
// requested ends soon with a part made that its caller throws away.

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

namespace birth {

class BirthRecord;

// A parent's own birth: linked (record set), possible (record null, possible not
// empty), or not in the register (neither).
struct OwnBirth {
    const BirthRecord* record = nullptr;
    std::vector<const BirthRecord*> possible;

    bool linked() const { return record != nullptr; }
};

struct Family {
    std::vector<const BirthRecord*> children; // birth order; undated births last
    OwnBirth father, mother;
};

// The births to a record's parents: its family's, in birth order, and those to
// parents of the same names in other families, the earliest family first.
struct ParentsBirths {
    std::vector<const BirthRecord*> family;
    std::vector<const BirthRecord*> sameNames;

    bool empty() const { return family.empty(); }
};

class Generations {
  public:
    // `records` in any order; `locale` names the user's locale, whose folding compares names.
    Generations(std::span<const BirthRecord* const> records, const std::string& locale,
                std::stop_token stop = {});
    ~Generations();
    Generations(const Generations&) = delete;
    Generations& operator=(const Generations&) = delete;

    // Every family, those of parents of the same names side by side.
    const std::vector<Family>& families() const { return m_families; }
    // Its index in families().
    std::size_t indexOf(const Family& family) const
    {
        return static_cast<std::size_t>(&family - m_families.data());
    }

    // The family `record` is a child of; null when its parents are both unnamed, or
    // it is none of the records built from.
    const Family* familyOf(const BirthRecord& record) const;
    // The families whose father or mother is linked to `record`, the earliest first.
    std::vector<const Family*> familiesAsParent(const BirthRecord& record) const;
    // The families of parents of the same names as `family`'s, itself not among
    // them, the earliest first.
    std::vector<const Family*> sameNamesOtherFamilies(const Family& family) const;
    // Empty when `record` is in no family.
    ParentsBirths birthsToParentsOf(const BirthRecord& record) const;

  private:
    std::vector<Family> m_families;
    // Each family's first and end index of the families of the same names.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_sameNames;
    // The records by address, with the family of each (kNoFamily for none).
    std::vector<const BirthRecord*> m_byAddress;
    std::vector<std::uint32_t> m_familyByAddress;
    // Each linked parent's record with a family of theirs, by address.
    std::vector<std::pair<const BirthRecord*, std::uint32_t>> m_asParent;
};

} // namespace birth
