#pragma once
// What the find panel asks of the records: the records that fit a query, in name
// order, and the births to a record's parents, which the families of the register
// (Generations) give, as they give the family view. Every index a field uses (the
// names, the fathers' and the mothers' names, the places, the birth years) and the
// families are
// built on oneTBB's worker threads once prepareIndexes is called (the browse session
// calls it once the window shows, so that start-up pays for none), one after another
// in the order a user is likely to need them, or on the spot by the first find that
// needs one. A find that comes while its index is being built waits for it; so that
// the window need not, readyFor says whether a find would answer at once, hurry puts
// the builds it needs before the others, and the built listener hears, on the worker
// thread, of each build that ends. A re-sort by name hands over the new name order,
// whose ties may stand otherwise.
//
//   finder.setBuiltListener(tellWindow);   before the first prepareIndexes
//   finder.prepareIndexes();
//   if (!finder.readyFor(query)) finder.hurry(query);   and ask again once told
//
// The records must not change or go while a build runs: forgetRecords stops the builds
// under way and waits for them to end, which is soon.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/family/Generations.h"
#include "core/people/IndexBuild.h"
#include "core/people/NameIndex.h"
#include "core/people/PeopleQuery.h"
#include "core/people/PlaceIndex.h"
#include "core/people/StoredOrder.h"
#include "core/people/WorkerTask.h"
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

    // Told on a worker thread whenever a build has ended with its index ready. Set
    // while no build runs.
    void setBuiltListener(std::function<void()> listener) { m_builtListener = std::move(listener); }
    // Starts building on worker threads the indexes not built or being built.
    void prepareIndexes();
    // Whether find(query), findName and generations would answer without waiting
    // for a build.
    bool readyFor(const PeopleQuery& query) const;
    bool namesReady() const { return m_names.ready(); }
    bool generationsReady() const { return m_generations.ready(); }
    // The builds that find(query), or generations, needs go before the others not yet
    // started.
    void hurry(const PeopleQuery& query);
    void hurryGenerations();

    std::vector<const BirthRecord*> findName(std::u16string_view typed, SurnameMatch match);
    std::vector<const BirthRecord*> find(const PeopleQuery& query);
    // The families of the records open and their parents' own births.
    const Generations& generations();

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
    // Calls visit(build, make) for each build, in the order they are made ahead.
    template <typename Visit> void forEachBuild(Visit visit);
    void buildAhead(std::stop_token stop);
    bool buildNext(bool wantedOnly, std::stop_token stop);
    void startBuildsAhead();
    // The index of `build`, made now unless it is made already or being made, then
    // waited for.
    template <typename Thing, typename Make> const Thing& madeNow(IndexBuild<Thing>& build, Make make);
    void stopBuilds();
    void resetFieldIndexes();

    auto makeStoredPlaces() const;
    auto makeNameIndex(PersonOfRecord person) const;
    auto makeGenerations() const;
    auto makePlaceIndex() const;
    auto makeBirthYears() const;
    const NameIndex& names();
    const NameIndex& parents(PersonOfRecord parent);
    const PlaceIndex& places();
    const std::vector<std::optional<BirthYears>>& birthYears();
    // Clears in `fit` every record whose parents both do not fit `query`.
    void keepParents(const PeopleQuery& query, std::vector<char>& fit);
    void keepBorn(const YearWindow& window, std::vector<char>& fit);
    // The records whose flag in `fit`, by their place as stored, is set, in name order.
    std::vector<const BirthRecord*> inNameOrder(const std::vector<char>& fit);

    const std::string m_locale;
    // Shared with the builds under way, which may outlive a change of order.
    std::shared_ptr<const RecordList> m_nameOrder;
    std::shared_ptr<const StoredOrder> m_stored;
    std::function<void()> m_builtListener;
    // The place as stored of each record in name order.
    IndexBuild<std::vector<std::uint32_t>> m_storedPlaces;
    IndexBuild<NameIndex> m_names;
    IndexBuild<NameIndex> m_fathers;
    IndexBuild<NameIndex> m_mothers;
    IndexBuild<PlaceIndex> m_places;
    IndexBuild<std::vector<std::optional<BirthYears>>> m_birthYears;
    IndexBuild<Generations> m_generations;
    // The builds ahead of use stop once the records they read are to go.
    std::stop_source m_stop;
    // Whether the builds ahead of use run, or are to start again for a hurried one.
    std::atomic<bool> m_buildingAhead{false};
    // Last, so that it is the first to go: it waits for the builds under way.
    WorkerTask m_builds;
};

} // namespace birth
