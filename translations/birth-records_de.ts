<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutText</name>
    <message>
        <source>Transcribed by the Quorvel County Historical Society</source>
        <translation>Transkribiert von der Historischen Gesellschaft Quorvel County</translation>
    </message>
    <message>
        <source>Compiled by Ruth Ashcombe</source>
        <translation>Zusammengestellt von Ruth Ashcombe</translation>
    </message>
    <message>
        <source>Velmoras version %1</source>
        <translation>Velmoras Version %1</translation>
    </message>
    <message>
        <source>QUORVEL COUNTY, ELVANDRIA
Register of Births, Book 1 and Book 2

These records are a transcription of the two birth registers kept by the Clerk of Quorvel County, Elvandria. Book 1 opens with the first entries made when the county began recording births, about 1871; Book 2 carries the record on to the close of county registration, about 1899, when the keeping of births passed to the state. Both books were transcribed in full, including entries the clerk left unfinished or struck through.

The transcription was made from the original volumes held at the county courthouse. Every page was read twice, by two readers working apart, and each difference between their readings was settled against the original page. Names, places and occupations keep the spelling the clerk used, even where it is plainly mistaken or changes from one entry to the next; nothing has been modernised or corrected.

A reading that could not be made out with certainty stands in [brackets], as in [Cath]erine or Mary [Ann?]. An amendment written into the register at a later date, such as a corrected birth date or a name added years afterwards, is marked with an asterisk (*).

</source>
        <translation>QUORVEL COUNTY, ELVANDRIA
Geburtsregister, Buch 1 und Buch 2

Diese Einträge sind eine Transkription der beiden Geburtsregister, die der Standesbeamte (Clerk) von Quorvel County, Elvandria, führte. Buch 1 beginnt mit den ersten Einträgen aus der Zeit, als das County mit der Beurkundung der Geburten begann, um 1871; Buch 2 führt das Register bis zum Ende der Beurkundung durch das County fort, um 1899, als die Geburtenregistrierung an den Staat überging. Beide Bücher wurden vollständig transkribiert, auch die Einträge, die der Standesbeamte unvollendet ließ oder durchstrich.

Die Transkription wurde nach den Originalbänden angefertigt, die im Gerichtsgebäude des County verwahrt werden. Jede Seite wurde zweimal gelesen, von zwei Lesern unabhängig voneinander, und jede Abweichung zwischen ihren Lesungen wurde am Original geklärt. Namen, Orte und Berufe behalten die Schreibweise des Standesbeamten, auch wo sie offensichtlich falsch ist oder von Eintrag zu Eintrag wechselt; nichts wurde modernisiert oder berichtigt.

Eine Lesung, die sich nicht mit Sicherheit entziffern ließ, steht in [eckigen Klammern], etwa [Cath]erine oder Mary [Ann?]. Ein später in das Register eingetragener Nachtrag, etwa ein berichtigtes Geburtsdatum oder ein Jahre danach hinzugefügter Name, ist mit einem Sternchen (*) gekennzeichnet.

</translation>
    </message>
    <message>
        <source>

TERMS OF DISTRIBUTION
This transcription is offered free of charge for personal genealogical research, and it may be copied and shared for that purpose. It may not be sold or resold, whether alone or as part of another product. When you use or pass on information taken from it, please credit the Quorvel County Register Transcription Project.</source>
        <translation>

NUTZUNGSBEDINGUNGEN
Diese Transkription wird für die private Familienforschung kostenlos angeboten und darf zu diesem Zweck kopiert und weitergegeben werden. Sie darf weder verkauft noch weiterverkauft werden, weder für sich noch als Teil eines anderen Produkts. Wenn Sie daraus entnommene Angaben verwenden oder weitergeben, nennen Sie bitte das Quorvel County Register Transcription Project als Quelle.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Sorting this field</source>
        <translation>Nach diesem Feld sortiert</translation>
    </message>
</context>
<context>
    <name>BookFailureText</name>
    <message>
        <source>Unable to load Book 1, &quot;Velmoras.vlm&quot;</source>
        <translation>Buch 1 („Velmoras.vlm“) kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Unable to load Book 2, &quot;Velmora2.vlm&quot;</source>
        <translation>Buch 2 („Velmora2.vlm“) kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Not enough memory, or the system would not start another thread</source>
        <translation>Nicht genug Arbeitsspeicher, oder das System startet keinen weiteren Thread</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>Permission to read it is denied.</source>
        <translation>Die Berechtigung zum Lesen fehlt.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Es ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Der Name ist zu lang.</translation>
    </message>
    <message>
        <source>Its path has too many symbolic links, or links that lead round in a circle.</source>
        <translation>Sein Pfad enthält zu viele symbolische Verknüpfungen oder Verknüpfungen, die im Kreis führen.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>Der Datenträger konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Too many files are open.</source>
        <translation>Es sind zu viele Dateien geöffnet.</translation>
    </message>
    <message>
        <source>It is %1, more than this program can read.</source>
        <translation>Die Datei ist %1 groß, mehr als dieses Programm lesen kann.</translation>
    </message>
    <message>
        <source>It holds no lines.</source>
        <translation>Die Datei enthält keine Zeilen.</translation>
    </message>
    <message>
        <source>It could not be read: %1.</source>
        <translation>Die Datei konnte nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 does not look like a birth register: %2 of its %3 lines are not records.</source>
        <translation>%1 sieht nicht wie ein Geburtsregister aus: %2 seiner %3 Zeilen sind keine Einträge.</translation>
    </message>
