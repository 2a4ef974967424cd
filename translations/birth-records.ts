<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>AboutText</name>
    <message>
        <location filename="../src/ui/about/AboutText.cpp" line="18"/>
        <source>Transcribed by the Quorvel County Historical Society</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/about/AboutText.cpp" line="23"/>
        <source>Compiled by Ruth Ashcombe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/about/AboutText.cpp" line="28"/>
        <source>Velmoras version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/about/AboutText.cpp" line="33"/>
        <source>QUORVEL COUNTY, ELVANDRIA
Register of Births, Book 1 and Book 2

These records are a transcription of the two birth registers kept by the Clerk of Quorvel County, Elvandria. Book 1 opens with the first entries made when the county began recording births, about 1871; Book 2 carries the record on to the close of county registration, about 1899, when the keeping of births passed to the state. Both books were transcribed in full, including entries the clerk left unfinished or struck through.

The transcription was made from the original volumes held at the county courthouse. Every page was read twice, by two readers working apart, and each difference between their readings was settled against the original page. Names, places and occupations keep the spelling the clerk used, even where it is plainly mistaken or changes from one entry to the next; nothing has been modernised or corrected.

A reading that could not be made out with certainty stands in [brackets], as in [Cath]erine or Mary [Ann?]. An amendment written into the register at a later date, such as a corrected birth date or a name added years afterwards, is marked with an asterisk (*).

</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/about/AboutText.cpp" line="43"/>
        <source>

