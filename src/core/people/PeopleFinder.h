#pragma once
// What the find panel asks of the records: the names that fit a typed text, in
// name order, and the births to a record's parents. Each index is built on its
// first use, so that start-up pays for neither; a re-sort by name hands over the
// new name order, whose ties may stand otherwise.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/people/NameIndex.h"
#include "core/people/ParentsIndex.h"

namespace birth {

class Collation;
class Records;

class PeopleFinder {
  public:
    // `collation` is the pick lists' and must outlive the finder; `locale` names the
    // user's locale for the name find.
    PeopleFinder(std::string locale, const Collation& collation);
    ~PeopleFinder();

    // `records` in the order of the Name tab; the records themselves must stay.
    void setNameOrder(const Records& records);
    // Lets go of every record, before they go: the next records are others.
    void forgetRecords();

    std::vector<const BirthRecord*> findName(std::u16string_view typed, SurnameMatch match);
    std::vector<const BirthRecord*> birthsToParentsOf(const BirthRecord& record);

  private:
    const std::string m_locale;
    const Collation& m_collation;
    std::vector<const BirthRecord*> m_nameOrder;
    std::unique_ptr<NameIndex> m_names;
    std::unique_ptr<ParentsIndex> m_parents;
};

} // namespace birth
