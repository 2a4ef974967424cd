/*
 * Checks a browsing session from end to end over small books written to a scratch folder. Book
 * texts go to disk through folderWith, readFolder turns the folder into a reading, and open parses
 * that reading into sorted records. From there the tests sort, move, search, print-list and
 * release. Most tests on an open session share a fixture whose four records stand in name order,
 * so the position constants hold until a test sorts otherwise. Tests of opening, of the session's
 * end and of families build their own session, because what they check begins or ends with it.
 */
#include "core/browse/BrowseSession.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

namespace birth {
namespace {

namespace fs = std::filesystem;

// Name order: Adams, Brown, Smith, Young. Pages 001 to 003; birth years 1890 to 1899.
constexpr const char* kBook1 =
    "001,1,Smith,John,M,W,\"John Smith\",\"Mary Smith\",Velmora,Farmer,March,7,1896,Velmora,\"\",\"\"\r\n"
    "001,2,Adams,Anna,F,W,\"Peter Adams\",\"Ann Adams\",\"Oak Hill\",Miller,March,7,1890,\"Oak "
    "Hill\",\"\",\"\"\r\n"
    "002,1,Brown,Carl,M,W,\"Tom Brown\",\"Sue Brown\",Riverside,Clerk,June,1,1890,Riverside,\"\",\"\"\r\n";
// The one record of the second book has the last name in order, the latest year and the highest
// page, so losing this book would show in the checks of all three.
constexpr const char* kBook2 =
    "003,1,Young,Amy,F,W,\"Tom Young\",\"Sue Young\",Fjord,Carter,Jan,1,1899,Fjord,\"\",\"\"\r\n";

// These are positions in name order, not identities of records. After sortBy another record may
// stand at the same number: by birth date or by residence, position 2 need not be Smith.
constexpr std::int32_t kAdams = 0;
constexpr std::int32_t kBrown = 1;
constexpr std::int32_t kSmith = 2;
constexpr std::int32_t kYoung = 3;

// A folder of its own holding `books`: file name and text.
// The folders of one run, in the system's scratch space whichever folder the test runs in.
class ScratchRoot {
  public:
    // mkdtemp replaces the six X's in place with characters that make the name unique, then
    // creates the folder. It therefore needs a writable buffer, and two runs at the same time do
    // not empty each other's folders.
    ScratchRoot()
    {
        std::string pattern = (fs::temp_directory_path() / "browse-session-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::system_error(errno, std::generic_category(), pattern);
        m_path = pattern;
    }
    // The one root is a static inside folderWith, so its folders last through all tests that use
    // them and go as the program exits.
    ~ScratchRoot() { fs::remove_all(m_path); }
    const fs::path& path() const { return m_path; }

  private:
    fs::path m_path;
};

// Returns the path of a folder that holds exactly the given books. Calling it again with the same
// name gives the same path, emptied and written afresh, so folders needed side by side must have
// different names, as "empty", "letter" and "register" do.
std::string folderWith(const std::string& name, const std::vector<std::pair<std::string, std::string>>& books)
{
    static const ScratchRoot root;
    const fs::path folder = root.path() / name;
    // Without this a book left by an earlier call under the same name would be read along with the
    // new ones. A folder that does not exist yet is no error here.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Each stream is a temporary that closes at the end of its statement, so the books are
    // complete on disk before the path is returned. Binary mode keeps the line ends as written,
    // which matters where a test compares byte counts.
    for (const auto& [file, text] : books)
        std::ofstream(folder / file, std::ios::binary) << text;
    return folder.string();
}

// The tests reach the first of these files as book 1 and the second as book 2, as in goToPage("2",
// "3"), which finds Young.
std::string registerFolder()
{
    return folderWith("register", {{"velmoras.vlm", kBook1}, {"velmora2.vlm", kBook2}});
}

// The position must be that of a record: the cast would turn -1 into 4294967295.
std::string lastNameAt(const BrowseSession& session, std::int32_t position)
{
    return std::string(session.records().at(static_cast<std::uint32_t>(position)).lastName());
}

class BrowseSessionTest : public testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test's body, so the tests may count on four
    // open records at position 0.
    void SetUp() override
    {
        FolderReading reading = readFolder(registerFolder());
        ASSERT_TRUE(session.open(reading).opened);
    }

