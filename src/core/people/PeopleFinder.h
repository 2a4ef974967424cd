#pragma once
// What the find panel asks of the records: the records that fit a query, in name
// order, and the births to a record's parents. Every index a field uses (the names,
// the fathers' and the mothers' names, the places, the birth years, the parents) is
// built on oneTBB's worker threads once prepareIndexes is called (the browse session
// calls it once the window shows, so that start-up pays for none), or on the spot by
// the first find that needs one; a find that comes while its index is being built
// waits for it, and buildsFor says which builds that would be, so that the window
// can wait for them elsewhere. A re-sort by name hands over the new name order, whose
// ties may stand otherwise.
//
// The records must not change or go while a build runs: forgetRecords stops the builds
// under way and waits for them to end, which is soon.

#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/people/BackgroundBuild.h"
#include "core/people/NameIndex.h"
#include "core/people/ParentsIndex.h"
#include "core/people/PeopleQuery.h"
#include "core/people/PlaceIndex.h"
#include "core/records/BirthYears.h"
#include "core/text/Collation.h"

namespace birth {

class Records;

class PeopleFinder {
  public:
    // `locale` names the user's locale: the name find folds names in it, and the
    // births to the same parents compare parents in its collation, as the pick lists do.
    explicit PeopleFinder(std::string locale);
    ~PeopleFinder();
    PeopleFinder(const PeopleFinder&) = delete;
    PeopleFinder& operator=(const PeopleFinder&) = delete;

    // `records` in the order of the Name tab; the records themselves must stay.
    void setNameOrder(const Records& records);
    // Lets go of every record, before they go, once the builds under way have stopped:
    // the next records are others.
    void forgetRecords();

    // Starts building, each on a worker thread, the indexes not built or being built.
    void prepareIndexes();
    // Whether findName, and birthsToParentsOf, would answer without waiting for a build.
    bool namesReady() const;
    bool parentsReady() const;
    // The builds under way that find(query) would wait for; none when it answers at once.
    std::vector<std::shared_future<void>> buildsFor(const PeopleQuery& query) const;
    // The build birthsToParentsOf would wait for.
    std::shared_future<void> parentsBuild() const { return m_parents.finished(); }

    std::vector<const BirthRecord*> findName(std::u16string_view typed, SurnameMatch match);
    std::vector<const BirthRecord*> find(const PeopleQuery& query);
    std::vector<const BirthRecord*> birthsToParentsOf(const BirthRecord& record);

  private:
    using RecordList = std::vector<const BirthRecord*>;

    // Which fields of a query hold something to find.
    struct Given {
        bool name = false;
        bool place = false;
        bool parent = false;
        bool born = false;
        bool any() const { return name || place || parent || born; }
    };
    Given givenIn(const PeopleQuery& query) const;

    auto makeNameIndex(PersonOfRecord person) const;
    auto makeParentsIndex() const;
    auto makePlaceIndex() const;
    auto makeBirthYears() const;
    const NameIndex& names();
    const NameIndex& parents(PersonOfRecord parent);
    const PlaceIndex& places();
    const std::vector<std::optional<BirthYears>>& birthYears();
    // Clears in `fit` every record whose parents both do not fit `query`.
    void keepParents(const PeopleQuery& query, std::vector<char>& fit);
    void keepBorn(const YearWindow& window, std::vector<char>& fit);

    const std::string m_locale;
    // The parents index's own, so that its build never shares a collator with the window's sorts.
    const Collation m_collation;
    // Shared with the builds under way, which may outlive a change of order.
    std::shared_ptr<const RecordList> m_nameOrder;
    // Last, so that they are the first to go: each waits for its build under way.
    BackgroundBuild<NameIndex> m_names;
    BackgroundBuild<NameIndex> m_fathers;
    BackgroundBuild<NameIndex> m_mothers;
    BackgroundBuild<PlaceIndex> m_places;
    BackgroundBuild<std::vector<std::optional<BirthYears>>> m_birthYears;
    BackgroundBuild<ParentsIndex> m_parents;
};

} // namespace birth
