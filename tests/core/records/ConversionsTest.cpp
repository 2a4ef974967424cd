/*
 * Runs tables of cases through the conversions between written birth-record text and stored text.
 * Parent names go through normalizeParentName alone. For dates, convertDate turns the joined
 * month, day and year into a stored date and adds usable years to a PickList, and readBirthDate
 * followed by birthDateText turns a stored date into the words shown. birthDateNeedsCheck looks at
 * the same three parts before they are joined. The tests share only constants, and every date
 * conversion gets a new PickList, so their order does not matter.
 */
#include "core/records/Conversions.h"
#include "core/records/PickList.h"
#include "core/text/Collation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace birth {
namespace {

// The last word moves to the front, the given names follow a comma, Jr or Sr follows a second
// comma, and a closed note in parentheses comes last. "John Jr. Smith" splits into Smith, John and
// Jr., which gives "Smith, John, Jr.".
TEST(NormalizeParentName, PutsLastNameFirst)
{
    struct NameCase {
        const char* name;
        std::string written;
        // Empty when the written name is blank or ends in a run of dashes, even with a given name
        // in front: "John ---" stores nothing.
        std::string stored;
    };
    // Only Jr and Sr in exactly this case get a comma of their own. "john smith jr" and "George
    // HARRIS JNR" keep the suffix after a blank, behind the given names. Capital Van belongs to
    // the last name but capital De does not, and der joins it only behind van. A comma that ends
    // the written name stays on its word, so "John Smith," gives "Smith," plus ", John".
    const std::vector<NameCase> cases = {
        {"given and last name", "John Smith", "Smith, John"},
        {"two given names", "John Henry Smith", "Smith, John Henry"},
        {"surrounding and inner blanks", "  John   Smith  ", "Smith, John"},
        {"last name only", "Smith", "Smith"},
        {"suffix at the end", "John Smith Jr.", "Smith, John, Jr."},
        {"suffix after a comma", "John Smith, Jr.", "Smith, John, Jr."},
        {"suffix in the middle", "John Jr. Smith", "Smith, John, Jr."},
        {"suffix without point", "John Smith Sr", "Smith, John, Sr"},
        {"Jr wins over an earlier Sr", "John Sr. Smith Jr.", "Smith, John Sr., Jr."},
        {"leading suffix with point", "Jr. John Smith", "Smith, John, Jr."},
        {"leading suffix without point", "Sr John Smith", "Smith, John, Sr"},
        {"Van prefix", "Peter Van Dyke", "Van Dyke, Peter"},
        {"Van prefix without given name", "Van Dyke", "Van Dyke"},
        {"Van prefix with suffix", "John Van Dyke Jr.", "Van Dyke, John, Jr."},
        {"note at the end", "Mary Smith (Jones)", "Smith, Mary (Jones)"},
        {"note inside leaves one blank before it", "Mary (Jones) Smith", "Smith, Mary (Jones)"},
        {"note only", "(twin)", "(twin)"},
        {"note after suffix", "John Smith Jr. (twin)", "Smith, John, Jr. (twin)"},
        {"unclosed note stays in the name", "Mary (Jones Smith", "Smith, Mary (Jones"},
        {"closing before opening makes no note", "Mary) Smith (Jones", "(Jones, Mary) Smith"},
        {"Unknown", "Unknown", "Unknown"},
        {"only a final comma is removed", "John Smith,", "Smith,, John"},
        {"dashes", "---", ""},
        {"dashes after a name", "John ---", ""},
        {"empty", "", ""},
        {"blanks", "   ", ""},
        {"a name past 255 characters stays whole", std::string(260, 'a') + " Smith",
         "Smith, " + std::string(260, 'a')},
        // Beyond Jr, Sr and Van: another generation suffix is never the last name, the
        // lower-case particles in front of a surname stay with it, a note stands one
        // blank after the name.
        {"roman numeral", "William Jefferson Blythe II", "Blythe, William Jefferson II"},
        {"upper-case JNR", "George HARRIS JNR", "HARRIS, George JNR"},
        {"numeral with a full stop", "John Smith III.", "Smith, John III."},
        {"numeral after a comma", "John Smith, IV", "Smith, John IV"},
        {"lower-case jr", "john smith jr", "smith, john jr"},
        {"Snr", "Thomas Ashwell Snr", "Ashwell, Thomas Snr"},
        {"Junior", "Thomas Ashwell Junior", "Ashwell, Thomas Junior"},
        {"Senior in capitals", "THOMAS ASHWELL SENIOR", "ASHWELL, THOMAS SENIOR"},
        {"surname and suffix only", "Smith II", "Smith II"},
        {"suffix alone", "II", "II"},
        {"a word beginning like a suffix", "John Ivory", "Ivory, John"},
        {"suffix before a note", "William Blythe II (twin)", "Blythe, William II (twin)"},
        {"given name and birth surname", "Sarah (Penhale)", "Sarah (Penhale)"},
        {"surname and note", "(twin) Smith", "Smith (twin)"},
        {"note as written", "Sarah (nee Penhale) Ashwell", "Ashwell, Sarah (nee Penhale)"},
        {"blanks around a note inside", "Rose Elizabeth  (Fitzgerald)  Kennedy",
         "Kennedy, Rose Elizabeth (Fitzgerald)"},
        {"de la", "Maria (Lopez) de la Cruz", "de la Cruz, Maria (Lopez)"},
        {"van der", "Jan van der Berg", "van der Berg, Jan"},
        {"von", "Otto von Bismarck", "von Bismarck, Otto"},
        {"particles with a Jr", "Jan van der Berg Jr", "van der Berg, Jan, Jr"},
        {"particle and surname only", "de Witt", "de Witt"},
        {"der without van is a given name", "Hans der Berg", "Berg, Hans der"},
        {"a capital particle is a given name", "Peter De Vries", "Vries, Peter De"},
    };
    for (const NameCase& c : cases) {
        // Adds the case name to a failure message; without it a mismatch would not tell which row
        // of the table it came from.
        SCOPED_TRACE(c.name);
        // The table is plain ASCII, so this call can leave the encoding out. EXPECT rather than
        // ASSERT lets the remaining rows run after a mismatch.
        EXPECT_EQ(normalizeParentName(c.written), c.stored);
    }
}

// The stored date is four digits of year, two of month and two of day, with a star at the end if
// any of the three parts held one. A part that gives no number becomes zeros, so "Xyz-7-1896" is
// stored as 18960007.
TEST(ConvertDate, GivesStoredDateAndRecordsFourDigitYears)
{
    struct DateCase {
        const char* name;
        // Month, day and year joined by dashes. Only the first two dashes separate, because the
        // year may hold dashes itself: in "March-7--5" the year is "-5", and in "Sept-14-19--" it
        // is "19--".
        std::string joined;
        // No value means that the conversion failed, which happens here when the year is empty. A
        // year that is written but unreadable does not fail; it is stored as 0000.
        std::optional<std::string> stored;
        // Years added to the list. A converted year is listed only if its number, after wrapping
        // at 65536, has four digits: 70000 becomes 4464 and is listed, while 18961 and -5, which
        // becomes 65531, have five digits and are not.
        std::vector<std::string> years;
    };
    // The stored year is the last four digits of the wrapped number: -5 becomes 65531 and is
    // stored as 5531, and 1234567 becomes 54919 and is stored as 4919. Where the number alone
    // would mislead, the year as written follows after a blank, as in "00180307 18--". The three
    // characters of "18-" and the seven of "1234567" are not kept. The month is found by its first
    // three letters, and "nfe", lying across jan and feb, counts as month 2.
    const std::vector<DateCase> cases = {
        {"January", "January-7-1896", "18960107", {"1896"}},
        {"February", "February-7-1896", "18960207", {"1896"}},
        {"March", "March-7-1896", "18960307", {"1896"}},
        {"April", "April-7-1896", "18960407", {"1896"}},
        {"May", "May-7-1896", "18960507", {"1896"}},
        {"June", "June-7-1896", "18960607", {"1896"}},
        {"July", "July-7-1896", "18960707", {"1896"}},
        {"August", "August-7-1896", "18960807", {"1896"}},
        {"September", "September-7-1896", "18960907", {"1896"}},
        {"October", "October-7-1896", "18961007", {"1896"}},
        {"November", "November-7-1896", "18961107", {"1896"}},
        {"December", "December-7-1896", "18961207", {"1896"}},
        {"short month and star", "Mar-07-1896*", "18960307*", {"1896"}},
        {"lower case and circa year", "march-14-c1896", "18960314", {"1896"}},
        {"upper case month", "MARCH-7-1896", "18960307", {"1896"}},
        {"year 19-- counts as none, kept as written behind the date", "Sept-14-19--", "00000914 19--", {}},
        {"empty month", "-5-1890", "18900005", {"1890"}},
        {"empty day", "March--1890", "18900300", {"1890"}},
        {"unknown month", "Xyz-7-1896", "18960007", {"1896"}},
        {"day not validated", "Jan-32-1896", "18960132", {"1896"}},
        {"two-digit year is stored but not a year of the range", "March-7-96", "00960307", {}},
        {"year 18-- reads as 18, not a year of the range", "March-7-18--", "00180307 18--", {}},
        {"year with an inner digit unreadable", "March-7-18?7", "01870307 18?7", {}},
        {"year with two inner digits unreadable", "March-7-1?-7", "00010307 1?-7", {}},
        {"year in part with a star and a mark in front", "March-7-c18?7*", "01870307* 18?7", {}},
        {"year with no digit readable is none", "March-7-----", "00000307", {}},
        {"year in part in three places keeps no more", "March-7-18-", "00180307", {}},
        {"year in part in five places keeps no more", "March-7-18?7?", "01870307", {}},
        {"three-digit year is not a year of the range", "March-7-187", "01870307", {}},
        {"five-digit year is kept as written, not a year of the range",
         "March-7-18961",
         "89610307 18961",
         {}},
        {"blanks around a year in part are no part of it", "March-7- 18?7 ", "01870307 18?7", {}},
        {"blank inside year", "March-7-ca 1896", "18960307", {"1896"}},
        {"last two year characters never cleaned", "March-7-1896?", "18960307", {"1896"}},
        {"star in the month", "Mar*-7-1896", "18960307*", {"1896"}},
        {"star in the day", "March-7*-1896", "18960307*", {"1896"}},
        {"star in the year", "March-7-1896*", "18960307*", {"1896"}},
        {"match across two abbreviations counts by its position", "nfe-1-1900", "19000201", {"1900"}},
        {"year above 65535 wraps, kept as written", "March-7-70000", "44640307 70000", {"4464"}},
        {"negative year wraps and loses a digit, kept as written", "March-7--5", "55310307 -5", {}},
        {"a year too long to keep as written", "March-7-1234567", "49190307", {}},
        {"Unknown passes through", "Unknown-Unknown-Unknown ", "Unknown-Unknown-Unknown ", {}},
        {"Unknown with star passes through", "Unknown-7-1896* ", "Unknown-7-1896* ", {}},
        {"empty year fails", "March-7-", std::nullopt, {}},
        {"all fields empty fails", "--", std::nullopt, {}},
    };
    // Built once ahead of the loop, so it outlives every PickList made from it.
    const Collation collation("en_US");
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new list for each row, since the check below compares the whole list; a shared one
        // would still hold 1896 from the rows before.
        PickList years(collation);
        EXPECT_EQ(convertDate(c.joined, years), c.stored);
        // Checked even where the conversion fails or passes Unknown through, so that those rows
        // also prove that no year was added.
        EXPECT_EQ(years.entries(), c.years);
    }
}