</context>
<context>
    <name>BookReportText</name>
    <message>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>first name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>sex</source>
        <translation>Geschlecht</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Hautfarbe</translation>
    </message>
    <message>
        <source>father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>residence</source>
        <translation>Wohnort</translation>
    </message>
    <message>
        <source>occupation</source>
        <translation>Beruf des Vaters</translation>
    </message>
    <message>
        <source>birth month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>birth day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>birth year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>birth place</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>record date</source>
        <translation>Eintragungsdatum</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Lines of fewer or more than 16 fields</source>
        <translation>Zeilen mit weniger oder mehr als 16 Feldern</translation>
    </message>
    <message>
        <source>Birth dates that could not be read</source>
        <translation>Unleserliche Geburtsdaten</translation>
    </message>
    <message>
        <source>Quotes never closed</source>
        <translation>Nie geschlossene Anführungszeichen</translation>
    </message>
    <message>
        <source>Lines with NUL bytes</source>
        <translation>Zeilen mit NUL-Bytes</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
    <message>
        <source>UTF-16LE</source>
        <translation>UTF-16LE</translation>
    </message>
    <message>
        <source>UTF-16BE</source>
        <translation>UTF-16BE</translation>
    </message>
    <message>
        <source>UTF-16LE without byte-order mark</source>
        <translation>UTF-16LE ohne Byte-Order-Mark</translation>
    </message>
    <message>
        <source>UTF-16BE without byte-order mark</source>
        <translation>UTF-16BE ohne Byte-Order-Mark</translation>
    </message>
    <message>
        <source>Windows-1252</source>
        <translation>Windows-1252</translation>
    </message>
    <message>
        <source>UTF-8</source>
        <translation>UTF-8</translation>
    </message>
    <message>
        <source> (1 field)</source>
        <translation> (1 Feld)</translation>
    </message>
    <message>
        <source> (%1 fields)</source>
        <translation> (%1 Felder)</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1: keine</translation>
    </message>
    <message>
        <source>%1: %2, the first %3 listed</source>
        <translation>%1: %2, die ersten %3 aufgeführt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>  Line %1%2: %3</source>
        <translation>  Zeile %1%2: %3</translation>
    </message>
    <message>
        <source>Book %1: %2</source>
        <translation>Buch %1: %2</translation>
    </message>
    <message>
        <source>Not read. %1</source>
        <translation>Nicht gelesen. %1</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>Zeichenkodierung: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Größe: %1 Bytes</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Zeilen: %1</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Einträge: %1</translation>
    </message>
    <message>
        <source>Blank lines at the end, not read: %1</source>
        <translation>Leerzeilen am Ende, nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Birth years: none</source>
        <translation>Geburtsjahre: keine</translation>
    </message>
    <message>
        <source>Birth years: %1 to %2</source>
        <translation>Geburtsjahre: %1 bis %2</translation>
    </message>
    <message>
        <source>%1: 1 of its %2 lines is not a record.</source>
        <translation>%1: 1 seiner %2 Zeilen ist kein Eintrag.</translation>
    </message>
    <message>
        <source>%1: %2 of its %3 lines are not records.</source>
        <translation>%1: %2 seiner %3 Zeilen sind keine Einträge.</translation>
    </message>
    <message>
        <source>%1 was cut short while it was read: %2 of its %3 bytes were read.</source>
        <translation>%1 wurde beim Lesen abgeschnitten: %2 von %3 Bytes wurden gelesen.</translation>
    </message>
    <message>
        <source>Books read from %1</source>
        <translation>Aus %1 gelesene Bücher</translation>
    </message>
    <message>
        <source>Book 2: there is no file velmora2.vlm in the folder.</source>
        <translation>Buch 2: Im Ordner gibt es keine Datei velmora2.vlm.</translation>
    </message>
    <message>
        <source>Values longer than their field is laid out for (kept whole)</source>
        <translation>Werte, länger als ihr Feld vorsieht (vollständig behalten)</translation>
    </message>
    <message>
        <source>Lines to check: being counted…</source>
        <translation>Zu prüfende Zeilen: werden gezählt…</translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation>Zu prüfende Zeilen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Browses the transcribed birth registers of Quorvel County: the books velmoras.vlm and velmora2.vlm of a folder.</source>
        <translation>Zeigt die transkribierten Geburtsregister von Quorvel County: die Bücher velmoras.vlm und velmora2.vlm eines Ordners.</translation>
    </message>
    <message>
        <source>Open the folder opened last, or the current folder the first time.</source>
        <translation>Den zuletzt geöffneten Ordner öffnen, beim ersten Mal den aktuellen Ordner.</translation>
    </message>
    <message>
        <source>Print the records whose name fits &lt;name&gt; (last name, then first names), in name order, as CSV to standard output and end. No window is shown.</source>
        <translation>Die Einträge, deren Name zu &lt;Name&gt; passt (Nachname, dann Vornamen), nach Namen geordnet als CSV auf die Standardausgabe schreiben und beenden. Es wird kein Fenster gezeigt.</translation>
    </message>
    <message>
        <source>With --find: born in these years, such as 1880-1885, 1880- or -1885.</source>
        <translation>Mit --find: in diesen Jahren geboren, etwa 1880-1885, 1880- oder -1885.</translation>
    </message>
    <message>
        <source>With --find: a word of the birth place or residence begins so.</source>
        <translation>Mit --find: ein Wort des Geburtsorts oder Wohnorts beginnt so.</translation>
    </message>
    <message>
        <source>With --find: the father or the mother fits &lt;parent&gt; as a name does.</source>
        <translation>Mit --find: der Vater oder die Mutter passt zu &lt;Elternteil&gt; wie ein Name.</translation>
    </message>
    <message>
        <source>With --find: last names that sound like the one given.</source>
        <translation>Mit --find: Nachnamen, die wie der angegebene klingen.</translation>
    </message>
    <message>
        <source>With --find: first names also match their abbreviations and familiar forms (Wm, Bill).</source>
        <translation>Mit --find: Vornamen finden auch ihre Abkürzungen und Koseformen (Wm, Bill).</translation>
    </message>
    <message>
        <source>With --export or --find: the register&apos;s title, in place of the program&apos;s name.</source>
        <translation>Mit --export oder --find: der Titel des Registers anstelle des Programmnamens.</translation>
    </message>
    <message>
        <source>With --export: say on standard error what was written.</source>
        <translation>Mit --export: auf der Standardfehlerausgabe melden, was geschrieben wurde.</translation>
    </message>
    <message>
        <source>The folder of the books; the current folder when none is given.</source>
        <translation>Der Ordner der Bücher; ohne Angabe der aktuelle Ordner.</translation>
    </message>
    <message>
        <source>give --%1 once only</source>
        <translation>--%1 nur einmal angeben</translation>
    </message>
    <message>
        <source>give one folder only</source>
        <translation>nur einen Ordner angeben</translation>
    </message>
    <message>
        <source>give a folder or --last-folder, not both</source>
        <translation>einen Ordner oder --last-folder angeben, nicht beides</translation>
    </message>
    <message>
        <source>--title goes with --export or --find</source>
        <translation>--title gehört zu --export oder --find</translation>
    </message>
    <message>
        <source>--verbose goes with --export</source>
        <translation>--verbose gehört zu --export</translation>
    </message>
    <message>
        <source>--%1 goes with --find</source>
        <translation>--%1 gehört zu --find</translation>
    </message>
    <message>
        <source>give --find or --export, not both</source>
        <translation>--find oder --export angeben, nicht beides</translation>
    </message>
    <message>
        <source>--born takes years such as 1880-1885, 1880- or -1885, not %1</source>
        <translation>--born nimmt Jahre wie 1880-1885, 1880- oder -1885, nicht %1</translation>
    </message>
    <message>
        <source>the years of --born run backwards: %1</source>
        <translation>die Jahre von --born laufen rückwärts: %1</translation>
    </message>
    <message>
        <source>--find needs a name, or --born, --place or --parent</source>
        <translation>--find braucht einen Namen oder --born, --place oder --parent</translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <translation>Ordner nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>kein Ordner: %1</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value of --export in --help</comment>
        <translation>Datei</translation>
    </message>
    <message>
        <source>name</source>
        <comment>the value of --find in --help</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>from-to</source>
        <comment>the value of --born in --help</comment>
        <translation>von-bis</translation>
    </message>
    <message>
        <source>place</source>
        <comment>the value of --place in --help</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>parent</source>
        <comment>the value of --parent in --help</comment>
        <translation>Elternteil</translation>
    </message>
    <message>
        <source>title</source>
        <comment>the value of --title in --help</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the folder argument in --help</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>[folder]</source>
        <comment>the folder argument in --help</comment>
        <translation>[Ordner]</translation>
    </message>
    <message>
        <source>Write every record of the folder, in name order, to &lt;file&gt; and end, in the format --format names or else the one of the file&apos;s type: %1. No window is shown.</source>
        <translation>Alle Einträge des Ordners nach Namen geordnet in &lt;Datei&gt; schreiben und beenden, im Format, das --format nennt, sonst in dem des Dateityps: %1. Es wird kein Fenster gezeigt.</translation>
    </message>
    <message>
        <source>id</source>
        <comment>the value of --format in --help</comment>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>--format takes %1, not %2</source>
        <translation>--format nimmt %1, nicht %2</translation>
    </message>
    <message>
        <source>export to a %1 file, not %2</source>
        <translation>in eine Datei vom Typ %1 exportieren, nicht %2</translation>
    </message>
    <message>
        <source>With --export: write the file as %1. With --report: text or csv.</source>
        <translation>Mit --export: die Datei als %1 schreiben. Mit --report: text oder csv.</translation>
    </message>
    <message>
        <source>Print the register overview (births per year and decade, pages, places, residences and surnames) and the lines to check to standard output and end. No window is shown.</source>
        <translation>Den Überblick über das Register (Geburten je Jahr und Jahrzehnt, Seiten, Orte, Wohnorte und Nachnamen) und die zu prüfenden Zeilen auf die Standardausgabe schreiben und enden. Es wird kein Fenster gezeigt.</translation>
    </message>
    <message>
        <source>--format goes with --export or --report</source>
        <translation>--format gehört zu --export oder --report</translation>
    </message>
    <message>
        <source>give --report alone, without --export or --find</source>
        <translation>--report allein angeben, ohne --export oder --find</translation>
    </message>
    <message>
        <source>--format with --report takes text or csv, not %1</source>
        <translation>--format mit --report nimmt text oder csv, nicht %1</translation>
    </message>
    <message>
        <source>With --export: one generation, each parent written on their own and not linked to the record of their own birth.</source>
        <translation>Mit --export: eine Generation; jeder Elternteil wird für sich geschrieben und nicht mit dem Eintrag seiner eigenen Geburt verknüpft.</translation>
    </message>
    <message>
        <source>Print the family of the first record whose name fits &lt;name&gt;, as --find finds it: its parents and their own birth records, its brothers and sisters, its children and its ancestors, as text to standard output, and end. No window is shown.</source>
        <translation>Die Familie des ersten Eintrags, dessen Name zu &lt;name&gt; passt (wie --find sucht), als Text auf die Standardausgabe schreiben und enden: die Eltern und ihre eigenen Geburtseinträge, die Geschwister, die Kinder und die Vorfahren. Es wird kein Fenster gezeigt.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>the value of --family in --help</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>--no-links goes with --export</source>
        <translation>--no-links gehört zu --export</translation>
    </message>
    <message>
        <source>give --family alone, without --find, --export or --report</source>
        <translation>--family allein angeben, ohne --find, --export oder --report</translation>
    </message>
    <message>
        <source>--family needs a name</source>
        <translation>--family braucht einen Namen</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Clear %1</source>
        <translation>%1 leeren</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>Record # %1 of %2</source>
        <translation>Eintrag Nr. %1 von %2</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>%1 is %2; choose another file</source>
        <translation>%1 ist %2; wählen Sie eine andere Datei</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>a book</source>
        <translation>ein Buch</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