TERMS OF DISTRIBUTION
This transcription is offered free of charge for personal genealogical research, and it may be copied and shared for that purpose. It may not be sold or resold, whether alone or as part of another product. When you use or pass on information taken from it, please credit the Quorvel County Register Transcription Project.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <location filename="../src/ui/common/Artwork.cpp" line="133"/>
        <source>Sorting this field</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookFailureText</name>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="29"/>
        <source>Unable to load Book 1, &quot;Velmoras.vlm&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="30"/>
        <source>Unable to load Book 2, &quot;Velmora2.vlm&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="37"/>
        <source>There is no such file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="39"/>
        <source>Permission to read it is denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="41"/>
        <source>It is a folder, not a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="43"/>
        <source>It is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="45"/>
        <source>The name is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="47"/>
        <source>Its path has too many symbolic links, or links that lead round in a circle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="50"/>
        <source>The disk could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="52"/>
        <source>Too many files are open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="54"/>
        <source>It is %1, more than this program can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="57"/>
        <source>It holds no lines.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="62"/>
        <source>It could not be read: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="63"/>
        <source>It could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/BookFailureText.cpp" line="79"/>
        <source>%1 does not look like a birth register: %2 of its %3 lines are not records.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookReportText</name>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="23"/>
        <source>page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="24"/>
        <source>line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="25"/>
        <source>last name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="26"/>
        <source>first name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="27"/>
        <source>sex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="28"/>
        <source>color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="29"/>
        <source>father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="30"/>
        <source>mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="31"/>
        <source>residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="32"/>
        <source>occupation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="33"/>
        <source>birth month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="34"/>
        <source>birth day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="35"/>
        <source>birth year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="36"/>
        <source>birth place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="37"/>
        <source>record date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="38"/>
        <source>notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="47"/>
        <source>Lines of fewer or more than 16 fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="48"/>
        <source>Birth dates that could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="49"/>
        <source>Fields cut at their capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="50"/>
        <source>Quotes never closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="51"/>
        <source>Lines with NUL bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="58"/>
        <source>UTF-8 with byte-order mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="60"/>
        <source>UTF-16LE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="62"/>
        <source>UTF-16BE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="66"/>
        <source>Windows-1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="67"/>
        <source>UTF-8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="84"/>
        <source> (1 field)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="85"/>
        <source> (%1 fields)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="100"/>
        <source>%1: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="104"/>
        <source>%1: %2, the first %3 listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="109"/>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="114"/>
        <source>  Line %1%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="121"/>
        <source>Book %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="124"/>
        <source>Not read. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="127"/>
        <source>Encoding: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="129"/>
        <source>Size: %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="131"/>
        <source>Lines: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="133"/>
        <source>Records: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="135"/>
        <source>Birth years: none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="136"/>
        <source>Birth years: %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="147"/>
        <source>Books read from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportText.cpp" line="156"/>
        <source>Book 2: there is no file velmora2.vlm in the folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="85"/>
        <source>Browses the transcribed birth registers of Quorvel County: the books velmoras.vlm and velmora2.vlm of a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="92"/>
        <source>Open the folder opened last, or the current folder the first time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="96"/>
        <source>Write every record of the folder, in name order, to &lt;file&gt; and end: GEDCOM for a .ged file, CSV for a .csv file. No window is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="103"/>
        <source>Print the records whose name fits &lt;name&gt; (last name, then first names), in name order, as CSV to standard output and end. No window is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="109"/>
        <source>With --find: born in these years, such as 1880-1885, 1880- or -1885.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="113"/>
        <source>With --find: a word of the birth place or residence begins so.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="117"/>
        <source>With --find: the father or the mother fits &lt;parent&gt; as a name does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="121"/>
        <source>With --find: last names that sound like the one given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="124"/>
        <source>With --find: first names also match their abbreviations and familiar forms (Wm, Bill).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="130"/>
        <source>The folder of the books; the current folder when none is given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="144"/>
        <source>give one folder only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="146"/>
        <source>give a folder or --last-folder, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="151"/>
        <source>export to a .ged or .csv file, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="159"/>
        <source>--%1 goes with --find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="163"/>
        <source>give --find or --export, not both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="176"/>
        <source>--born takes years such as 1880-1885, 1880- or -1885, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="180"/>
        <source>the years of --born run backwards: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="185"/>
        <source>--find needs a name, or --born, --place or --parent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="201"/>
        <source>no such folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/CommandLine.cpp" line="203"/>
        <source>not a folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <location filename="../src/ui/common/DisplayText.cpp" line="36"/>
        <source>Record # %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/DisplayText.cpp" line="43"/>
        <source>Female</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/DisplayText.cpp" line="45"/>
        <source>Male</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/DisplayText.cpp" line="51"/>
        <source>n/a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/DisplayText.cpp" line="51"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <location filename="../src/app/ExportCommand.cpp" line="26"/>
        <source>%1 is a book of the folder; choose another file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/app/ExportCommand.cpp" line="38"/>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <location filename="../src/ui/export/ExportWords.cpp" line="32"/>
        <source>%1, Book %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/ExportWords.cpp" line="33"/>
        <source>Book %1, page %2, line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/ExportWords.cpp" line="34"/>
        <source>Birth date (ISO 8601)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/ExportWords.cpp" line="47"/>
        <source>, Book %1, page %2, line %3: birth of %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <location filename="../src/ui/common/QtDialogs.cpp" line="56"/>
        <location filename="../src/ui/common/QtDialogs.cpp" line="62"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/QtDialogs.cpp" line="68"/>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/QtDialogs.cpp" line="74"/>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <location filename="../src/ui/common/UserSettings.cpp" line="40"/>
        <source>is a symbolic link, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/UserSettings.cpp" line="42"/>
        <source>is a folder, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/UserSettings.cpp" line="44"/>
        <source>is a named pipe, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/UserSettings.cpp" line="47"/>
        <source>is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/UserSettings.cpp" line="49"/>
        <source>is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/UserSettings.cpp" line="51"/>
        <source>cannot be examined: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/UserSettings.cpp" line="71"/>
        <source>birth-records: the settings file %1 %2; the program keeps its default settings and saves none.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::AboutDialog</name>
    <message>
        <location filename="../src/ui/about/AboutDialog.cpp" line="35"/>
        <source>About Quorvel County Birth Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/about/AboutDialog.cpp" line="104"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::BookReportWindow</name>
    <message>
        <location filename="../src/ui/report/BookReportWindow.cpp" line="18"/>
        <source>Book Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/report/BookReportWindow.cpp" line="31"/>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::ExportDialog</name>
    <message>
        <location filename="../src/ui/export/ExportDialog.cpp" line="14"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/ExportDialog.cpp" line="16"/>
        <source>Export which records? The file&apos;s type chooses the format: GEDCOM (.ged) for a family-tree program, CSV (.csv) for a spreadsheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/ExportDialog.cpp" line="20"/>
        <source>The shown record</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/export/ExportDialog.cpp" line="21"/>
        <source>The print list (%n record(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/export/ExportDialog.cpp" line="22"/>
        <source>The find panel&apos;s list (%n record(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/export/ExportDialog.cpp" line="23"/>
        <source>Every record in the current order (%n record(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/export/ExportDialog.cpp" line="34"/>
        <source>Export…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::FileMenu</name>
    <message>
        <location filename="../src/ui/FileMenu.cpp" line="9"/>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FileMenu.cpp" line="12"/>
        <source>&amp;Open Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FileMenu.cpp" line="16"/>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FileMenu.cpp" line="21"/>
        <source>Print Pre&amp;view…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FileMenu.cpp" line="24"/>
        <source>Print &amp;List Preview…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FileMenu.cpp" line="28"/>
        <source>&amp;Export…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FileMenu.cpp" line="32"/>
        <source>&amp;Book Report…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/FileMenu.cpp" line="36"/>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::FindPanel</name>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="72"/>
        <source>Find Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="83"/>
        <source>Last name, then first names, such as: smith jo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="84"/>
        <source>Name to find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="88"/>
        <source>Surname sounds like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="91"/>
        <source>Finds the last names that sound like the first word (Daitch-Mokotoff Soundex): Smith, Smyth, Schmidt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="101"/>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="102"/>
        <source>Born from and to, place, parent and first-name variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="115"/>
        <source>Records found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="129"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="133"/>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="206"/>
        <source>1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="208"/>
        <source>%1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="215"/>
        <source>Both parents of the record shown are unknown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="217"/>
        <source>Births to %1 and %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="218"/>
        <source>an unknown father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FindPanel.cpp" line="219"/>
        <source>an unknown mother</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::FoundRecordsModel</name>
    <message>
        <location filename="../src/ui/find/FoundRecordsModel.cpp" line="98"/>
        <source>the record shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FoundRecordsModel.cpp" line="112"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FoundRecordsModel.cpp" line="114"/>
        <source>Date of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FoundRecordsModel.cpp" line="116"/>
        <source>Father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FoundRecordsModel.cpp" line="118"/>
        <source>Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/FoundRecordsModel.cpp" line="120"/>
        <source>Book/Page/Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::LetterStrip</name>
    <message>
        <location filename="../src/ui/LetterStrip.cpp" line="15"/>
        <source>Jumps to first name beginning with the letter &quot;%1&quot; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/LetterStrip.cpp" line="16"/>
        <source>No names begin with the letter &quot;%1&quot;  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::MainWindow</name>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="111"/>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="112"/>
        <source>Prints the currentl displayed record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="114"/>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="114"/>
        <source>Closes the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="152"/>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="154"/>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="158"/>
        <source>Copy Citation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="161"/>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="168"/>
        <source>Find Name…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="171"/>
        <source>Other Births to These Parents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="276"/>
        <source>Open it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="276"/>
        <source>Open them anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="434"/>
        <source>Number out of page range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="449"/>
        <source>Date &quot;%1&quot; is not valid.  Please check it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="454"/>
        <source>Date not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="480"/>
        <source> - Book %1, page %2, line %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="489"/>
        <source> - 1 record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="489"/>
        <source> - %1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="516"/>
        <source>The Print List is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="542"/>
        <source>Printing failed. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="530"/>
        <source>Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="629"/>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/MainWindow.cpp" line="639"/>
        <source>&quot;%1&quot; no longer holds a book; it has been taken off the recent folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/DisplayText.cpp" line="23"/>
        <source>Quorvel County Birth Records - Elvandria</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::MoreFindFields</name>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="45"/>
        <source>Born from year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="46"/>
        <source>Born to year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="48"/>
        <source>Birth place or residence, such as: glenora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="49"/>
        <source>Father or mother, last name first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="50"/>
        <source>First-name variants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="55"/>
        <source>Each first name also finds its abbreviations and familiar forms: Wm, Will and Bill for William</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="59"/>
        <source>&amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="66"/>
        <source>&amp;Born from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="67"/>
        <source>&amp;Place:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/find/MoreFindFields.cpp" line="68"/>
        <source>P&amp;arent:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::NavigationBar</name>
    <message>
        <location filename="../src/ui/NavigationBar.cpp" line="45"/>
        <source>Go to first birth record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/NavigationBar.cpp" line="48"/>
        <source>Previous birth record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/NavigationBar.cpp" line="49"/>
        <source>Next birth record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/NavigationBar.cpp" line="51"/>
        <source>Go to last birth record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/NavigationBar.cpp" line="84"/>
        <source>Jump forward %1 birth records.  Right click button to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/NavigationBar.cpp" line="86"/>
        <source>Jump back %1 birth records.  Right click button to change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/NavigationBar.cpp" line="123"/>
        <source>Current Jump Count is %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/NavigationBar.cpp" line="124"/>
        <source>Must be a number between 10 &amp;&amp; 200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/NavigationBar.cpp" line="131"/>
        <source>Must be a number between 10 &amp;&amp; 200, please reenter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::PrintListPanel</name>
    <message>
        <location filename="../src/ui/PrintListPanel.cpp" line="25"/>
        <source>PRINT LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/PrintListPanel.cpp" line="30"/>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/PrintListPanel.cpp" line="37"/>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/PrintListPanel.cpp" line="38"/>
        <source>Clears the print list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/PrintListPanel.cpp" line="39"/>
        <source>Print List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/PrintListPanel.cpp" line="40"/>
        <source>Prints the list of records 2 per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/PrintListPanel.cpp" line="42"/>
        <source>Add to List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/PrintListPanel.cpp" line="43"/>
        <source>Adds the current record to the print list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::RecordExporter</name>
    <message>
        <location filename="../src/ui/export/RecordExporter.cpp" line="41"/>
        <source>&quot;%1&quot; is neither a GEDCOM file (.ged) nor a CSV file (.csv); nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/RecordExporter.cpp" line="47"/>
        <source>&quot;%1&quot; is one of the open books. An export never replaces a book; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/RecordExporter.cpp" line="77"/>
        <source>The export was cancelled; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/RecordExporter.cpp" line="80"/>
        <source>The export could not be written to &quot;%1&quot;; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/RecordExporter.cpp" line="87"/>
        <source>births.ged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/RecordExporter.cpp" line="89"/>
        <location filename="../src/ui/export/RecordExporter.cpp" line="102"/>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/export/RecordExporter.cpp" line="90"/>
        <source>GEDCOM for family-tree programs (*.ged);;CSV for spreadsheets (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/export/RecordExporter.cpp" line="99"/>
        <source>Exporting %n record(s)…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/export/RecordExporter.cpp" line="100"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::RecordPanel</name>
    <message>
        <location filename="../src/ui/RecordPanel.cpp" line="123"/>
        <source>Sorting this field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="11"/>
        <source>Book:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="12"/>
        <source>Page:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="13"/>
        <source>Line No:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="14"/>
        <source>Last Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="15"/>
        <source>First Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="16"/>
        <source>Sex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="17"/>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="18"/>
        <source>Father:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="19"/>
        <source>Mother:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="20"/>
        <source>Residence:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="21"/>
        <source>Father&apos;s Occupation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="22"/>
        <source>Date of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="23"/>
        <source>Place of Birth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="24"/>
        <source>Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/common/RowCaptions.cpp" line="25"/>
        <source>Notes:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::RecordPrinter</name>
    <message>
        <location filename="../src/ui/RecordPrinter.cpp" line="73"/>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RecordPrinter.cpp" line="75"/>
        <source>The printer could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/RecordPrinter.cpp" line="77"/>
        <source>The printer reported an error while finishing the document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>birth::SearchTabs</name>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="54"/>
        <source>Sorts records by tab name field &amp; allows searching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="62"/>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="78"/>
        <location filename="../src/ui/SearchTabs.cpp" line="101"/>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="78"/>
        <location filename="../src/ui/SearchTabs.cpp" line="102"/>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="79"/>
        <location filename="../src/ui/SearchTabs.cpp" line="103"/>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="79"/>
        <source>Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="80"/>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="80"/>
        <location filename="../src/ui/SearchTabs.cpp" line="149"/>
        <source>Father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="81"/>
        <location filename="../src/ui/SearchTabs.cpp" line="151"/>
        <source>Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="81"/>
        <location filename="../src/ui/SearchTabs.cpp" line="153"/>
        <source>Birth place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="82"/>
        <location filename="../src/ui/SearchTabs.cpp" line="156"/>
        <source>Residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="100"/>
        <source>Birth date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="105"/>
        <source>Select the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="106"/>
        <source>Select the day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="108"/>
        <source>Select the year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="109"/>
        <location filename="../src/ui/SearchTabs.cpp" line="164"/>
        <location filename="../src/ui/SearchTabs.cpp" line="263"/>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="109"/>
        <source>Find the date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="111"/>
        <source>New search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="112"/>
        <source>Reset the search to start anew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="121"/>
        <source>Book/Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="122"/>
        <source>Book Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="123"/>
        <source>Page Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="125"/>
        <location filename="../src/ui/SearchTabs.cpp" line="127"/>
        <source>Select the page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="129"/>
        <source>Go</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="129"/>
        <source>Go to the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="149"/>
        <source>Select the father&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="150"/>
        <source>Find the father</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="151"/>
        <source>Select the Mother&apos;s name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="152"/>
        <source>Find the Mother</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="154"/>
        <source>Select the place of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="154"/>
        <source>Find the place of birth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="157"/>
        <source>Select the residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="157"/>
        <source>Find the residence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="176"/>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../src/ui/SearchTabs.cpp" line="263"/>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