// Characters of several bytes are taken whole, as a Windows-1252 book's single bytes are.
TEST(NormalizeParentName, CountsUtf8Characters)
{
    // Two bytes but one character in UTF-8. Code that stepped by bytes would cut it in half and
    // leave an invalid sequence in the stored name.
    const std::string e = "\xC3\xA9"; // e acute
    struct NameCase {
        const char* name;
        std::string written;
        std::string stored;
    };
    // Literals are split after a hex escape where the next letter is itself a hex digit, or the
    // escape would swallow it: the "e" of "ez" would join \xB1. The one character beside a suffix
    // is handled whole: an accent after Jr stays with it as a full stop would, and an accent
    // directly before "Jr." is dropped with both its bytes.
    const std::vector<NameCase> cases = {
        {"accented names",
         "Ren" + e +
             "e Nu\xC3\xB1"
             "ez",
         "Nu\xC3\xB1"
         "ez, Ren" +
             e + "e"},
        {"accent after the suffix goes with it", "Jos" + e + " Smith Jr" + e, "Smith, Jos" + e + ", Jr" + e},
        {"accent before the suffix goes whole", "Jos" + e + "Jr. Smith", "Smith, Jos, Jr."},
        {"leading suffix with an accent", "Jr" + e + " John Smith", "Smith, John, Jr" + e},
        {"a name past 255 characters of several bytes stays whole",
         [&e] {
             // 260 characters make 520 bytes, so the name is past 255 by either count.
             std::string name;
             for (int i = 0; i < 260; ++i)
                 name += e;
             return name + " Smith";
         }(),
         [&e] {
             // The expected text holds all 260 characters again, so a cut at any length would
             // show.
             std::string name = "Smith, ";
             for (int i = 0; i < 260; ++i)
                 name += e;
             return name;
         }()},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(normalizeParentName(c.written, TextEncoding::Utf8), c.stored);
    }
}