</context>
<context>
    <name>ExportFormatTexts</name>
    <message>
        <source>GEDCOM for family-tree programs</source>
        <translation>GEDCOM für Stammbaumprogramme</translation>
    </message>
    <message>
        <source>CSV for spreadsheets</source>
        <translation>CSV für Tabellenkalkulationen</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>%1 for a .%2 file</source>
        <translation>%1 für eine .%2-Datei</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>%1, Book %2</source>
        <translation>%1, Buch %2</translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation>Buch %1, Seite %2, Zeile %3</translation>
    </message>
    <message>
        <source>Birth date (ISO 8601)</source>
        <translation>Geburtsdatum (ISO 8601)</translation>
    </message>
    <message>
        <source>Exported 1 record to %1</source>
        <translation>1 Eintrag nach %1 exportiert</translation>
    </message>
    <message>
        <source>Exported %1 records to %2</source>
        <translation>%1 Einträge nach %2 exportiert</translation>
    </message>
    <message>
        <source>, Book %1, page %2, line %3: birth of %4</source>
        <translation>, Buch %1, Seite %2, Zeile %3: Geburt von %4</translation>
    </message>
    <message>
        <source>Father&apos;s own record</source>
        <translation>Eigener Eintrag des Vaters</translation>
    </message>
    <message>
        <source>Mother&apos;s own record</source>
        <translation>Eigener Eintrag der Mutter</translation>
    </message>
    <message>
        <source>Own birth record: %1</source>
        <translation>Eigener Geburtseintrag: %1</translation>
    </message>
    <message>
        <source>Possible own birth records: %1</source>
        <translation>Mögliche eigene Geburtseinträge: %1</translation>
    </message>
</context>
<context>
    <name>FamilyText</name>
    <message>
        <source>Father: %1</source>
        <translation>Vater: %1</translation>
    </message>
    <message>
        <source>Mother: %1</source>
        <translation>Mutter: %1</translation>
    </message>
    <message>
        <source>Ancestors:</source>
        <translation>Vorfahren:</translation>
    </message>
    <message>
        <source>%1, born %2: %3</source>
        <translation>%1, geboren %2: %3</translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation>Buch %1, Seite %2, Zeile %3</translation>
    </message>
    <message>
        <source>Own birth: %1</source>
        <translation>Eigene Geburt: %1</translation>
    </message>
    <message>
        <source>Possible own birth: %1</source>
        <translation>Mögliche eigene Geburt: %1</translation>
    </message>
    <message>
        <source>Brothers and sisters:</source>
        <translation>Geschwister:</translation>
    </message>
    <message>
        <source>Brothers and sisters: none</source>
        <translation>Geschwister: keine</translation>
    </message>
    <message>
        <source>Families in which this person is a parent: none</source>
        <translation>Familien, in denen diese Person Elternteil ist: keine</translation>
    </message>
    <message>
        <source>Families in which this person is a parent:</source>
        <translation>Familien, in denen diese Person Elternteil ist:</translation>
    </message>
    <message>
        <source>With %1:</source>
        <translation>Mit %1:</translation>
    </message>
    <message>
        <source>%1, shown above</source>
        <translation>%1, siehe oben</translation>
    </message>
    <message>
        <source>%1, possibly born: %2</source>
        <translation>%1, vielleicht geboren: %2</translation>
    </message>
    <message>
        <source>no record&apos;s name fits %1</source>
        <translation>kein Eintrag passt zum Namen %1</translation>
    </message>
