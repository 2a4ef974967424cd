<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AboutText</name>
    <message>
        <source>Transcribed by the Quorvel County Historical Society</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compiled by Ruth Ashcombe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velmoras version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUORVEL COUNTY, ELVANDRIA
Register of Births, Book 1 and Book 2

These records are a transcription of the two birth registers kept by the Clerk of Quorvel County, Elvandria. Book 1 opens with the first entries made when the county began recording births, about 1871; Book 2 carries the record on to the close of county registration, about 1899, when the keeping of births passed to the state. Both books were transcribed in full, including entries the clerk left unfinished or struck through.

The transcription was made from the original volumes held at the county courthouse. Every page was read twice, by two readers working apart, and each difference between their readings was settled against the original page. Names, places and occupations keep the spelling the clerk used, even where it is plainly mistaken or changes from one entry to the next; nothing has been modernised or corrected.

A reading that could not be made out with certainty stands in [brackets], as in [Cath]erine or Mary [Ann?]. An amendment written into the register at a later date, such as a corrected birth date or a name added years afterwards, is marked with an asterisk (*).

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

TERMS OF DISTRIBUTION
This transcription is offered free of charge for personal genealogical research, and it may be copied and shared for that purpose. It may not be sold or resold, whether alone or as part of another product. When you use or pass on information taken from it, please credit the Quorvel County Register Transcription Project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Sorting this field</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookFailureText</name>
    <message>
        <source>Unable to load Book 1, &quot;Velmoras.vlm&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load Book 2, &quot;Velmora2.vlm&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission to read it is denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its path has too many symbolic links, or links that lead round in a circle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many files are open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is %1, more than this program can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds no lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not look like a birth register: %2 of its %3 lines are not records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough memory, or the system would not start another thread</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookReportText</name>
    <message>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>occupation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birth month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birth day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birth year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>birth place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines of fewer or more than 16 fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth dates that could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quotes never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines with NUL bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16LE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16BE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (1 field)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 fields)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, the first %3 listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Line %1%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not read. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth years: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth years: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Books read from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book 2: there is no file velmora2.vlm in the folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16LE without byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UTF-16BE without byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blank lines at the end, not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: 1 of its %2 lines is not a record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 of its %3 lines are not records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was cut short while it was read: %2 of its %3 bytes were read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values longer than their field is laid out for (kept whole)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines to check: being counted…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Browses the transcribed birth registers of Quorvel County: the books velmoras.vlm and velmora2.vlm of a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the folder opened last, or the current folder the first time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the records whose name fits &lt;name&gt; (last name, then first names), in name order, as CSV to standard output and end. No window is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --find: born in these years, such as 1880-1885, 1880- or -1885.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --find: a word of the birth place or residence begins so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --find: the father or the mother fits &lt;parent&gt; as a name does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --find: last names that sound like the one given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --find: first names also match their abbreviations and familiar forms (Wm, Bill).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the books; the current folder when none is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give one folder only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give a folder or --last-folder, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 goes with --find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --find or --export, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--born takes years such as 1880-1885, 1880- or -1885, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the years of --born run backwards: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--find needs a name, or --born, --place or --parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export or --find: the register&apos;s title, in place of the program&apos;s name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export: say on standard error what was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --%1 once only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--title goes with --export or --find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--verbose goes with --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value of --export in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <comment>the value of --find in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from-to</source>
        <comment>the value of --born in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>place</source>
        <comment>the value of --place in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parent</source>
        <comment>the value of --parent in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>title</source>
        <comment>the value of --title in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the folder argument in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[folder]</source>
        <comment>the folder argument in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write every record of the folder, in name order, to &lt;file&gt; and end, in the format --format names or else the one of the file&apos;s type: %1. No window is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id</source>
        <comment>the value of --format in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format takes %1, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export to a %1 file, not %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export: write the file as %1. With --report: text or csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the register overview (births per year and decade, pages, places, residences and surnames) and the lines to check to standard output and end. No window is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format goes with --export or --report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --report alone, without --export or --find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--format with --report takes text or csv, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --export: one generation, each parent written on their own and not linked to the record of their own birth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the family of the first record whose name fits &lt;name&gt;, as --find finds it: its parents and their own birth records, its brothers and sisters, its children and its ancestors, as text to standard output, and end. No window is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <comment>the value of --family in --help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--no-links goes with --export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>give --family alone, without --find, --export or --report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--family needs a name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Clear %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>Record # %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2; choose another file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>a book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFormatTexts</name>
    <message>
        <source>GEDCOM for family-tree programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV for spreadsheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for a .%2 file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>%1, Book %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth date (ISO 8601)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Book %1, page %2, line %3: birth of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported 1 record to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported %1 records to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father&apos;s own record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother&apos;s own record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own birth record: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible own birth records: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FamilyText</name>
    <message>
        <source>Father: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancestors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, born %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own birth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Possible own birth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brothers and sisters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brothers and sisters: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Families in which this person is a parent: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Families in which this person is a parent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, shown above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, possibly born: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no record&apos;s name fits %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinesToCheckText</name>
    <message>
        <source>Likely duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth dates that cannot be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered before the birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered years after the birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex against the first name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex in a form the register does not otherwise use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother younger than 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother older than 55</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father younger than 14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mother was %1 years old at the birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The father was %1 years old at the birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mother, born at %1, was %2 years old at the birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The father, born at %1, was %2 years old at the birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>book %1, page %2, line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same child as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The same child as another entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The month has no such day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outside the register&apos;s years, %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered %1 years after the birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of the %2 entries of this first name have the other sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No other entry writes the sex so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 entries write the sex so</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2, the first %3 listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not checked, as the parents&apos; own births are not linked yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewText</name>
    <message>
        <source>1 line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Girls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years without an entry: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years without an entry: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Births per year:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries without a readable year: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Births per decade:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, before page %2, line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages skipped: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages skipped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages: %1, the median page with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Page %1: %2, before line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Page %1: line %2, %3 entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages with fewer lines than most: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages with fewer lines than most: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines skipped: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines skipped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines repeated: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines repeated:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register overview: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places of birth, most frequent first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residences, most frequent first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surnames, most frequent first:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer lines than most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines repeated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages skipped from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>is a symbolic link, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a folder, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a named pipe, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is %1, far more than settings take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 %2; the program keeps its default settings and saves none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; the settings of this run are not kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::AboutDialog</name>
    <message>
        <source>About Quorvel County Birth Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::AncestorsChart</name>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The whole chart in view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the chart as a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ancestors of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the Ancestors Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::BirthsTab</name>
    <message>
        <source>Births per year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No readable year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>no readable year, under its bar</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries without a readable year: %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Births of %1: %L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Girls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex not written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Births of the %1s: %L2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::BookReportWindow</name>
    <message>
        <source>Book Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines to check: not counted, as memory ran out.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shown record</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The print list (%n record(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The find panel&apos;s list (%n record(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every record in the current order (%n record(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export which records?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::FamilyPanel</name>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family of the record shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s families are being prepared…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not named</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brothers and sisters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both parents are unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None in the register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the record shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children with %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children with an unnamed parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows this record</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;List Preview…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Book Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register &amp;Details…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Lis&amp;t…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::FindPanel</name>
    <message>
        <source>Find Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname sounds like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finds the last names that sound like the first word (Daitch-Mokotoff Soundex): Smith, Smyth, Schmidt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born from and to, place, parent and first-name variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both parents of the record shown are unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Births to %1 and %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an unknown mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name, then first names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Births to These Parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last name, then first names, such as: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records from the Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; below them in grey, %2 to other couples of the same names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s families are being prepared…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::FolderOpener</name>
    <message>
        <source>Open it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open them anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer holds a book; it has been taken off the recent folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recent cannot keep the folders you open: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No book of &quot;%1&quot; could be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another folder?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::FoundRecordsModel</name>
    <message>
        <source>the record shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parents of the same names, another couple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parents of the same names, another couple</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::LetterStrip</name>
    <message>
        <source>Jumps to first name beginning with the letter &quot;%1&quot; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No names begin with the letter &quot;%1&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::LinesToCheckTab</name>
    <message>
        <source>Save as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinds of lines to check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the lines listed as a CSV file for a spreadsheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Why</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Lines to Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines-to-check.csv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lines to check could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::LinkTexts</name>
    <message>
        <source>1 possible birth record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 possible birth records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no birth record here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::MainWindow</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the currentl displayed record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Citation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Births to These Parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number out of page range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &quot;%1&quot; is not valid.  Please check it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvel County Birth Records - Elvandria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;List…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register&apos;s details hold for this run only: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record is in the print list already; the list holds %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register &amp;Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Family</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::MoreFindFields</name>
    <message>
        <source>Born from year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Born to year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father or mother, last name first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First-name variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each first name also finds its abbreviations and familiar forms: Wm, Will and Bill for William</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Born from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;arent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth place or residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth place or residence, such as: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::NavigationBar</name>
    <message>
        <source>Go to first birth record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous birth record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next birth record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to last birth record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump forward %1 birth records.  Right click button to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jump back %1 birth records.  Right click button to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Jump Count is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a number between 10 &amp;&amp; 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Must be a number between 10 &amp;&amp; 200, please reenter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::OverviewPanel</name>
    <message>
        <source>Register Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surnames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Births</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Places</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines to Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the chart shown as a PNG image, an SVG drawing or a PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Chart…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Overview…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the charts and tables of the register or the book chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counting the register…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register could not be counted: memory ran out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All books</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chart could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register Overview: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages to check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::OverviewReport</name>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>… and %L1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::PagesTab</name>
    <message>
        <source>Every page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists every page, not only those to check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1: %L2 pages, most of %L3 lines. Pages skipped: %L4; pages to check: %L5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fewer lines than most</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines %1 skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 written %L2 times</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book %1, page %2: %L3 entries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::PedigreeScene</name>
    <message>
        <source>Father of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shown before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, shown before</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::PedigreeView</name>
    <message>
        <source>Ancestors chart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::PrintJobs</name>
    <message>
        <source>The Print List is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Book %1, page %2, line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - 1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - %1 records</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::PrintListPanel</name>
    <message>
        <source>PRINT LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clears the print list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints the list of records 2 per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds the current record to the print list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::PrintListWindow</name>
    <message>
        <source>%1: Book %2, page %3, line %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records in the print list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::RankingTab</name>
    <message>
        <source>Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %L2 entries</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::RecordExporter</name>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export could not be written to &quot;%1&quot;; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n record(s)…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is %2. An export writes only to a regular file or a new name, never over a book; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>births</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::RecordPanel</name>
    <message>
        <source>Sorting this field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father&apos;s Occupation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::RecordPrinter</name>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reported an error while finishing the document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::RegisterDetailsDialog</name>
    <message>
        <source>Register Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The window&apos;s title, Copy Citation and the exports name the register so. They are kept for this folder in your settings; its books stay as they are.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Repository:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive or library that holds it (may be empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the parish or county it covers (may be empty)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::SearchTabs</name>
    <message>
        <source>Sorts records by tab name field &amp; allows searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the search to start anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book/Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the father&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the Mother&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the place of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the place of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
