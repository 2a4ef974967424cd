#pragma once
// The books of one folder as the user browses them. The session owns the records and
// everything that points into them: their current order, the position of the record
// shown, the print list, the find panel's list, the birth-date search under way, the range of birth years,
// the book report, the people finder and the families. It offers what browsing asks
// of them:
//
//   open / release      the books of a folder read into records, and let go again
//   sortBy              one of the seven orders; record 1 shown
//   move, goToLetter    the moves of the buttons and keys, the letter strip
//   findInField         Father, Mother, Birth place and Residence tabs
//   goToPage            Book/Page tab                      -> Found, NotFound, OutOfRange
//   findNextBirthDate   Birth date tab, one "Find next" at a time -> Found, NotFound, Invalid
//   print list          add the shown record, clear
//   findPeople          the find panel's name find
//   generations         the families and the parents' own births: the births to the
//                       shown record's parents, the family view
//
// The main window calls it from its slots and draws what it answers; the commands
// of the command line open a folder's records in name order through it.
//
// release() is the one place that lets go of the records: opening another folder,
// closing the window and the session's end all go through it, and its listener hears
// of it first, so that what the window keeps pointing into the records goes too.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/browse/DateSearch.h"
#include "core/browse/FieldSearch.h"
#include "core/browse/FolderReading.h"
#include "core/browse/LetterIndex.h"
#include "core/browse/Navigation.h"
#include "core/people/PeopleFinder.h"
#include "core/records/BookReport.h"
#include "core/records/PickList.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/records/YearRange.h"
#include "core/sorting/SortOrder.h"
#include "core/text/Collation.h"

namespace birth {

// Whether books read that are mostly not records open at once, or, in place of
// records open, only once the caller has asked again (the user said so).
enum class UnlikeRegisters { Open, AskFirst };

// How opening a folder's books ended.
struct OpenOutcome {
    bool opened = false;
    // The books that could not be read, and why, book 1 first. With no book read,
    // nothing opens and the records open before stay.
    std::vector<BookOutcome> failures;
    // The books read of which fewer than half the lines have the fields of a record.
    std::vector<UnlikeRegister> unlikeRegisters;
    // Asked with UnlikeRegisters::AskFirst while records were open: nothing opened, the
    // records open before stay, and the books wait for another open with ::Open.
    bool waitsForConsent = false;
    // When memory ran out, or a thread the parse needs would not start (on the second
    // try too, where there was one): the books read, each as too large; the session is
    // empty.
    std::vector<BookOutcome> tooLarge;
    // Opened with ChoiceLists::All: what the search boxes offer. Empty otherwise.
    SearchChoices choices;
};

enum class PageFind { Found, NotFound, OutOfRange };

struct DateFind {
    enum class Result { Found, NotFound, Invalid };
    Result result = Result::NotFound;
    std::string invalidDate; // Invalid: the date to quote, "<month> <day>, <year>", UTF-8
};

class BrowseSession {
  public:
    using ReleaseListener = std::function<void()>;

    // `locale` names the user's locale: its collation sorts, fills the pick lists and finds.
    explicit BrowseSession(const std::string& locale);
    ~BrowseSession();
    BrowseSession(const BrowseSession&) = delete;
    BrowseSession& operator=(const BrowseSession&) = delete;

    const Collation& collation() const { return m_collation; }

    // Told first whenever the records go.
    void setReleaseListener(ReleaseListener listener) { m_releaseListener = std::move(listener); }

    // Lets go of the records open now, then parses the books read, in name order with
    // record 1 shown, an empty print list and a new birth-date search. The records
    // open before and the new ones never take memory at once. With ChoiceLists::All the
    // outcome holds the search boxes' choices, taken from the pick lists on worker
    // threads; the lists themselves go before the first sort, as that takes memory of
    // its own.
    // When a thread the parse needs will not start, it parses again, on one thread
    // (OneThreadFallback.h), if no book's text has gone yet. When memory runs out,
    // the session is left empty. The outcome tells what the user is told of the books.
    OpenOutcome open(FolderReading& reading, ChoiceLists choices = ChoiceLists::PagesAndYears,
                     UnlikeRegisters unlike = UnlikeRegisters::Open);
    // Empties everything: records, order, position, print list, found list, date search, year
    // range, book report, and the people finder's hold on the records.
    void release();
    bool isOpen() const { return m_open; }