</context>
<context>
    <name>LinesToCheckText</name>
    <message>
        <source>Likely duplicates</source>
        <translation>Wahrscheinliche Doppeleinträge</translation>
    </message>
    <message>
        <source>Birth dates that cannot be</source>
        <translation>Unmögliche Geburtsdaten</translation>
    </message>
    <message>
        <source>Registered before the birth</source>
        <translation>Vor der Geburt eingetragen</translation>
    </message>
    <message>
        <source>Registered years after the birth</source>
        <translation>Jahre nach der Geburt eingetragen</translation>
    </message>
    <message>
        <source>Sex against the first name</source>
        <translation>Geschlecht im Widerspruch zum Vornamen</translation>
    </message>
    <message>
        <source>Sex in a form the register does not otherwise use</source>
        <translation>Geschlecht in einer Form, die das Register sonst nicht verwendet</translation>
    </message>
    <message>
        <source>Mother younger than 14</source>
        <translation>Mutter jünger als 14</translation>
    </message>
    <message>
        <source>Mother older than 55</source>
        <translation>Mutter älter als 55</translation>
    </message>
    <message>
        <source>Father younger than 14</source>
        <translation>Vater jünger als 14</translation>
    </message>
    <message>
        <source>The mother was %1 years old at the birth</source>
        <translation>Die Mutter war bei der Geburt %1 Jahre alt</translation>
    </message>
    <message>
        <source>The father was %1 years old at the birth</source>
        <translation>Der Vater war bei der Geburt %1 Jahre alt</translation>
    </message>
    <message>
        <source>The mother, born at %1, was %2 years old at the birth</source>
        <translation>Die Mutter, geboren laut %1, war bei der Geburt %2 Jahre alt</translation>
    </message>
    <message>
        <source>The father, born at %1, was %2 years old at the birth</source>
        <translation>Der Vater, geboren laut %1, war bei der Geburt %2 Jahre alt</translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation>Buch %1, Seite %2, Zeile %3</translation>
    </message>
    <message>
        <source>book %1, page %2, line %3</source>
        <translation>Buch %1, Seite %2, Zeile %3</translation>
    </message>
    <message>
        <source>The same child as %1</source>
        <translation>Dasselbe Kind wie %1</translation>
    </message>
    <message>
        <source>The same child as another entry</source>
        <translation>Dasselbe Kind wie ein anderer Eintrag</translation>
    </message>
    <message>
        <source>The month has no such day</source>
        <translation>Der Monat hat keinen solchen Tag</translation>
    </message>
    <message>
        <source>Outside the register&apos;s years, %1 to %2</source>
        <translation>Außerhalb der Jahre des Registers, %1 bis %2</translation>
    </message>
    <message>
        <source>Registered %1 years after the birth</source>
        <translation>%1 Jahre nach der Geburt eingetragen</translation>
    </message>
    <message>
        <source>%1 of the %2 entries of this first name have the other sex</source>
        <translation>%1 der %2 Einträge dieses Vornamens haben das andere Geschlecht</translation>
    </message>
    <message>
        <source>No other entry writes the sex so</source>
        <translation>Kein anderer Eintrag schreibt das Geschlecht so</translation>
    </message>
    <message>
        <source>Only %1 entries write the sex so</source>
        <translation>Nur %1 Einträge schreiben das Geschlecht so</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1: keine</translation>
    </message>
    <message>
        <source>%1: %2, the first %3 listed</source>
        <translation>%1: %2, die ersten %3 aufgeführt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>%1: not checked, as the parents&apos; own births are not linked yet</source>
        <translation>%1: nicht geprüft, da die eigenen Geburten der Eltern noch nicht verknüpft sind</translation>
    </message>
</context>
<context>
    <name>OverviewText</name>
    <message>
        <source>1 line</source>
        <translation>1 Zeile</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Jahrzehnt</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Boys</source>
        <translation>Jungen</translation>
    </message>
    <message>
        <source>Girls</source>
        <translation>Mädchen</translation>
    </message>
    <message>
        <source>Sex not written</source>
        <translation>Geschlecht nicht angegeben</translation>
    </message>
    <message>
        <source>No readable year</source>
        <translation>Kein lesbares Jahr</translation>
    </message>
    <message>
        <source>Years without an entry: none</source>
        <translation>Jahre ohne Eintrag: keine</translation>
    </message>
    <message>
        <source>Years without an entry: %1</source>
        <translation>Jahre ohne Eintrag: %1</translation>
    </message>
    <message>
        <source>Births per year:</source>
        <translation>Geburten je Jahr:</translation>
    </message>
    <message>
        <source>Entries without a readable year: %1</source>
        <translation>Einträge ohne lesbares Jahr: %1</translation>
    </message>
    <message>
        <source>Births per decade:</source>
        <translation>Geburten je Jahrzehnt:</translation>
    </message>
    <message>
        <source>%1, before page %2, line %3</source>
        <translation>%1, vor Seite %2, Zeile %3</translation>
    </message>
    <message>
        <source>Pages skipped: none</source>
        <translation>Übersprungene Seiten: keine</translation>
    </message>
    <message>
        <source>Pages skipped: %1</source>
        <translation>Übersprungene Seiten: %1</translation>
    </message>
    <message>
        <source>Pages: %1, the median page with %2</source>
        <translation>Seiten: %1, die mittlere Seite mit %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>  Page %1: %2, before line %3</source>
        <translation>  Seite %1: %2, vor Zeile %3</translation>
    </message>
    <message>
        <source>  Page %1: line %2, %3 entries</source>
        <translation>  Seite %1: Zeile %2, %3 Einträge</translation>
    </message>
    <message>
        <source>Pages with fewer lines than most: none</source>
        <translation>Seiten mit weniger Zeilen als die meisten: keine</translation>
    </message>
    <message>
        <source>Pages with fewer lines than most: %1</source>
        <translation>Seiten mit weniger Zeilen als die meisten: %1</translation>
    </message>
    <message>
        <source>Lines skipped: none</source>
        <translation>Übersprungene Zeilen: keine</translation>
    </message>
    <message>
        <source>Lines skipped:</source>
        <translation>Übersprungene Zeilen:</translation>
    </message>
    <message>
        <source>Lines repeated: none</source>
        <translation>Wiederholte Zeilen: keine</translation>
    </message>
    <message>
        <source>Lines repeated:</source>
        <translation>Wiederholte Zeilen:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Register overview: %1</source>
        <translation>Überblick über das Register: %1</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Einträge: %1</translation>
    </message>
    <message>
        <source>All books</source>
        <translation>Alle Bücher</translation>
    </message>
    <message>
        <source>Places of birth, most frequent first:</source>
        <translation>Geburtsorte, die häufigsten zuerst:</translation>
    </message>
    <message>
        <source>Residences, most frequent first:</source>
        <translation>Wohnorte, die häufigsten zuerst:</translation>
    </message>
    <message>
        <source>Surnames, most frequent first:</source>
        <translation>Nachnamen, die häufigsten zuerst:</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Buch %1</translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation>Zu prüfende Zeilen</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Fewer lines than most</source>
        <translation>Weniger Zeilen als die meisten</translation>
    </message>
    <message>
        <source>Lines skipped</source>
        <translation>Übersprungene Zeilen</translation>
    </message>
    <message>
        <source>Lines repeated</source>
        <translation>Wiederholte Zeilen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Pages skipped from</source>
        <translation>Übersprungene Seiten von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Nächste Zeile</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Wohnort</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht auf die Standardausgabe schreiben: %1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>is %1, far more than settings take</source>
        <translation>ist %1 groß, weit mehr als Einstellungen brauchen</translation>
    </message>
    <message>
        <source>is a symbolic link, not a regular file</source>
        <translation>ist eine symbolische Verknüpfung, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a folder, not a regular file</source>
        <translation>ist ein Ordner, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a named pipe, not a regular file</source>
        <translation>ist eine benannte Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <translation>kann nicht geprüft werden: %1</translation>
    </message>
    <message>
        <source>the settings file %1 %2; the program keeps its default settings and saves none.</source>
        <translation>die Einstellungsdatei %1 %2; das Programm behält seine Standardeinstellungen und speichert keine.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; the settings of this run are not kept.</source>
        <translation>die Einstellungsdatei %1 kann nicht geschrieben werden; die Einstellungen dieser Sitzung werden nicht behalten.</translation>
    </message>
