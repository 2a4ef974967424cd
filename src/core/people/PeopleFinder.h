#pragma once
// What the find panel asks of the records: the records that fit a query, in name
// order, and the births to a record's parents. Each index is built on its first
// use, so that start-up pays for none; a re-sort by name hands over the new name
// order, whose ties may stand otherwise.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/people/NameIndex.h"
#include "core/people/ParentsIndex.h"
#include "core/people/PeopleQuery.h"
#include "core/people/PlaceIndex.h"
#include "core/records/BirthYears.h"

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
    std::vector<const BirthRecord*> find(const PeopleQuery& query);
    std::vector<const BirthRecord*> birthsToParentsOf(const BirthRecord& record);

  private:
    const NameIndex& names();
    const NameIndex& parents(PersonOfRecord parent);
    const PlaceIndex& places();
    const std::vector<std::optional<YearSpan>>& birthYears();
    // Clears in `fit` every record whose parents both do not fit `query`.
    void keepParents(const PeopleQuery& query, std::vector<char>& fit);
    void keepBorn(const YearWindow& window, std::vector<char>& fit);

    const std::string m_locale;
    const Collation& m_collation;
    std::vector<const BirthRecord*> m_nameOrder;
    std::unique_ptr<NameIndex> m_names;
    std::unique_ptr<NameIndex> m_fathers;
    std::unique_ptr<NameIndex> m_mothers;
    std::unique_ptr<PlaceIndex> m_places;
    std::vector<std::optional<YearSpan>> m_birthYears;
    std::unique_ptr<ParentsIndex> m_parents;
};

} // namespace birth