    const Records& records() const { return m_records; }
    const BookReport& bookReport() const { return m_bookReport; }
    const YearRange& yearRange() const { return m_yearRange; }
    SortOrder order() const { return m_order; }
    // The first record under each letter; the records are in name order.
    LetterTargets letterTargets() const { return indexLetters(m_records); }

    // The record shown, at position() of the current order.
    std::int32_t position() const { return m_position; }
    const BirthRecord& shownRecord() const { return m_records.at(static_cast<std::uint32_t>(m_position)); }
    void showAt(std::int32_t position) { m_position = position; }

    // Puts the records in `order` and shows record 1.
    void sortBy(SortOrder order);
    // A move, or a jump to the first record under a letter, starts a new birth-date search.
    void move(Move move, std::int32_t jumpCount);
    void goToLetter(std::uint32_t position);
    // Each shows the record found, if any.
    bool findInField(SearchField field, const SearchText& text);
    bool goToRecord(const BirthRecord& record);
    // `book` and `page` as typed, in Windows-1252. A page beyond the page list's last
    // entry, whichever book, is out of range.
    PageFind goToPage(std::string_view book, std::string_view page);

    DateFind findNextBirthDate(const DateChoice& choice);
    void startNewDateSearch() { m_dateSearch.reset(); }
    const DateSearchState& dateSearch() const { return m_dateSearch; }

    const std::vector<const BirthRecord*>& printList() const { return m_printList; }
    // False, and the list as it was, when the shown record is in it already.
    bool addShownToPrintList();
    void removeFromPrintList(std::size_t entry);
    void clearPrintList() { m_printList.clear(); }

    // What the find panel lists while it shows, in its order: the records an export of
    // the found records takes. Empty until a find, and once the records go.
    const std::vector<const BirthRecord*>& foundList() const { return m_foundList; }
    void setFoundList(std::vector<const BirthRecord*> found) { m_foundList = std::move(found); }

    // The people finder prepares its indexes on worker threads from now on, for the
    // records open and after every new name order.
    void prepareFinder();
    // Told on a worker thread whenever one of the builds prepared has ended, so that
    // what waits for it may ask again. Set before prepareFinder.
    void setBuiltListener(std::function<void()> listener) { m_finder.setBuiltListener(std::move(listener)); }
    // Whether findPeople(query) would answer without waiting for a build;
    // hurrying puts the builds they need before the others.
    bool peopleFindReady(const PeopleQuery& query) const { return m_finder.readyFor(query); }
    void hurryPeopleFind(const PeopleQuery& query) { m_finder.hurry(query); }
    std::vector<const BirthRecord*> findPeople(const PeopleQuery& query) { return m_finder.find(query); }
    // The families of the records open (Generations): the births to the shown
    // record's parents and the family view. Built after the find's indexes, and made
    // now by the first use that comes before.
    bool generationsReady() const { return m_finder.generationsReady(); }
    void hurryGenerations() { m_finder.hurryGenerations(); }
    const Generations& generations() { return m_finder.generations(); }
    ParentsBirths birthsToShownParents() { return generations().birthsToParentsOf(shownRecord()); }

  private:
    // The search boxes' choices when `choices` is ChoiceLists::All.
    SearchChoices parseInNameOrder(FolderReading& reading, ChoiceLists choices);
    void parse(FolderReading& reading, PickLists& lists, ChoiceLists choices);
    void keepNameOrder();
    void startFinderIndexes();

    const Collation m_collation;
    ReleaseListener m_releaseListener;
    Records m_records;
    bool m_open = false;
    SortOrder m_order = SortOrder::Name;
    std::int32_t m_position = 0;
    std::vector<const BirthRecord*> m_printList;
    std::vector<const BirthRecord*> m_foundList;
    DateSearchState m_dateSearch;
    YearRange m_yearRange;
    std::string m_lastPage; // the page list's last entry, in Windows-1252
    BookReport m_bookReport;
    bool m_finderWanted = false;
    // Last, so that it goes first: it waits for its builds, which read the records.
    PeopleFinder m_finder;
};

} // namespace birth