</context>
<context>
    <name>birth::AboutDialog</name>
    <message>
        <source>About Quorvel County Birth Records</source>
        <translation>Über Geburtenregister Quorvel County</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>birth::AncestorsChart</name>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>The whole chart in view</source>
        <translation>Die ganze Tafel im Blick</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Prints the chart</source>
        <translation>Druckt die Tafel</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern als</translation>
    </message>
    <message>
        <source>Saves the chart as a file</source>
        <translation>Speichert die Tafel als Datei</translation>
    </message>
    <message>
        <source>Ancestors of %1</source>
        <translation>Vorfahren von %1</translation>
    </message>
    <message>
        <source>Save the Ancestors Chart</source>
        <translation>Ahnentafel speichern</translation>
    </message>
    <message>
        <source>The chart could not be saved.</source>
        <translation>Die Tafel konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>birth::BirthsTab</name>
    <message>
        <source>Births per year</source>
        <translation>Geburten je Jahr</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Kein Eintrag</translation>
    </message>
    <message>
        <source>No readable year</source>
        <translation>Kein lesbares Jahr</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no readable year, under its bar</comment>
        <translation>keins</translation>
    </message>
    <message>
        <source>Entries without a readable year: %L1</source>
        <translation>Einträge ohne lesbares Jahr: %L1</translation>
    </message>
    <message>
        <source>Births of %1: %L2</source>
        <translation>Geburten %1: %L2</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Jahrzehnt</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>%1er</translation>
    </message>
    <message>
        <source>Boys</source>
        <translation>Jungen</translation>
    </message>
    <message>
        <source>Girls</source>
        <translation>Mädchen</translation>
    </message>
    <message>
        <source>Sex not written</source>
        <translation>Geschlecht fehlt</translation>
    </message>
    <message>
        <source>Births of the %1s: %L2</source>
        <translation>Geburten der %1er: %L2</translation>
    </message>
</context>
<context>
    <name>birth::BookReportWindow</name>
    <message>
        <source>Book Report</source>
        <translation>Bücherbericht</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Lines to check: not counted, as memory ran out.</source>
        <translation>Zu prüfende Zeilen: nicht gezählt, der Speicher reichte nicht.</translation>
    </message>
</context>
<context>
    <name>birth::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The shown record</source>
        <translation>Der angezeigte Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>The print list (%n record(s))</source>
        <translation>
            <numerusform>Die Druckliste (%n Eintrag)</numerusform>
            <numerusform>Die Druckliste (%n Einträge)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The find panel&apos;s list (%n record(s))</source>
        <translation>
            <numerusform>Die Liste der Namenssuche (%n Eintrag)</numerusform>
            <numerusform>Die Liste der Namenssuche (%n Einträge)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every record in the current order (%n record(s))</source>
        <translation>
            <numerusform>Alle Einträge in der aktuellen Reihenfolge (%n Eintrag)</numerusform>
            <numerusform>Alle Einträge in der aktuellen Reihenfolge (%n Einträge)</numerusform>
        </translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren …</translation>
    </message>
    <message>
        <source>Export which records?</source>
        <translation>Welche Einträge exportieren?</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
</context>
<context>
    <name>birth::FamilyPanel</name>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
    <message>
        <source>Family of the record shown</source>
        <translation>Familie des angezeigten Eintrags</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Buch/Seite/Zeile</translation>
    </message>
    <message>
        <source>The register&apos;s families are being prepared…</source>
        <translation>Die Familien des Registers werden vorbereitet …</translation>
    </message>
    <message>
        <source>Family of %1</source>
        <translation>Familie von %1</translation>
    </message>
    <message>
        <source>Parents</source>
        <translation>Eltern</translation>
    </message>
    <message>
        <source>Father: %1</source>
        <translation>Vater: %1</translation>
    </message>
    <message>
        <source>Mother: %1</source>
        <translation>Mutter: %1</translation>
    </message>
    <message>
        <source>not named</source>
        <translation>nicht genannt</translation>
    </message>
    <message>
        <source>Brothers and sisters</source>
        <translation>Geschwister</translation>
    </message>
    <message>
        <source>Both parents are unknown.</source>
        <translation>Beide Eltern sind unbekannt.</translation>
    </message>
    <message>
        <source>None in the register</source>
        <translation>Keine im Register</translation>
    </message>
    <message>
        <source>the record shown</source>
        <translation>der angezeigte Eintrag</translation>
    </message>
    <message>
        <source>Children with %1</source>
        <translation>Kinder mit %1</translation>
    </message>
    <message>
        <source>Children with an unnamed parent</source>
        <translation>Kinder mit einem ungenannten Elternteil</translation>
    </message>
    <message>
        <source>Shows this record</source>
        <translation>Zeigt diesen Eintrag</translation>
    </message>