    // A test's listener captures its own locals; the session's end must not call it.
    void TearDown() override { session.setReleaseListener({}); }

    // The window's choice, its word for "any" being "Any" and month 0 any month.
    DateFind findDate(int month, const char* monthText, const char* day, const char* year)
    {
        // For example, findDate(3, "March", "7", "Any") passes false for any month, false for any
        // day and true for any year, followed by the values themselves. The month's text travels
        // beside its number because an invalid date is reported in words.
        const auto any = [](std::string_view text) { return text == "Any"; };
        return session.findNextBirthDate({month == 0, any(day), any(year), month, monthText, day, year});
    }

    // GoogleTest builds the fixture anew for each test, so no position, print list or running date
    // search carries over.
    BrowseSession session{"en_US"};
};

// The outcome tells what the user is told of the books; books mostly not records
// wait for the caller's word before they replace records open, and a folder of no
// book read replaces nothing.
TEST(BrowseSessionOpen, TheOutcomeTellsWhichBooksFailedAndWhichAreUnlikeRegisters)
{
    // With no book at all the one failure names book 1. The letter's folder lacks a second book
    // too, yet its rows expect no failure: a missing second book is not reported.
    const std::string empty = folderWith("empty", {});
    // Neither of the two lines is a record, hence 2 of 2 below. Once opened, each line still
    // becomes a record, which is why those rows end with 2 records.
    const std::string letter = folderWith("letter", {{"velmoras.vlm", "Dear Ann,\nall is well.\n"}});
    // Opened and waitsForConsent are never both true. Both false means that no book was read, so
    // there is nothing to ask about.
    struct Case {
        const char* name;
        std::string folder;
        bool anyOpen;
        UnlikeRegisters unlike;
        bool opened;
        bool waitsForConsent;
        std::size_t failures;
        std::size_t unlikeBooks;
        std::uint32_t recordsAfter;
    };
    // Where recordsAfter is 4 in a row that did not open, the register opened beforehand has
    // stayed. The fourth row has nothing to lose, so AskFirst opens the letter without waiting.
    const Case cases[] = {
        {"no book read", empty, true, UnlikeRegisters::AskFirst, false, false, 1, 0, 4},
        {"a letter asked first in place of records", letter, true, UnlikeRegisters::AskFirst, false, true, 0,
         1, 4},
        {"a letter the user wants", letter, true, UnlikeRegisters::Open, true, false, 0, 1, 2},
        {"a letter asked first with nothing open", letter, false, UnlikeRegisters::AskFirst, true, false, 0,
         1, 2},
        {"a register", registerFolder(), true, UnlikeRegisters::AskFirst, true, false, 0, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseSession opening("en_US");
        if (c.anyOpen) {
            // This rewrites the folder that the last case also names. Path and texts come out the
            // same, so c.folder stays good.
            FolderReading before = readFolder(registerFolder());
            ASSERT_TRUE(opening.open(before).opened);
        }
        FolderReading reading = readFolder(c.folder);
        const OpenOutcome outcome = opening.open(reading, ChoiceLists::PagesAndYears, c.unlike);
        EXPECT_EQ(outcome.opened, c.opened);
        EXPECT_EQ(outcome.waitsForConsent, c.waitsForConsent);
        EXPECT_EQ(opening.records().count(), c.recordsAfter);
        // The sizes are asserted, not just expected, because the lines after them index the first
        // entry.
        ASSERT_EQ(outcome.failures.size(), c.failures);
        if (c.failures > 0) {
            EXPECT_EQ(outcome.failures[0].number, '1');
            EXPECT_EQ(outcome.failures[0].failure->failure, BookFailure::NoSuchFile);
        }
        ASSERT_EQ(outcome.unlikeRegisters.size(), c.unlikeBooks);
        if (c.unlikeBooks > 0) {
            EXPECT_TRUE(outcome.unlikeRegisters[0].path.ends_with("velmoras.vlm"));
            EXPECT_EQ(outcome.unlikeRegisters[0].linesNotRecords, 2u);
            EXPECT_EQ(outcome.unlikeRegisters[0].lineCount, 2u);
        }
    }
}

TEST(BrowseSessionOpen, StartsInNameOrderAtRecordOneWithThePickLists)
{
    BrowseSession session("en_US");
    FolderReading reading = readFolder(registerFolder());
    const OpenOutcome outcome = session.open(reading, ChoiceLists::All);
    ASSERT_TRUE(outcome.opened);
    EXPECT_TRUE(session.isOpen());
    std::vector<std::string> pages;
    for (const EncodedText& page : outcome.choices.pages)
        pages.push_back(page.bytes);
    // Four records give three pages: Smith and Adams share page 001, which is listed once.
    EXPECT_EQ(pages, (std::vector<std::string>{"001", "002", "003"}));
    ASSERT_FALSE(outcome.choices.years.empty());
    EXPECT_EQ(outcome.choices.years.front(), "1890");
    EXPECT_EQ(outcome.choices.years.back(), "1899");
    EXPECT_FALSE(outcome.choices.fathers.empty());
    std::vector<std::string> names;
    for (std::uint32_t i = 0; i < session.records().count(); ++i)
        names.emplace_back(session.records().at(i).lastName());
    EXPECT_EQ(names, (std::vector<std::string>{"Adams", "Brown", "Smith", "Young"}));
    EXPECT_EQ(session.order(), SortOrder::Name);
    EXPECT_EQ(session.position(), 0);
    EXPECT_EQ(session.yearRange().minYear, 1890);
    EXPECT_EQ(session.yearRange().maxYear, 1899);
    EXPECT_EQ(session.bookReport().books.size(), 2u);
    // The index is the letter's distance from 'A', here 24, and the value is the position of the
    // first record under that letter.
    EXPECT_EQ(session.letterTargets().target['Y' - 'A'], std::optional<std::uint32_t>(kYoung));

    // Opening a second time on the same session, now with the default choice of lists, shows that
    // the empty lists are this open's own result and not left from the first.
    FolderReading again = readFolder(registerFolder());
    const OpenOutcome withoutLists = session.open(again);
    EXPECT_TRUE(withoutLists.opened);
    EXPECT_TRUE(withoutLists.choices.pages.empty() && withoutLists.choices.fathers.empty())
        << "the command line's open fills no search boxes";
    EXPECT_EQ(session.yearRange().maxYear, 1899) << "its years bound the searches all the same";
}

// What memory running out and a thread that will not start throw, thrown as the parse
// begins, once the books' texts have gone as the parse lets them go.
TEST(BrowseSessionOpen, WhenMemoryRunsOutOrNoThreadStartsTheBooksReadAreNamedTooLargeAndNothingStays)
{
    // Each row throws a different type, and all three must lead to the same outcome.
    struct Row {
        const char* name;
        std::function<void()> fail;
    };
    const Row rows[] = {
        {"memory run out", [] { throw std::bad_alloc(); }},
        {"a thread refused",
         [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }},
        {"oneTBB's word for a refused thread",
         [] { throw std::runtime_error("pthread_create has failed: Resource temporarily unavailable"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BrowseSession session("en_US");
        FolderReading reading = readFolder(registerFolder());
        // Heard as the parse begins, and again as the session empties.
        int heard = 0;
        // The listener is the only place where a test can step in between reading and parsing:
        // open calls it before it lets go of the old records.
        session.setReleaseListener([&] {
            // The second call comes while the session clears up after the failure. Throwing there
            // again would break into that clearing up.
            if (++heard > 1)
                return;
            // With the texts gone there is nothing left to parse a second time, and the sizes
            // expected below can't be measured from them any more.
            for (BookText& book : reading.books.books)
                book.releaseText();
            row.fail();
        });
        const OpenOutcome outcome = session.open(reading, ChoiceLists::All);
        EXPECT_EQ(heard, 2) << "never parsed again from texts let go";
        EXPECT_FALSE(outcome.opened);
        EXPECT_FALSE(session.isOpen());
        EXPECT_EQ(session.records().count(), 0u);
        // One exception names both books, each with its own size in bytes.
        ASSERT_EQ(outcome.tooLarge.size(), 2u);
        EXPECT_EQ(outcome.tooLarge[0].number, '1');
        EXPECT_EQ(outcome.tooLarge[0].failure,
                  (BookFault{BookFailure::TooLarge, std::string(kBook1).size()}));
        EXPECT_EQ(outcome.tooLarge[1].failure,
                  (BookFault{BookFailure::TooLarge, std::string(kBook2).size()}));
    }
}

// The order matters to a listener that holds pointers into the records: it must be able to drop
// them while they still exist.
TEST_F(BrowseSessionTest, OpeningAnotherFolderLetsGoOfTheRecordsBeforeParsing)
{
    session.addShownToPrintList();
    // 99 is neither the count before nor the count after, so a listener that was never called
    // can't pass for one that was.
    std::uint32_t recordsWhenReleased = 99;
    std::size_t printListWhenReleased = 99;
    session.setReleaseListener([&] {
        recordsWhenReleased = session.records().count();
        printListWhenReleased = session.printList().size();
    });
    // This goes to a folder of its own and holds one record, so the final count of 1 can't be
    // mistaken for the old 4.
    FolderReading reading = readFolder(folderWith("one", {{"velmoras.vlm", kBook2}}));
    ASSERT_EQ(reading.books.books.size(), 1u);
    session.open(reading, ChoiceLists::All);
    EXPECT_EQ(recordsWhenReleased, 4u) << "the listener hears first";
    EXPECT_EQ(printListWhenReleased, 1u) << "and before the session lets go";
    EXPECT_EQ(session.records().count(), 1u);
    EXPECT_TRUE(session.printList().empty());
}

// The state is first filled, with a print list, a date search, another sort order and a found
// list, so that the values checked afterwards come from release and not from a session that was
// never used.
TEST_F(BrowseSessionTest, ReleaseEmptiesEverything)
{
    session.addShownToPrintList();
    ASSERT_EQ(findDate(3, "March", "7", "Any").result, DateFind::Result::Found);
    session.sortBy(SortOrder::BirthDate);
    int heard = 0;
    session.setReleaseListener([&heard] { ++heard; });
    // The found list holds pointers to records, so it has to be emptied when the records go.
    session.setFoundList({&session.shownRecord()});
    session.release();
    EXPECT_TRUE(session.foundList().empty());
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(session.isOpen());
    EXPECT_EQ(session.records().count(), 0u);
    EXPECT_TRUE(session.printList().empty());
    EXPECT_FALSE(session.dateSearch().continuing());
    EXPECT_EQ(session.position(), 0);
    EXPECT_EQ(session.order(), SortOrder::Name);
    EXPECT_EQ(session.yearRange().maxYear, 0);
    EXPECT_TRUE(session.bookReport().books.empty());
    EXPECT_EQ(session.goToPage("1", "001"), PageFind::OutOfRange) << "no page list is left";
}

TEST(BrowseSessionEnd, TheEndOfASessionReleasesAsCloseDoes)
{
    // The counter stands outside the inner block because the session calls the listener as it is
    // destroyed, at that block's closing brace.
    int heard = 0;
    {
        BrowseSession session("en_US");
        FolderReading reading = readFolder(registerFolder());
        ASSERT_TRUE(session.open(reading).opened);
        session.prepareFinder(); // builds under way must end before the records go
        session.setReleaseListener([&heard] { ++heard; });
    }
    EXPECT_EQ(heard, 1);
}

TEST_F(BrowseSessionTest, SortingShowsRecordOneOfTheNewOrder)
{
    // Starting from the last record makes the position of 0 below the work of the sort.
    session.move(Move::Last, kStartJumpCount);
    session.sortBy(SortOrder::BirthDate);
    EXPECT_EQ(session.order(), SortOrder::BirthDate);
    EXPECT_EQ(session.position(), 0);
    EXPECT_EQ(session.shownRecord().lastName(), "Adams") << "1890-03-07 first";
    // By residence the order is Fjord, Oak Hill, Riverside, Velmora, so the record that was last
    // by name comes first.
    session.sortBy(SortOrder::Residence);
    EXPECT_EQ(session.shownRecord().lastName(), "Young") << "Fjord first";
}

TEST_F(BrowseSessionTest, MovesStayWithinTheRecordsAndStartANewDateSearch)
{
    struct Row {
        std::int32_t from;
        Move move;
        std::int32_t expected;
    };
    // Moves past an end stop at that end: Next on Young stays at 3 and Previous on Adams stays at
    // 0. The jump from Smith at 2 back to 0, and from Brown at 1 on to 3, show that a jump covers
    // at least two records.
    const Row rows[] = {{kAdams, Move::Previous, kAdams}, {kAdams, Move::Next, kBrown},
                        {kBrown, Move::Last, kYoung},     {kYoung, Move::Next, kYoung},
                        {kSmith, Move::JumpBack, kAdams}, {kBrown, Move::JumpForward, kYoung},
                        {kYoung, Move::First, kAdams}};
    for (const Row& row : rows) {
        // Any month, day and year match whatever record there is, so each row begins with a search
        // under way. The search moves the position, and showAt then puts it where the row starts.
        ASSERT_EQ(findDate(0, "Any", "Any", "Any").result, DateFind::Result::Found);
        session.showAt(row.from);
        session.move(row.move, kStartJumpCount);
        EXPECT_EQ(session.position(), row.expected);
        EXPECT_FALSE(session.dateSearch().continuing());
    }
    // goToLetter takes the position that a letter's target holds, not the letter itself.
    session.goToLetter(kSmith);
    EXPECT_EQ(lastNameAt(session, session.position()), "Smith");
}

TEST_F(BrowseSessionTest, GoesToABookAndPageWithinThePageList)
{
    struct Row {
        const char* book;
        const char* page;
        PageFind outcome;
        std::int32_t shown;
    };
    // The rows run in order on one session, so after a miss the record expected is the one the
    // last hit left shown. Page "2" matches the stored "002". Page 001 is in the page list but not
    // in book 2, which gives NotFound, while 004 and 0 are outside the list and give OutOfRange.
    // The book must match exactly: " 1" finds nothing.
    const Row rows[] = {
        {"1", "2", PageFind::Found, kBrown},      {"2", "3", PageFind::Found, kYoung},
        {"2", "001", PageFind::NotFound, kYoung}, {"1", "004", PageFind::OutOfRange, kYoung},
        {"1", "0", PageFind::OutOfRange, kYoung}, {" 1", "001", PageFind::NotFound, kYoung},
        {"1", "1", PageFind::Found, kAdams}, // Adams comes before Smith in name order
    };
    for (const Row& row : rows) {
        EXPECT_EQ(session.goToPage(row.book, row.page), row.outcome) << row.book << "/" << row.page;
        EXPECT_EQ(session.position(), row.shown) << row.book << "/" << row.page;
    }
}

TEST_F(BrowseSessionTest, FindsNextBirthDatesUntilNoneIsLeft)
{
    // Adams, born March 7, 1890, is already shown when the search starts, so a new search takes in
    // the shown record. Asking again with the same choice goes on behind it and reaches Smith,
    // born March 7, 1896.
    EXPECT_EQ(findDate(3, "March", "7", "Any").result, DateFind::Result::Found);
    EXPECT_EQ(session.position(), kAdams);
    EXPECT_TRUE(session.dateSearch().continuing());
    EXPECT_EQ(findDate(3, "March", "7", "Any").result, DateFind::Result::Found);
    EXPECT_EQ(session.position(), kSmith);
    EXPECT_EQ(findDate(3, "March", "7", "Any").result, DateFind::Result::NotFound);
    EXPECT_EQ(session.position(), kSmith) << "the shown record stays";
    EXPECT_FALSE(session.dateSearch().continuing());

    const DateFind invalid = findDate(2, "February", "30", "1890");
    EXPECT_EQ(invalid.result, DateFind::Result::Invalid);
    EXPECT_EQ(invalid.invalidDate, "February 30, 1890");
    EXPECT_EQ(findDate(0, "Any", "Any", "1889").invalidDate, "Any Any, 1889") << "before the books' years";
    // A date that exists and lies within the books' years but belongs to nobody is NotFound, not
    // Invalid.
    EXPECT_EQ(findDate(12, "December", "25", "Any").result, DateFind::Result::NotFound);
}

TEST_F(BrowseSessionTest, FindsAFieldAndAListedRecord)
{
    // The book has "Tom Young", but the search compares with the record's form, last name first.
    EXPECT_TRUE(session.findInField(SearchField::Father, SearchText(u"Young, Tom")));
    EXPECT_EQ(session.position(), kYoung);
    EXPECT_FALSE(session.findInField(SearchField::Father, SearchText(u"young, tom"))) << "letter case counts";
    EXPECT_EQ(session.position(), kYoung);
    // This looks up the record itself and shows it wherever it stands in the current order.
    EXPECT_TRUE(session.goToRecord(session.records().at(kBrown)));
    EXPECT_EQ(session.position(), kBrown);
}

TEST_F(BrowseSessionTest, ThePrintListKeepsItsRecordsOnceEachThroughASort)
{
    EXPECT_TRUE(session.addShownToPrintList());
    session.move(Move::Last, kStartJumpCount);
    EXPECT_TRUE(session.addShownToPrintList());
    EXPECT_FALSE(session.addShownToPrintList()) << "a record stands in the list once";
    session.sortBy(SortOrder::BookPage);
    ASSERT_EQ(session.printList().size(), 2u);
    EXPECT_EQ(session.printList()[0]->lastName(), "Adams");
    EXPECT_EQ(session.printList()[1]->lastName(), "Young");
    session.clearPrintList();
    EXPECT_TRUE(session.printList().empty());
}

TEST_F(BrowseSessionTest, RemovesOneEntryOfThePrintList)
{
    session.addShownToPrintList();
    session.move(Move::Last, kStartJumpCount);
    session.addShownToPrintList();
    // The list has two entries, so index 5 lies outside it.
    session.removeFromPrintList(5); // none such: nothing changes
    session.removeFromPrintList(0);
    ASSERT_EQ(session.printList().size(), 1u);
    EXPECT_EQ(session.printList()[0]->lastName(), "Young");
    session.move(Move::First, kStartJumpCount);
    EXPECT_TRUE(session.addShownToPrintList()) << "a removed record may come back";
}

// Four births to John and Mary Smith, each seven or eight months after the one before:
// two couples of those names. The shown record's family comes first, the other
// couple's after it.
TEST(BrowseSessionFamiliesTest, ListsTheShownRecordsFamilyThenOthersOfTheSameNames)
{
    // Ann, May 1880, and Ben, January 1881, are too close to share a mother, and so are Ben and
    // Cy, August 1881. Ann and Cy are fifteen months apart and Ben and Dot almost fourteen, which
    // leaves the couples Ann with Cy and Ben with Dot. No residence is given that could tell them
    // apart.
    const std::string book = "001,1,Smith,Ann,F,W,\"John Smith\",\"Mary Smith\",,,May,1,1880,,\"\",\"\"\r\n"
                             "001,2,Smith,Ben,M,W,\"John Smith\",\"Mary Smith\",,,Jan,9,1881,,\"\",\"\"\r\n"
                             "001,3,Smith,Cy,M,W,\"John Smith\",\"Mary Smith\",,,Aug,1,1881,,\"\",\"\"\r\n"
                             "001,4,Smith,Dot,F,W,\"John Smith\",\"Mary Smith\",,,Mar,1,1882,,\"\",\"\"\r\n";
    BrowseSession session("en_US");
    FolderReading reading = readFolder(folderWith("families", {{"velmoras.vlm", book}}));
    ASSERT_TRUE(session.open(reading).opened);
    session.prepareFinder();
    // Joining the names with blanks lets one comparison check who is listed, how many and in which
    // order.
    const auto firstNames = [](const std::vector<const BirthRecord*>& births) {
        std::string names;
        for (const BirthRecord* birth : births)
            names.append(names.empty() ? "" : " ").append(birth->firstName());
        return names;
    };
    session.goToLetter(0);
    ASSERT_EQ(session.shownRecord().firstName(), "Ann");
    ParentsBirths births = session.birthsToShownParents();
    EXPECT_EQ(firstNames(births.family), "Ann Cy");
    EXPECT_EQ(firstNames(births.sameNames), "Ben Dot");
    // This is checked after the births were asked for, since the builds that prepareFinder started
    // may still be running before that.
    EXPECT_TRUE(session.generationsReady());

    // All four share a last name, so the next record by name is Ben. The two groups must now
    // change places.
    session.move(Move::Next, kStartJumpCount);
    births = session.birthsToShownParents();
    EXPECT_EQ(firstNames(births.family), "Ben Dot");
    EXPECT_EQ(firstNames(births.sameNames), "Ann Cy");

    session.release();
    EXPECT_FALSE(session.generationsReady()) << "the families go with the records";
}

} // namespace
} // namespace birth