// The two encodings are compared with each other and not with a fixed date, so this proves
// agreement only; the values themselves are checked in the table of the test above for
// convertDate.
TEST(ConvertDate, ReadsTheSameDateFromEitherEncoding)
{
    struct DateCase {
        const char* name;
        std::string windows1252;
        std::string utf8;
    };
    // One accented character is one byte in Windows-1252 and two in UTF-8. That matters most near
    // the end of the year, where the last two characters are treated apart from the rest: counted
    // in bytes, the accent alone would fill both places.
    const std::vector<DateCase> cases = {
        {"accent after the year", "March-7-1896\xE9", "March-7-1896\xC3\xA9"},
        {"accent before the year",
         "March-7-\xE9"
         "1896",
         "March-7-\xC3\xA9"
         "1896"},
        {"accent in the day",
         "March-\xE9"
         "7-1896",
         "March-\xC3\xA9"
         "7-1896"},
        {"accented month", "M\xE4rz-7-1896", "M\xC3\xA4rz-7-1896"},
        {"accent and sign in the last two", "March-7-18-\xE9", "March-7-18-\xC3\xA9"},
        {"accent alone as the year", "March-7-\xE9", "March-7-\xC3\xA9"},
    };
    const Collation collation("en_US");
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Separate lists, so that a year added by only one of the two conversions shows up as a
        // difference.
        PickList windowsYears(collation);
        PickList utf8Years(collation);
        EXPECT_EQ(convertDate(c.utf8, utf8Years, TextEncoding::Utf8),
                  convertDate(c.windows1252, windowsYears, TextEncoding::Windows1252));
        EXPECT_EQ(utf8Years.entries(), windowsYears.entries());
    }
}