</context>
<context>
    <name>birth::FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open Folder…</source>
        <translation>Ordner ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Register &amp;Details…</source>
        <translation>Angaben zum &amp;Register …</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Print Lis&amp;t…</source>
        <translation>Druck&amp;liste drucken …</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau …</translation>
    </message>
    <message>
        <source>Print &amp;List Preview…</source>
        <translation>Vorschau der Druckli&amp;ste …</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>&amp;Book Report…</source>
        <translation>Bücherberic&amp;ht …</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>birth::FindPanel</name>
    <message>
        <source>Find Name</source>
        <translation>Namen suchen</translation>
    </message>
    <message>
        <source>Last name, then first names</source>
        <translation>Nachname, dann Vornamen</translation>
    </message>
    <message>
        <source>Name to find</source>
        <translation>Gesuchter Name</translation>
    </message>
    <message>
        <source>Surname sounds like</source>
        <translation>Nachname klingt wie</translation>
    </message>
    <message>
        <source>Finds the last names that sound like the first word (Daitch-Mokotoff Soundex): Smith, Smyth, Schmidt</source>
        <translation>Findet die Nachnamen, die wie das erste Wort klingen (Daitch-Mokotoff-Soundex): Smith, Smyth, Schmidt</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Weitere</translation>
    </message>
    <message>
        <source>Born from and to, place, parent and first-name variants</source>
        <translation>Geboren von und bis, Ort, Elternteil und Vornamensvarianten</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>Gefundene Einträge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>Other Births to These Parents</source>
        <translation>Weitere Geburten dieser Eltern</translation>
    </message>
    <message>
        <source>Both parents of the record shown are unknown.</source>
        <translation>Beide Eltern des angezeigten Eintrags sind unbekannt.</translation>
    </message>
    <message>
        <source>Births to %1 and %2: %3</source>
        <translation>Geburten von %1 und %2: %3</translation>
    </message>
    <message>
        <source>an unknown father</source>
        <translation>einem unbekannten Vater</translation>
    </message>
    <message>
        <source>an unknown mother</source>
        <translation>einer unbekannten Mutter</translation>
    </message>
    <message>
        <source>Last name, then first names, such as: %1</source>
        <translation>Nachname, dann Vornamen, etwa: %1</translation>
    </message>
    <message>
        <source>Records from the Overview</source>
        <translation>Einträge aus der Übersicht</translation>
    </message>
    <message>
        <source>%1; below them in grey, %2 to other couples of the same names</source>
        <translation>%1; darunter grau %2 von anderen Paaren gleichen Namens</translation>
    </message>
    <message>
        <source>The register&apos;s families are being prepared…</source>
        <translation>Die Familien des Registers werden vorbereitet …</translation>
    </message>
</context>
<context>
    <name>birth::FolderOpener</name>
    <message>
        <source>Open it anyway?</source>
        <translation>Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Open them anyway?</source>
        <translation>Trotzdem öffnen?</translation>
    </message>
    <message>
        <source>Open Recent cannot keep the folders you open: %1</source>
        <translation>„Zuletzt geöffnet“ kann die geöffneten Ordner nicht behalten: %1</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer holds a book; it has been taken off the recent folders.</source>
        <translation>„%1“ enthält kein Buch mehr; der Ordner wurde aus den zuletzt geöffneten entfernt.</translation>
    </message>
    <message>
        <source>No book of &quot;%1&quot; could be opened.</source>
        <translation>Kein Buch von „%1“ konnte geöffnet werden.</translation>
    </message>
    <message>
        <source>Open another folder?</source>
        <translation>Einen anderen Ordner öffnen?</translation>
    </message>
</context>
<context>
    <name>birth::FoundRecordsModel</name>
    <message>
        <source>the record shown</source>
        <translation>der angezeigte Eintrag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Buch/Seite/Zeile</translation>
    </message>
    <message>
        <source>Parents of the same names, another couple</source>
        <translation>Eltern gleichen Namens, ein anderes Paar</translation>
    </message>
    <message>
        <source>parents of the same names, another couple</source>
        <translation>Eltern gleichen Namens, ein anderes Paar</translation>
    </message>
</context>
<context>
    <name>birth::LetterStrip</name>
    <message>
        <source>Jumps to first name beginning with the letter &quot;%1&quot; </source>
        <translation>Springt zum ersten Namen mit dem Anfangsbuchstaben „%1“</translation>
    </message>
    <message>
        <source>No names begin with the letter &quot;%1&quot;  </source>
        <translation>Kein Name beginnt mit dem Buchstaben „%1“</translation>
    </message>
</context>
<context>
    <name>birth::LinesToCheckTab</name>
    <message>
        <source>Save as CSV…</source>
        <translation>Als CSV speichern …</translation>
    </message>
    <message>
        <source>Kinds of lines to check</source>
        <translation>Arten zu prüfender Zeilen</translation>
    </message>
    <message>
        <source>Saves the lines listed as a CSV file for a spreadsheet</source>
        <translation>Speichert die aufgeführten Zeilen als CSV-Datei für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>%1: %L2</source>
        <translation>%1: %L2</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Save Lines to Check</source>
        <translation>Zu prüfende Zeilen speichern</translation>
    </message>
    <message>
        <source>lines-to-check.csv</source>
        <translation>zu-pruefende-zeilen.csv</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>The lines to check could not be saved.</source>
        <translation>Die zu prüfenden Zeilen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>birth::LinkTexts</name>
    <message>
        <source>1 possible birth record</source>
        <translation>1 möglicher Geburtseintrag</translation>
    </message>
    <message>
        <source>%1 possible birth records</source>
        <translation>%1 mögliche Geburtseinträge</translation>
    </message>
    <message>
        <source>no birth record here</source>
        <translation>kein Geburtseintrag hier</translation>
    </message>
</context>
<context>
    <name>birth::MainWindow</name>
    <message>
        <source>Quorvel County Birth Records - Elvandria</source>
        <translation>Geburtenregister Quorvel County – Elvandria</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Prints the currentl displayed record</source>
        <translation>Druckt den angezeigten Eintrag</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Copy Citation</source>
        <translation>Quellenangabe kopieren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Print &amp;List…</source>
        <translation>Druck&amp;liste …</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Find Name…</source>
        <translation>Namen suchen …</translation>
    </message>
    <message>
        <source>Other Births to These Parents</source>
        <translation>Weitere Geburten dieser Eltern</translation>
    </message>
    <message>
        <source>The register&apos;s details hold for this run only: %1</source>
        <translation>Die Angaben zum Register gelten nur für diese Sitzung: %1</translation>
    </message>
    <message>
        <source>Number out of page range</source>
        <translation>Zahl außerhalb der Seiten</translation>
    </message>
    <message>
        <source>Date &quot;%1&quot; is not valid.  Please check it.</source>
        <translation>Das Datum „%1“ ist ungültig. Bitte prüfen Sie es.</translation>
    </message>
    <message>
        <source>Date not found</source>
        <translation>Datum nicht gefunden</translation>
    </message>
    <message>
        <source>This record is in the print list already; the list holds %1.</source>
        <translation>Dieser Eintrag steht bereits in der Druckliste; sie enthält %1.</translation>
    </message>
    <message>
        <source>Register &amp;Overview</source>
        <translation>&amp;Registerübersicht</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Familie</translation>
    </message>
