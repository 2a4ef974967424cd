#include "core/browse/BrowseSession.h"

#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/browse/RecordScan.h"
#include "core/records/OneThreadFallback.h"
#include "core/records/RecordParser.h"
#include "core/sorting/RecordSort.h"

namespace birth {

namespace {

// The page list's last entry as the page box shows it and a typed page is compared
// with it: in Windows-1252, a NUL byte shown as the replacement character.
std::string lastPageOf(const PickList& pages)
{
    const std::vector<EncodedText> entries = pages.encodedEntries();
    if (entries.empty())
        return {};
    std::u16string shown = decode(entries.back().bytes, entries.back().encoding);
    for (char16_t& c : shown) {
        if (c == u'\0')
            c = u'\uFFFD';
    }
    return encode(shown, TextEncoding::Windows1252);
}

} // namespace

BrowseSession::BrowseSession(const std::string& locale) : m_collation(locale), m_finder(locale) {}

BrowseSession::~BrowseSession()
{
    release();
}

OpenOutcome BrowseSession::open(FolderReading& reading, ChoiceLists choices, UnlikeRegisters unlike)
{
    OpenOutcome outcome;
    outcome.failures = reading.failures();
    outcome.unlikeRegisters = reading.unlikeRegisters();
    if (!reading.anyRead())
        return outcome;
    if (unlike == UnlikeRegisters::AskFirst && m_open && !outcome.unlikeRegisters.empty()) {
        outcome.waitsForConsent = true;
        return outcome;
    }
    // The finder's builds start once the books are open, not beside the parse and the sort.
    const bool finderWanted = std::exchange(m_finderWanted, false);
    bool parsed = false;
    try {
        withOneThreadFallback([&] { outcome.choices = parseInNameOrder(reading, choices); },
                              [&reading] { return reading.textsKept(); });
        parsed = true;
    } catch (const std::bad_alloc&) {
    } catch (const std::runtime_error&) {
        // A thread refused on the second try as well, or once a book's text had gone.
    }
    m_finderWanted = finderWanted;
    if (!parsed) {
        release();
        outcome.tooLarge = reading.namedTooLarge();
        outcome.choices = {};
        return outcome;
    }
    m_open = true;
    if (m_finderWanted)
        startFinderIndexes();
    outcome.opened = true;
    return outcome;
}

SearchChoices BrowseSession::parseInNameOrder(FolderReading& reading, ChoiceLists choices)
{
    // Every line of a book read gives a record, so the folder's books will open: the
    // records open before go first, and the two never take memory at once.
    release();
    SearchChoices shown;
    {
        PickLists lists(m_collation);
        parse(reading, lists, choices);
        if (choices == ChoiceLists::All)
            shown = searchChoices(lists);
        m_yearRange = computeYearRange(lists.years);
        m_lastPage = lastPageOf(lists.pages);
    }
    // Once the lists have gone: the sort takes memory of its own.
    sortBy(SortOrder::Name);
    return shown;
}

void BrowseSession::parse(FolderReading& reading, PickLists& lists, ChoiceLists choices)
{
    std::vector<LineChecks> checks;
    parseRecords(reading.books.books, m_records, lists, &checks, choices);
    m_bookReport = makeBookReport(reading.folder, reading.books, std::move(checks), m_records);
}

void BrowseSession::release()
{
    if (m_releaseListener)
        m_releaseListener();
    m_printList.clear();
    m_foundList.clear();
    m_dateSearch.reset();
    m_finder.forgetRecords();
    m_records.clear();
    m_open = false;
    m_order = SortOrder::Name;
    m_position = 0;
    m_yearRange = {};
    m_lastPage.clear();
    m_bookReport = {};
}

void BrowseSession::sortBy(SortOrder order)
{
    sortRecords(m_records, order, m_collation);
    m_order = order;
    if (order == SortOrder::Name)
        keepNameOrder();
    m_position = 0;
}

// The finder's indexes follow the Name order, whose ties a re-sort may change.
void BrowseSession::keepNameOrder()
{
    m_finder.setNameOrder(m_records);
    if (m_finderWanted)
        startFinderIndexes();
}

void BrowseSession::prepareFinder()
{
    m_finderWanted = true;
    if (m_open)
        startFinderIndexes();
}

// Where no worker thread will start, the first find builds the indexes itself.
void BrowseSession::startFinderIndexes()
{
    withOneThreadFallback([this] { m_finder.prepareIndexes(); });
}

void BrowseSession::move(Move move, std::int32_t jumpCount)
{
    m_position = static_cast<std::int32_t>(
        moveTarget(move, static_cast<std::uint32_t>(m_position), m_records.count(), jumpCount));
    m_dateSearch.reset();
}

void BrowseSession::goToLetter(std::uint32_t position)
{
    m_position = static_cast<std::int32_t>(position);
    m_dateSearch.reset();
}

bool BrowseSession::findInField(SearchField field, const SearchText& text)
{
    const std::optional<std::uint32_t> found = findFirst(m_records, field, text);
    if (found)
        m_position = static_cast<std::int32_t>(*found);
    return found.has_value();
}

bool BrowseSession::goToRecord(const BirthRecord& record)
{
    const auto isRecord = [&record](const BirthRecord& candidate) { return &candidate == &record; };
    const std::optional<std::uint32_t> found = findRecordFrom(m_records, 0, isRecord);
    if (found)
        m_position = static_cast<std::int32_t>(*found);
    return found.has_value();
}

PageFind BrowseSession::goToPage(std::string_view book, std::string_view page)
{
    const std::string key = pageKey(page);
    if (!pageKeyInRange(key, m_lastPage))
        return PageFind::OutOfRange;
    const std::optional<std::uint32_t> found = findBookPage(m_records, book, key);
    if (!found)
        return PageFind::NotFound;
    m_position = static_cast<std::int32_t>(*found);
    return PageFind::Found;
}

DateFind BrowseSession::findNextBirthDate(const DateChoice& choice)
{
    std::string invalid = validateSearchDate(choice, m_yearRange.minYear, m_yearRange.maxYear);
    if (!invalid.empty())
        return {DateFind::Result::Invalid, std::move(invalid)};
    const std::optional<std::uint32_t> found = findDate(m_records, datePattern(choice), m_dateSearch.start);
    if (!found) {
        m_dateSearch.reset();
        return {DateFind::Result::NotFound, {}};
    }
    m_dateSearch.found(*found, m_records.count());
    m_position = static_cast<std::int32_t>(*found);
    return {DateFind::Result::Found, {}};
}

bool BrowseSession::addShownToPrintList()
{
    const BirthRecord* shown = &shownRecord();
    if (std::ranges::find(m_printList, shown) != m_printList.end())
        return false;
    m_printList.push_back(shown);
    return true;
}

void BrowseSession::removeFromPrintList(std::size_t entry)
{
    if (entry < m_printList.size())
        m_printList.erase(m_printList.begin() + static_cast<std::ptrdiff_t>(entry));
}

} // namespace birth