TEST(BirthDateNeedsCheck, FindsWrittenPartsThatGiveNothing)
{
    struct CheckCase {
        const char* name;
        const char* month;
        const char* day;
        const char* year;
        bool needsCheck;
    };
    // Day 45 is reported here although convertDate stores days unchecked, as its row for January
    // 32 shows. This check is therefore what makes such a day noticeable.
    const std::vector<CheckCase> cases = {
        {"a full date", "March", "7", "1896", false},
        {"short month, starred day, circa year", "Mar", "07*", "c1896", false},
        {"nothing written", "", "", "", false},
        {"written as not known", "Unknown", "Unknown", "Unknown", false},
        {"a year written as illegible", "Sept", "14", "19--", false},
        {"a month left out", "", "7", "1896", false},
        {"no such month", "Mrch", "7", "1896", true},
        {"no such day", "March", "45", "1896", true},
        {"a day of no number", "March", "x", "1896", true},
        {"no year", "March", "7", "", true},
        {"a year of no number", "March", "7", "????", true},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(birthDateNeedsCheck(c.month, c.day, c.year), c.needsCheck);
    }
}

// In calendar order, because the stored month number picks the name: 03 takes the third entry.
// Numbers such as 00 and 13 show no month.
const MonthNames kEnglishMonths = {u"January",   u"February", u"March",    u"April",
                                   u"May",       u"June",     u"July",     u"August",
                                   u"September", u"October",  u"November", u"December"};

// The first word stands for a date that was never given, the second for one recorded as Unknown.
const BirthDateWords kEnglishWords{u"n/a", u"Unknown"};