</context>
<context>
    <name>birth::MoreFindFields</name>
    <message>
        <source>Born from year</source>
        <translation>Geboren ab Jahr</translation>
    </message>
    <message>
        <source>Born to year</source>
        <translation>Geboren bis Jahr</translation>
    </message>
    <message>
        <source>Place to find</source>
        <translation>Gesuchter Ort</translation>
    </message>
    <message>
        <source>Birth place or residence</source>
        <translation>Geburtsort oder Wohnort</translation>
    </message>
    <message>
        <source>Parent to find</source>
        <translation>Gesuchter Elternteil</translation>
    </message>
    <message>
        <source>Father or mother, last name first</source>
        <translation>Vater oder Mutter, Nachname zuerst</translation>
    </message>
    <message>
        <source>First-name variants</source>
        <translation>Vornamensvarianten</translation>
    </message>
    <message>
        <source>Each first name also finds its abbreviations and familiar forms: Wm, Will and Bill for William</source>
        <translation>Jeder Vorname findet auch seine Abkürzungen und Koseformen: Wm, Will und Bill für William</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;bis:</translation>
    </message>
    <message>
        <source>&amp;Born from:</source>
        <translation>&amp;Geboren ab:</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>P&amp;arent:</source>
        <translation>&amp;Elternteil:</translation>
    </message>
    <message>
        <source>Birth place or residence, such as: %1</source>
        <translation>Geburtsort oder Wohnort, etwa: %1</translation>
    </message>
</context>
<context>
    <name>birth::NavigationBar</name>
    <message>
        <source>Go to first birth record</source>
        <translation>Zum ersten Geburtseintrag</translation>
    </message>
    <message>
        <source>Previous birth record</source>
        <translation>Vorheriger Geburtseintrag</translation>
    </message>
    <message>
        <source>Next birth record</source>
        <translation>Nächster Geburtseintrag</translation>
    </message>
    <message>
        <source>Go to last birth record</source>
        <translation>Zum letzten Geburtseintrag</translation>
    </message>
    <message>
        <source>Jump forward %1 birth records.  Right click button to change.</source>
        <translation>%1 Geburtseinträge vorwärts springen. Rechtsklick auf die Schaltfläche, um das zu ändern.</translation>
    </message>
    <message>
        <source>Jump back %1 birth records.  Right click button to change.</source>
        <translation>%1 Geburtseinträge zurückspringen. Rechtsklick auf die Schaltfläche, um das zu ändern.</translation>
    </message>
    <message>
        <source>Current Jump Count is %1</source>
        <translation>Die aktuelle Sprungweite ist %1</translation>
    </message>
    <message>
        <source>Must be a number between 10 &amp;&amp; 200</source>
        <translation>Muss eine Zahl zwischen 10 &amp;&amp; 200 sein</translation>
    </message>
    <message>
        <source>Must be a number between 10 &amp;&amp; 200, please reenter</source>
        <translation>Muss eine Zahl zwischen 10 &amp;&amp; 200 sein, bitte neu eingeben</translation>
    </message>
</context>
<context>
    <name>birth::OverviewPanel</name>
    <message>
        <source>Register Overview</source>
        <translation>Registerübersicht</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Buch:</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Geburtsorte</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Residences</source>
        <translation>Wohnorte</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Wohnort</translation>
    </message>
    <message>
        <source>Surnames</source>
        <translation>Nachnamen</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Births</source>
        <translation>Geburten</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Lines to Check</source>
        <translation>Zu prüfen</translation>
    </message>
    <message>
        <source>Save Chart…</source>
        <translation>Diagramm speichern …</translation>
    </message>
    <message>
        <source>Saves the chart shown as a PNG image, an SVG drawing or a PDF document</source>
        <translation>Speichert das gezeigte Diagramm als PNG-Bild, SVG-Zeichnung oder PDF-Dokument</translation>
    </message>
    <message>
        <source>Print Chart…</source>
        <translation>Diagramm drucken …</translation>
    </message>
    <message>
        <source>Print Overview…</source>
        <translation>Übersicht drucken …</translation>
    </message>
    <message>
        <source>Prints the charts and tables of the register or the book chosen</source>
        <translation>Druckt die Diagramme und Tabellen des Registers oder des gewählten Buchs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Counting the register…</source>
        <translation>Register wird gezählt …</translation>
    </message>
    <message>
        <source>The register could not be counted: memory ran out.</source>
        <translation>Das Register konnte nicht gezählt werden: Der Speicher reichte nicht.</translation>
    </message>
    <message>
        <source>All books</source>
        <translation>Alle Bücher</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Buch %1</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>The chart could not be saved.</source>
        <translation>Das Diagramm konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Register Overview: %1</source>
        <translation>Registerübersicht: %1</translation>
    </message>
    <message>
        <source>Pages to check</source>
        <translation>Zu prüfende Seiten</translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation>Zu prüfende Zeilen</translation>
    </message>
</context>
<context>
    <name>birth::OverviewReport</name>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>… and %L1 more</source>
        <translation>… und %L1 weitere</translation>
    </message>
</context>
<context>
    <name>birth::PagesTab</name>
    <message>
        <source>Every page</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>Lists every page, not only those to check</source>
        <translation>Führt jede Seite auf, nicht nur die zu prüfenden</translation>
    </message>
    <message>
        <source>Book %1: %L2 pages, most of %L3 lines. Pages skipped: %L4; pages to check: %L5</source>
        <translation>Buch %1: %L2 Seiten, die meisten mit %L3 Zeilen. Übersprungene Seiten: %L4; zu prüfende Seiten: %L5</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>To check</source>
        <translation>Zu prüfen</translation>
    </message>
    <message>
        <source>Page skipped</source>
        <translation>Seite übersprungen</translation>
    </message>
    <message>
        <source>Pages skipped</source>
        <translation>Seiten übersprungen</translation>
    </message>
    <message>
        <source>Fewer lines than most</source>
        <translation>Weniger Zeilen als die meisten</translation>
    </message>
    <message>
        <source>line %1 skipped</source>
        <translation>Zeile %1 übersprungen</translation>
    </message>
    <message>
        <source>lines %1 skipped</source>
        <translation>Zeilen %1 übersprungen</translation>
    </message>
    <message>
        <source>line %1 written %L2 times</source>
        <translation>Zeile %1 %L2-mal geschrieben</translation>
    </message>
    <message>
        <source>Book %1, page %2: %L3 entries</source>
        <translation>Buch %1, Seite %2: %L3 Einträge</translation>
    </message>
