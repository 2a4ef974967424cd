// Values longer than their field is laid out for, and longer than 255 characters,
// come whole out of the load into every reader: the sort keys, the place find, the
// CSV and the GEDCOM (in CONC lines).

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "core/export/CsvWriter.h"
#include "core/export/GedcomWriter.h"
#include "core/people/PlaceIndex.h"
#include "core/records/BookFile.h"
#include "core/records/PickList.h"
#include "core/records/RecordParser.h"
#include "core/records/Records.h"
#include "core/sorting/SortKeys.h"
#include "core/text/Collation.h"
#include "core/text/TextEncoding.h"

namespace birth {
namespace {

// Gives an empty string for zero times.
std::string repeated(const std::string& text, std::size_t times)
{
    std::string all;
    for (std::size_t i = 0; i < times; ++i)
        all += text;
    return all;
}

// The GEDCOM with each value's CONC lines joined back onto it.
std::string joinedConc(const std::string& gedcom)
{
    // Removes the line break, the level number and the tag but puts nothing in their place,
    // because CONC continues a value directly, even inside a word.
    return std::regex_replace(gedcom, std::regex("\r\n[0-9]+ CONC "), "");
}

// One value, the field it goes into and the encoding of the book that carries it.
struct LongValue {
    const char* name;
    RecordField field;
    std::string utf8; // the value as the window shows it, in UTF-8
    TextEncoding encoding;
    // The order whose key must contain the value; not used for a note.
    SortOrder order;
    std::u16string typedPlace; // found by the place find; empty for a name
};

TEST(LongValues, ComeWholeThroughLoadSortFindCsvAndGedcom)
{
    // "Ars" is characters 58 to 60, so a place cut at 50 could not be found by it.
    const std::string place60 = "Saint-Martin-de-R\xC3\xA9, D\xC3\xA9partement de la Charente-Maritime, Ars";
    // 21 times 14 characters is 294, and the last 19 make 313.
    const std::string note300 = repeated("born at home, ", 21) + "baptised at St Mary";
    const std::string name45 = repeated("Lefebvre", 5) + "-Dur\xC3\xA9";
    // These guard the test data: a shortened value would let the test pass without reaching the
    // lengths it is about.
    ASSERT_EQ(characterCount(place60, TextEncoding::Utf8), 60u);
    ASSERT_EQ(note300.size(), 313u);
    ASSERT_EQ(characterCount(name45, TextEncoding::Utf8), 45u);
    const LongValue rows[] = {
        {"a 60-character place with accents, UTF-8", RecordField::BirthPlace, place60, TextEncoding::Utf8,
         SortOrder::BirthPlace, u"ars"},
        {"the same place, Windows-1252", RecordField::BirthPlace, place60, TextEncoding::Windows1252,
         SortOrder::BirthPlace, u"charente maritime ars"},
        {"a note past 300 characters",
         RecordField::Notes,
         note300,
         TextEncoding::Windows1252,
         SortOrder::Name,
         {}},
        {"a 45-character last name", RecordField::LastName, name45, TextEncoding::Utf8, SortOrder::Name, {}},
    };
    const Collation collation("en_US");
    for (const LongValue& row : rows) {
        SCOPED_TRACE(row.name);
        // The table holds UTF-8, so the value is turned into the book's own bytes first; in
        // Windows-1252 each accent becomes a single byte.
        const std::string value = encode(decode(row.utf8, TextEncoding::Utf8), row.encoding);
        const bool isName = row.field == RecordField::LastName;
        const bool isPlace = row.field == RecordField::BirthPlace;
        const bool isNote = row.field == RecordField::Notes;
        BookText book;
        book.number = '1';
        book.encoding = row.encoding;
        // One record with the long value in the field under test and short fillers elsewhere. The
        // quotes are needed because the place and the note contain commas.
        book.bytes = "001,1,\"" + (isName ? value : std::string("Smith")) +
                     "\",Ann,F,W,\"John Smith\",\"Mary Smith\",Elm,Farmer,March,7,1896,\"" +
                     (isPlace ? value : std::string("Elm")) + "\",x,\"" + (isNote ? value : std::string()) +
                     "\"\n";
        // Must come before the book is moved into the vector, after which it can no longer be
        // relied on.
        book.lines = splitLines(book.bytes);
        std::vector<BookText> books{std::move(book)};
        Records records;
        PickLists lists(collation);
        parseRecords(books, records, lists);
        // Stops here if the line was not read as one record, since everything below uses record 0.
        ASSERT_EQ(records.count(), 1u);
        const BirthRecord& record = records.at(0);

        // Compared in the book's encoding, as the record keeps the bytes it was loaded with.
        EXPECT_EQ(record.text(row.field), value) << "load";
        if (!isNote) {
            EXPECT_NE(sortKeyText(record, row.order).find(value), std::string::npos) << "sort key";
        }
        if (isPlace) {
            // The index holds this one record, so the answer is a single 1. The typed words match
            // without regard to case, hyphen or comma: "charente maritime ars" finds
            // "Charente-Maritime, Ars".
            const PlaceIndex places({&record}, "en_US");
            EXPECT_EQ(places.fits(row.typedPlace), std::vector<char>{1})
                << "the words past the 50th character";
        }
        std::ostringstream csv;
        ASSERT_EQ(writeCsv(csv, testexport::sequenceOf(records), testexport::englishTexts()),
                  ExportOutcome::Written);
        // Searches for the UTF-8 form even when the book is Windows-1252, so it also proves that
        // the export converts the text.
        EXPECT_NE(csv.str().find(row.utf8), std::string::npos) << "CSV";
        std::ostringstream gedcom;
        ASSERT_EQ(writeGedcom(gedcom, testexport::sequenceOf(records), testexport::englishTexts(), collation),
                  ExportOutcome::Written);
        // The CONC lines are joined first, because a long value may be broken at any point and
        // would not be found in one piece.
        EXPECT_NE(joinedConc(gedcom.str()).find(row.utf8), std::string::npos) << "GEDCOM";
    }
}

} // namespace
} // namespace birth