TEST(BirthDateText, ShowsTheGivenParts)
{
    struct ShowCase {
        const char* name;
        std::string stored;
        std::u16string shown;
    };
    // Parts that are zero are left out together with their blank, but the blank before the year
    // remains when only the year is missing, giving "March 07 ". The star moves behind a blank.
    // The day is copied without a test for digits, so the byte 0x80 comes out as the euro sign it
    // is in Windows-1252.
    const std::vector<ShowCase> cases = {
        {"full date", "18960307", u"March 07 1896"},
        {"no day", "18960300", u"March 1896"},
        {"no month", "18960007", u"07 1896"},
        {"year only", "18960000", u"1896"},
        {"no year ends with a blank", "00000307", u"March 07 "},
        {"nothing given", "00000000", u""},
        {"month 13 is no month", "18961307", u"07 1896"},
        {"December", "18961231", u"December 31 1896"},
        {"star", "18960307*", u"March 07 1896 *"},
        {"Unknown", "Unknown-Unknown-Unkn", u"Unknown"},
        {"Unknown with star", "Unknown-7-1896* ", u"Unknown *"},
        {"empty", "", u"n/a"},
        {"one blank", " ", u"n/a"},
        {"starts below code 32, before any Unknown", "\x1fUnknown", u"n/a"},
        {"bytes decoded as Windows-1252", "1896017\x80", u"January 7\u20AC 1896"},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The braces pass the stored date alone, with no written year beside it.
        EXPECT_EQ(birthDateText(readBirthDate({c.stored}, kEnglishMonths), kEnglishWords), c.shown);
    }
}

// A written year, when kept, replaces the stored digits: 5531 with "-5" shows as -5. Without one
// the stored year loses its leading zeros, so 0096 shows as 96.
TEST(BirthDateText, YearsWrittenWithFewerDigitsShowAsWritten)
{
    struct Case {
        const char* name;
        // The stored date and the written year as two separate values, where convertDate returns
        // them in one string with a blank between. The star stays with the date.
        KeptBirthDate kept;
        std::u16string shown;
    };
    const std::vector<Case> cases = {
        {"century", {"00180307", "18--"}, u"March 07 18--"},
        {"century without its hundreds stored", {"00000914", "19--"}, u"September 14 19--"},
        {"inner digit", {"01870307*", "18?7"}, u"March 07 18?7 *"},
        {"decade", {"01890300", "189-"}, u"March 189-"},
        {"two digits", {"00960307"}, u"March 07 96"},
        {"wrapped round", {"55310307", "-5"}, u"March 07 -5"},
        {"three digits", {"01870307"}, u"March 07 187"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(birthDateText(readBirthDate(c.kept, kEnglishMonths), kEnglishWords), c.shown);
    }
}

TEST(BirthDateText, TakesMonthNamesAndWordsFromTheWindow)
{
    MonthNames french = {u"janvier",   u"f\u00E9vrier", u"mars",     u"avril",
                         u"mai",       u"juin",         u"juillet",  u"ao\u00FBt",
                         u"septembre", u"octobre",      u"novembre", u"d\u00E9cembre"};
    const BirthDateWords frenchWords{u"s.o.", u"inconnue"};
    // Runs both steps with the French names and words, so each check below needs only the stored
    // text.
    const auto shown = [&](std::string_view stored) {
        return birthDateText(readBirthDate(stored, french), frenchWords);
    };
    EXPECT_EQ(shown("18960207"), u"f\u00E9vrier 07 1896");
    EXPECT_EQ(shown(""), u"s.o.");
    // The stored marker stays the English word Unknown whatever language is shown; only the
    // displayed word changes.
    EXPECT_EQ(shown("Unknown-7-1896*"), u"inconnue *");
}

// Checks the reading itself, before any words are chosen. The star is not part of the date text
// but a flag, and eight zeros are still a date, with empty text, not a missing one.
TEST(ReadBirthDate, TellsADateFromNoneAndUnknown)
{
    using Kind = BirthDateReading::Kind;
    struct ReadCase {
        const char* name;
        std::string stored;
        Kind kind;
        std::u16string date;
        bool amended;
    };
    // The first character decides between none and the rest: a control character in front makes it
    // none, and the star behind it then does not set the amended flag.
    const std::vector<ReadCase> cases = {
        {"a date", "18960307", Kind::Date, u"March 07 1896", false},
        {"an amended date", "18960307*", Kind::Date, u"March 07 1896", true},
        {"a date of no given part", "00000000", Kind::Date, u"", false},
        {"nothing", "", Kind::None, u"", false},
        {"a star after a control character is still nothing", "\x1f*", Kind::None, u"", false},
        {"unknown", "Unknown-Unknown-Unkn", Kind::Unknown, u"", false},
        {"an amended unknown", "Unknown-7-1896* ", Kind::Unknown, u"", true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BirthDateReading reading = readBirthDate({c.stored}, kEnglishMonths);
        EXPECT_EQ(reading.kind, c.kind);
        EXPECT_EQ(reading.date, c.date);
        EXPECT_EQ(reading.amended, c.amended);
    }
}

} // namespace
} // namespace birth
