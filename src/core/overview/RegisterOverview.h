#pragma once
// The register at a glance, for the whole register and for each of its books: births
// per year and per decade, the pages of each book with their numbering, and the
// places, residences and surnames most often written. Every row can list its
// records, in book, page and line order; every gap names the first record after it.
//
//   births of 1871 (2), 1872 (1), 1875 (1), one "Unknown"
//       -> years 1871..1875 with 2, 1, 0, 0, 1 records; gap 1873-1874 before the 1875
//          birth; 1 without a readable year; decade 1870: 4 entries
//   page 001 lines 1, 2, 4, 4; page 003 lines 1..30
//       -> page 002 skipped (next: page 003 line 1); on page 001 line 3 skipped (next:
//          the first line 4) and line 4 repeated; page 001 has fewer lines than most
//   places "Velmora" x3, "Ashford" x1 -> Velmora (3), Ashford (1)
//
// A year is readable when the date says one whole year ("18960307", not "19--" nor
// "96"). Boys are entries whose sex begins with "M", girls with "F", as the window
// reads them; any other sex, an empty one included, is not written. Page and line
// numbers count when their field holds digits alone; a page of another number
// takes part in no gap. A page has fewer lines than most when it holds less than
// three quarters of its book's median page. Texts are counted as written (a surname's
// brackets of a doubtful reading aside), in UTF-8 whatever their book's encoding;
// an empty text is not counted.
//
// makeRegisterOverview is a plain function of the records: the window calls it off
// its own thread, the command line on its own.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace birth {

class BirthRecord;

// Records of one row, in book, page and line order; they point into the overview's
// own lists, valid while it lives (moving it keeps them).
using RecordSpan = std::span<const BirthRecord* const>;

struct SexCounts {
    std::uint32_t boys = 0;
    std::uint32_t girls = 0;
    std::uint32_t notWritten = 0;

    std::uint32_t entries() const { return boys + girls + notWritten; }
};

struct YearBar {
    int year = 0;
    RecordSpan records; // empty for a year without an entry
};

// Numbers (years, pages or lines) from `first` to `last` that none of the records has.
struct NumberGap {
    int first = 0;
    int last = 0;
    const BirthRecord* next = nullptr; // the first record after the gap
};

struct DecadeRow {
    int decade = 0; // 1870 for 1870..1879
    SexCounts counts;
    RecordSpan records;
};

struct BirthsOverTime {
    // Every year from the first readable one to the last, those without an entry included.
    std::vector<YearBar> years;
    std::vector<NumberGap> gaps;    // the runs of years without an entry
    RecordSpan withoutYear;         // entries without a readable year
    SexCounts withoutYearCounts;    // and their sexes
    std::vector<DecadeRow> decades; // every decade from the first to the last, empty ones too
};

struct RepeatedLine {
    int line = 0;
    RecordSpan records; // the entries of that line number on the page, two or more
};

struct PageRow {
    std::string page; // as written
    int number = -1;  // -1 when the page is not written as a number
    RecordSpan records;
    bool fewerLinesThanMost = false;
    std::vector<NumberGap> skippedLines; // line numbers missing before the page's last one
    std::vector<RepeatedLine> repeatedLines;
};

struct BookPages {
    std::vector<PageRow> pages;          // in page order: numbers first, then the others as written
    std::vector<NumberGap> skippedPages; // page numbers missing before the book's last one
    std::uint32_t medianLines = 0;       // lines on the book's median page
};

struct TextCount {
    std::string text; // UTF-8
    RecordSpan records;
};

struct Frequencies {
    // Most frequent first; texts written as often in the order of their bytes.
    std::vector<TextCount> places; // of birth
    std::vector<TextCount> residences;
    std::vector<TextCount> surnames;
};

struct OverviewTables {
    std::uint32_t entries = 0;
    BirthsOverTime births;
    Frequencies frequencies;
};

struct BookOverview {
    std::string book; // as written: "1", "2"
    OverviewTables tables;
    BookPages pages;
};

class RegisterOverview {
  public:
    RegisterOverview() = default;
    RegisterOverview(RegisterOverview&&) = default;
    RegisterOverview& operator=(RegisterOverview&&) = default;
    // Rows point into the lists it holds: a copy would point into the original's.
    RegisterOverview(const RegisterOverview&) = delete;
    RegisterOverview& operator=(const RegisterOverview&) = delete;

    OverviewTables whole;
    std::vector<BookOverview> books; // in the order of their book field

  private:
    friend RegisterOverview makeRegisterOverview(RecordSpan records);
    // The lists the rows' record spans point into.
    std::vector<std::vector<const BirthRecord*>> m_lists;
};

// `records` in any order; oneTBB tasks share the work.
RegisterOverview makeRegisterOverview(RecordSpan records);

} // namespace birth