</context>
<context>
    <name>birth::PedigreeScene</name>
    <message>
        <source>Father of %1: %2</source>
        <translation>Vater von %1: %2</translation>
    </message>
    <message>
        <source>Mother of %1: %2</source>
        <translation>Mutter von %1: %2</translation>
    </message>
    <message>
        <source>shown before</source>
        <translation>schon gezeigt</translation>
    </message>
    <message>
        <source>%1, shown before</source>
        <translation>%1, schon gezeigt</translation>
    </message>
</context>
<context>
    <name>birth::PedigreeView</name>
    <message>
        <source>Ancestors chart</source>
        <translation>Ahnentafel</translation>
    </message>
</context>
<context>
    <name>birth::PrintJobs</name>
    <message>
        <source>The Print List is empty.</source>
        <translation>Die Druckliste ist leer.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Printing failed. </source>
        <translation>Das Drucken ist fehlgeschlagen. </translation>
    </message>
    <message>
        <source> - Book %1, page %2, line %3</source>
        <translation> – Buch %1, Seite %2, Zeile %3</translation>
    </message>
    <message>
        <source> - 1 record</source>
        <translation> – 1 Eintrag</translation>
    </message>
    <message>
        <source> - %1 records</source>
        <translation> – %1 Einträge</translation>
    </message>
</context>
<context>
    <name>birth::PrintListPanel</name>
    <message>
        <source>PRINT LIST</source>
        <translation>DRUCKLISTE</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clears the print list</source>
        <translation>Leert die Druckliste</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Prints the list of records 2 per page</source>
        <translation>Druckt die Liste der Einträge, 2 pro Seite</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Zur Liste</translation>
    </message>
    <message>
        <source>Adds the current record to the print list</source>
        <translation>Fügt den angezeigten Eintrag der Druckliste hinzu</translation>
    </message>
</context>
<context>
    <name>birth::PrintListWindow</name>
    <message>
        <source>%1: Book %2, page %3, line %4</source>
        <translation>%1: Buch %2, Seite %3, Zeile %4</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Druckliste</translation>
    </message>
    <message>
        <source>Records in the print list</source>
        <translation>Einträge in der Druckliste</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
</context>
<context>
    <name>birth::RankingTab</name>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>%1: %L2 entries</source>
        <translation>%1: %L2 Einträge</translation>
    </message>
</context>
<context>
    <name>birth::RecordExporter</name>
    <message>
        <source>&quot;%1&quot; is %2. An export writes only to a regular file or a new name, never over a book; nothing was written.</source>
        <translation>„%1“ ist %2. Ein Export schreibt nur in eine gewöhnliche Datei oder unter einem neuen Namen, nie über ein Buch; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>births</source>
        <translation>geburten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n record(s)…</source>
        <translation>
            <numerusform>%n Eintrag wird exportiert …</numerusform>
            <numerusform>%n Einträge werden exportiert …</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>Der Export wurde abgebrochen; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The export could not be written to &quot;%1&quot;; nothing was written.</source>
        <translation>Der Export konnte nicht nach „%1“ geschrieben werden; es wurde nichts geschrieben.</translation>
    </message>
</context>
<context>
    <name>birth::RecordPanel</name>
    <message>
        <source>Book:</source>
        <translation>Buch:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Line No:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Hautfarbe:</translation>
    </message>
    <message>
        <source>Father:</source>
        <translation>Vater:</translation>
    </message>
    <message>
        <source>Mother:</source>
        <translation>Mutter:</translation>
    </message>
    <message>
        <source>Residence:</source>
        <translation>Wohnort:</translation>
    </message>
    <message>
        <source>Father&apos;s Occupation:</source>
        <translation>Beruf des Vaters:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Geburtsort:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Anmerkungen:</translation>
    </message>
    <message>
        <source>Sorting this field</source>
        <translation>Nach diesem Feld sortiert</translation>
    </message>
</context>
<context>
    <name>birth::RecordPrinter</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>Der Drucker konnte keine neue Seite beginnen.</translation>
    </message>
    <message>
        <source>The printer reported an error while finishing the document.</source>
        <translation>Der Drucker meldete beim Abschließen des Dokuments einen Fehler.</translation>
    </message>
</context>
<context>
    <name>birth::RegisterDetailsDialog</name>
    <message>
        <source>Register Details</source>
        <translation>Angaben zum Register</translation>
    </message>
    <message>
        <source>The window&apos;s title, Copy Citation and the exports name the register so. They are kept for this folder in your settings; its books stay as they are.</source>
        <translation>So nennen der Fenstertitel, „Quellenangabe kopieren“ und die Exporte das Register. Die Angaben werden für diesen Ordner in Ihren Einstellungen gespeichert; seine Bücher bleiben unverändert.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Repository:</source>
        <translation>&amp;Archiv:</translation>
    </message>
    <message>
        <source>the archive or library that holds it (may be empty)</source>
        <translation>Archiv oder Bibliothek, die es verwahrt (optional)</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>the parish or county it covers (may be empty)</source>
        <translation>Pfarrei oder Bezirk, den es umfasst (optional)</translation>
    </message>
</context>
<context>
    <name>birth::SearchTabs</name>
    <message>
        <source>Sorts records by tab name field &amp; allows searching</source>
        <translation>Sortiert die Einträge nach dem Feld des Reiters und erlaubt die Suche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vater</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mutter</translation>
    </message>
    <message>
        <source>Birth place</source>
        <translation>Geburtsort</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Wohnort</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Select the month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Select the day</source>
        <translation>Tag wählen</translation>
    </message>
    <message>
        <source>Select the year</source>
        <translation>Jahr wählen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find the date</source>
        <translation>Das Datum suchen</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Neue Suche</translation>
    </message>
    <message>
        <source>Reset the search to start anew</source>
        <translation>Die Suche zurücksetzen und neu beginnen</translation>
    </message>
    <message>
        <source>Book/Page</source>
        <translation>Buch/Seite</translation>
    </message>
    <message>
        <source>Book Number:</source>
        <translation>Buchnummer:</translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation>Seitenzahl:</translation>
    </message>
    <message>
        <source>Select the page number</source>
        <translation>Seitenzahl wählen</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Go to the page</source>
        <translation>Zur Seite gehen</translation>
    </message>
    <message>
        <source>Select the father&apos;s name</source>
        <translation>Namen des Vaters wählen</translation>
    </message>
    <message>
        <source>Find the father</source>
        <translation>Den Vater suchen</translation>
    </message>
    <message>
        <source>Select the Mother&apos;s name</source>
        <translation>Namen der Mutter wählen</translation>
    </message>
    <message>
        <source>Find the Mother</source>
        <translation>Die Mutter suchen</translation>
    </message>
    <message>
        <source>Select the place of birth</source>
        <translation>Geburtsort wählen</translation>
    </message>
    <message>
        <source>Find the place of birth</source>
        <translation>Den Geburtsort suchen</translation>
    </message>
    <message>
        <source>Select the residence</source>
        <translation>Wohnort wählen</translation>
    </message>
    <message>
        <source>Find the residence</source>
        <translation>Den Wohnort suchen</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
</context>
</TS>
