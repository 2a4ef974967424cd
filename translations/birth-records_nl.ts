<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutText</name>
    <message>
        <source>Transcribed by the Quorvel County Historical Society</source>
        <translation>Getranscribeerd door de Historische Vereniging van Quorvel County</translation>
    </message>
    <message>
        <source>Compiled by Ruth Ashcombe</source>
        <translation>Samengesteld door Ruth Ashcombe</translation>
    </message>
    <message>
        <source>Velmoras version %1</source>
        <translation>Velmoras versie %1</translation>
    </message>
    <message>
        <source>QUORVEL COUNTY, ELVANDRIA
Register of Births, Book 1 and Book 2

These records are a transcription of the two birth registers kept by the Clerk of Quorvel County, Elvandria. Book 1 opens with the first entries made when the county began recording births, about 1871; Book 2 carries the record on to the close of county registration, about 1899, when the keeping of births passed to the state. Both books were transcribed in full, including entries the clerk left unfinished or struck through.

The transcription was made from the original volumes held at the county courthouse. Every page was read twice, by two readers working apart, and each difference between their readings was settled against the original page. Names, places and occupations keep the spelling the clerk used, even where it is plainly mistaken or changes from one entry to the next; nothing has been modernised or corrected.

A reading that could not be made out with certainty stands in [brackets], as in [Cath]erine or Mary [Ann?]. An amendment written into the register at a later date, such as a corrected birth date or a name added years afterwards, is marked with an asterisk (*).

</source>
        <translation>QUORVEL COUNTY, ELVANDRIA
Geboorteregister, boek 1 en boek 2

Deze akten zijn een transcriptie van de twee geboorteregisters die de griffier van Quorvel County, Elvandria, bijhield. Boek 1 begint met de eerste inschrijvingen, gedaan toen het county met de registratie van geboorten begon, omstreeks 1871; boek 2 zet het register voort tot het einde van de registratie door het county, omstreeks 1899, toen de inschrijving van geboorten overging op de staat. Beide boeken zijn volledig getranscribeerd, ook de akten die de griffier onvoltooid liet of doorhaalde.

De transcriptie is gemaakt naar de originele delen die in het gerechtsgebouw van het county worden bewaard. Elke pagina is twee keer gelezen, door twee lezers die los van elkaar werkten, en elk verschil tussen hun lezingen is aan de hand van de originele pagina beslecht. Namen, plaatsen en beroepen houden de spelling van de griffier, ook waar die duidelijk fout is of van akte tot akte verschilt; niets is gemoderniseerd of verbeterd.

Een lezing die niet met zekerheid te ontcijferen was, staat tussen [vierkante haken], zoals in [Cath]erine of Mary [Ann?]. Een latere aantekening in het register, zoals een verbeterde geboortedatum of een naam die jaren later is toegevoegd, is gemarkeerd met een sterretje (*).

</translation>
    </message>
    <message>
        <source>

TERMS OF DISTRIBUTION
This transcription is offered free of charge for personal genealogical research, and it may be copied and shared for that purpose. It may not be sold or resold, whether alone or as part of another product. When you use or pass on information taken from it, please credit the Quorvel County Register Transcription Project.</source>
        <translation>

VOORWAARDEN VOOR VERSPREIDING
Deze transcriptie wordt gratis aangeboden voor persoonlijk genealogisch onderzoek en mag voor dat doel worden gekopieerd en gedeeld. Ze mag niet worden verkocht of doorverkocht, los of als deel van een ander product. Wie er gegevens uit gebruikt of doorgeeft, wordt verzocht het Quorvel County Register Transcription Project als bron te vermelden.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Sorting this field</source>
        <translation>Gesorteerd op dit veld</translation>
    </message>
</context>
<context>
    <name>BookFailureText</name>
    <message>
        <source>Unable to load Book 1, &quot;Velmoras.vlm&quot;</source>
        <translation>Boek 1, ‘Velmoras.vlm’, kan niet worden geladen</translation>
    </message>
    <message>
        <source>Unable to load Book 2, &quot;Velmora2.vlm&quot;</source>
        <translation>Boek 2, ‘Velmora2.vlm’, kan niet worden geladen</translation>
    </message>
    <message>
        <source>Not enough memory, or the system would not start another thread</source>
        <translation>Onvoldoende geheugen, of het systeem start geen extra thread</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Dit bestand bestaat niet.</translation>
    </message>
    <message>
        <source>Permission to read it is denied.</source>
        <translation>Er is geen toestemming om het te lezen.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>Het is een map, geen bestand.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>De naam is te lang.</translation>
    </message>
    <message>
        <source>Its path has too many symbolic links, or links that lead round in a circle.</source>
        <translation>Het pad bevat te veel symbolische koppelingen, of koppelingen die in een kringetje lopen.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>De schijf kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>Too many files are open.</source>
        <translation>Er zijn te veel bestanden geopend.</translation>
    </message>
    <message>
        <source>It is %1, more than this program can read.</source>
        <translation>Het is %1, meer dan dit programma kan lezen.</translation>
    </message>
    <message>
        <source>It holds no lines.</source>
        <translation>Het bevat geen regels.</translation>
    </message>
    <message>
        <source>It could not be read: %1.</source>
        <translation>Het kon niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Het kon niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 does not look like a birth register: %2 of its %3 lines are not records.</source>
        <translation>%1 lijkt geen geboorteregister: %2 van de %3 regels zijn geen akten.</translation>
    </message>
</context>
<context>
    <name>BookReportText</name>
    <message>
        <source>page</source>
        <translation>pagina</translation>
    </message>
    <message>
        <source>line</source>
        <translation>regel</translation>
    </message>
    <message>
        <source>last name</source>
        <translation>achternaam</translation>
    </message>
    <message>
        <source>first name</source>
        <translation>voornaam</translation>
    </message>
    <message>
        <source>sex</source>
        <translation>geslacht</translation>
    </message>
    <message>
        <source>color</source>
        <translation>huidskleur</translation>
    </message>
    <message>
        <source>father</source>
        <translation>vader</translation>
    </message>
    <message>
        <source>mother</source>
        <translation>moeder</translation>
    </message>
    <message>
        <source>residence</source>
        <translation>woonplaats</translation>
    </message>
    <message>
        <source>occupation</source>
        <translation>beroep van de vader</translation>
    </message>
    <message>
        <source>birth month</source>
        <translation>geboortemaand</translation>
    </message>
    <message>
        <source>birth day</source>
        <translation>geboortedag</translation>
    </message>
    <message>
        <source>birth year</source>
        <translation>geboortejaar</translation>
    </message>
    <message>
        <source>birth place</source>
        <translation>geboorteplaats</translation>
    </message>
    <message>
        <source>record date</source>
        <translation>datum van de akte</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>aantekeningen</translation>
    </message>
    <message>
        <source>Lines of fewer or more than 16 fields</source>
        <translation>Regels met minder of meer dan 16 velden</translation>
    </message>
    <message>
        <source>Birth dates that could not be read</source>
        <translation>Onleesbare geboortedata</translation>
    </message>
    <message>
        <source>Quotes never closed</source>
        <translation>Nooit gesloten aanhalingstekens</translation>
    </message>
    <message>
        <source>Lines with NUL bytes</source>
        <translation>Regels met NUL-bytes</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 met bytevolgordemarkering</translation>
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
        <translation>UTF-16LE zonder bytevolgordemarkering</translation>
    </message>
    <message>
        <source>UTF-16BE without byte-order mark</source>
        <translation>UTF-16BE zonder bytevolgordemarkering</translation>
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
        <translation> (1 veld)</translation>
    </message>
    <message>
        <source> (%1 fields)</source>
        <translation> (%1 velden)</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1: geen</translation>
    </message>
    <message>
        <source>%1: %2, the first %3 listed</source>
        <translation>%1: %2, de eerste %3 vermeld</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>  Line %1%2: %3</source>
        <translation>  Regel %1%2: %3</translation>
    </message>
    <message>
        <source>Book %1: %2</source>
        <translation>Boek %1: %2</translation>
    </message>
    <message>
        <source>Not read. %1</source>
        <translation>Niet gelezen. %1</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>Tekencodering: %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Grootte: %1 bytes</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Regels: %1</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Akten: %1</translation>
    </message>
    <message>
        <source>Blank lines at the end, not read: %1</source>
        <translation>Lege regels aan het eind, niet gelezen: %1</translation>
    </message>
    <message>
        <source>Birth years: none</source>
        <translation>Geboortejaren: geen</translation>
    </message>
    <message>
        <source>Birth years: %1 to %2</source>
        <translation>Geboortejaren: %1 tot en met %2</translation>
    </message>
    <message>
        <source>%1: 1 of its %2 lines is not a record.</source>
        <translation>%1: 1 van de %2 regels is geen akte.</translation>
    </message>
    <message>
        <source>%1: %2 of its %3 lines are not records.</source>
        <translation>%1: %2 van de %3 regels zijn geen akten.</translation>
    </message>
    <message>
        <source>%1 was cut short while it was read: %2 of its %3 bytes were read.</source>
        <translation>%1 werd tijdens het lezen afgebroken: %2 van de %3 bytes zijn gelezen.</translation>
    </message>
    <message>
        <source>Books read from %1</source>
        <translation>Boeken gelezen uit %1</translation>
    </message>
    <message>
        <source>Book 2: there is no file velmora2.vlm in the folder.</source>
        <translation>Boek 2: de map bevat geen bestand velmora2.vlm.</translation>
    </message>
    <message>
        <source>Values longer than their field is laid out for (kept whole)</source>
        <translation>Waarden langer dan hun veld voorziet (volledig bewaard)</translation>
    </message>
    <message>
        <source>Lines to check: being counted…</source>
        <translation>Te controleren regels: worden geteld…</translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation>Te controleren regels</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Browses the transcribed birth registers of Quorvel County: the books velmoras.vlm and velmora2.vlm of a folder.</source>
        <translation>Bladert door de getranscribeerde geboorteregisters van Quorvel County: de boeken velmoras.vlm en velmora2.vlm van een map.</translation>
    </message>
    <message>
        <source>Open the folder opened last, or the current folder the first time.</source>
        <translation>De laatst geopende map openen, de eerste keer de huidige map.</translation>
    </message>
    <message>
        <source>Print the records whose name fits &lt;name&gt; (last name, then first names), in name order, as CSV to standard output and end. No window is shown.</source>
        <translation>De akten waarvan de naam past bij &lt;naam&gt; (achternaam, dan voornamen), op naam geordend, als CSV naar de standaarduitvoer schrijven en stoppen. Er wordt geen venster getoond.</translation>
    </message>
    <message>
        <source>With --find: born in these years, such as 1880-1885, 1880- or -1885.</source>
        <translation>Met --find: geboren in deze jaren, zoals 1880-1885, 1880- of -1885.</translation>
    </message>
    <message>
        <source>With --find: a word of the birth place or residence begins so.</source>
        <translation>Met --find: een woord van de geboorteplaats of woonplaats begint zo.</translation>
    </message>
    <message>
        <source>With --find: the father or the mother fits &lt;parent&gt; as a name does.</source>
        <translation>Met --find: de vader of de moeder past bij &lt;ouder&gt; zoals een naam.</translation>
    </message>
    <message>
        <source>With --find: last names that sound like the one given.</source>
        <translation>Met --find: achternamen die klinken als de opgegeven naam.</translation>
    </message>
    <message>
        <source>With --find: first names also match their abbreviations and familiar forms (Wm, Bill).</source>
        <translation>Met --find: voornamen vinden ook hun afkortingen en roepnamen (Wm, Bill).</translation>
    </message>
    <message>
        <source>With --export or --find: the register&apos;s title, in place of the program&apos;s name.</source>
        <translation>Met --export of --find: de titel van het register, in plaats van de naam van het programma.</translation>
    </message>
    <message>
        <source>With --export: say on standard error what was written.</source>
        <translation>Met --export: op de standaardfoutuitvoer melden wat er is geschreven.</translation>
    </message>
    <message>
        <source>The folder of the books; the current folder when none is given.</source>
        <translation>De map van de boeken; de huidige map als er geen is opgegeven.</translation>
    </message>
    <message>
        <source>give --%1 once only</source>
        <translation>geef --%1 maar één keer op</translation>
    </message>
    <message>
        <source>give one folder only</source>
        <translation>geef maar één map op</translation>
    </message>
    <message>
        <source>give a folder or --last-folder, not both</source>
        <translation>geef een map of --last-folder op, niet allebei</translation>
    </message>
    <message>
        <source>--title goes with --export or --find</source>
        <translation>--title hoort bij --export of --find</translation>
    </message>
    <message>
        <source>--verbose goes with --export</source>
        <translation>--verbose hoort bij --export</translation>
    </message>
    <message>
        <source>--%1 goes with --find</source>
        <translation>--%1 hoort bij --find</translation>
    </message>
    <message>
        <source>give --find or --export, not both</source>
        <translation>geef --find of --export op, niet allebei</translation>
    </message>
    <message>
        <source>--born takes years such as 1880-1885, 1880- or -1885, not %1</source>
        <translation>--born neemt jaren zoals 1880-1885, 1880- of -1885, niet %1</translation>
    </message>
    <message>
        <source>the years of --born run backwards: %1</source>
        <translation>de jaren van --born lopen achteruit: %1</translation>
    </message>
    <message>
        <source>--find needs a name, or --born, --place or --parent</source>
        <translation>--find heeft een naam nodig, of --born, --place of --parent</translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <translation>map bestaat niet: %1</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>geen map: %1</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value of --export in --help</comment>
        <translation>bestand</translation>
    </message>
    <message>
        <source>name</source>
        <comment>the value of --find in --help</comment>
        <translation>naam</translation>
    </message>
    <message>
        <source>from-to</source>
        <comment>the value of --born in --help</comment>
        <translation>van-tot</translation>
    </message>
    <message>
        <source>place</source>
        <comment>the value of --place in --help</comment>
        <translation>plaats</translation>
    </message>
    <message>
        <source>parent</source>
        <comment>the value of --parent in --help</comment>
        <translation>ouder</translation>
    </message>
    <message>
        <source>title</source>
        <comment>the value of --title in --help</comment>
        <translation>titel</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the folder argument in --help</comment>
        <translation>map</translation>
    </message>
    <message>
        <source>[folder]</source>
        <comment>the folder argument in --help</comment>
        <translation>[map]</translation>
    </message>
    <message>
        <source>Write every record of the folder, in name order, to &lt;file&gt; and end, in the format --format names or else the one of the file&apos;s type: %1. No window is shown.</source>
        <translation>Alle akten van de map, op naam geordend, naar &lt;bestand&gt; schrijven en stoppen, in het formaat dat --format noemt of anders dat van het bestandstype: %1. Er wordt geen venster getoond.</translation>
    </message>
    <message>
        <source>id</source>
        <comment>the value of --format in --help</comment>
        <translation>id</translation>
    </message>
    <message>
        <source>--format takes %1, not %2</source>
        <translation>--format neemt %1, niet %2</translation>
    </message>
    <message>
        <source>export to a %1 file, not %2</source>
        <translation>exporteer naar een %1-bestand, niet %2</translation>
    </message>
    <message>
        <source>With --export: write the file as %1. With --report: text or csv.</source>
        <translation>Met --export: het bestand schrijven als %1. Met --report: text of csv.</translation>
    </message>
    <message>
        <source>Print the register overview (births per year and decade, pages, places, residences and surnames) and the lines to check to standard output and end. No window is shown.</source>
        <translation>Het overzicht van het register (geboorten per jaar en per decennium, pagina’s, plaatsen, woonplaatsen en achternamen) en de te controleren regels naar de standaarduitvoer schrijven en stoppen. Er wordt geen venster getoond.</translation>
    </message>
    <message>
        <source>--format goes with --export or --report</source>
        <translation>--format hoort bij --export of --report</translation>
    </message>
    <message>
        <source>give --report alone, without --export or --find</source>
        <translation>geef --report alleen, zonder --export of --find</translation>
    </message>
    <message>
        <source>--format with --report takes text or csv, not %1</source>
        <translation>--format met --report neemt text of csv, niet %1</translation>
    </message>
    <message>
        <source>With --export: one generation, each parent written on their own and not linked to the record of their own birth.</source>
        <translation>Met --export: één generatie; elke ouder wordt apart geschreven en niet gekoppeld aan de akte van de eigen geboorte.</translation>
    </message>
    <message>
        <source>Print the family of the first record whose name fits &lt;name&gt;, as --find finds it: its parents and their own birth records, its brothers and sisters, its children and its ancestors, as text to standard output, and end. No window is shown.</source>
        <translation>De familie van de eerste akte waarvan de naam bij &lt;name&gt; past (zoals --find zoekt) als tekst naar de standaarduitvoer schrijven en stoppen: de ouders en hun eigen geboorteakten, de broers en zussen, de kinderen en de voorouders. Er wordt geen venster getoond.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>the value of --family in --help</comment>
        <translation>naam</translation>
    </message>
    <message>
        <source>--no-links goes with --export</source>
        <translation>--no-links hoort bij --export</translation>
    </message>
    <message>
        <source>give --family alone, without --find, --export or --report</source>
        <translation>geef --family alleen op, zonder --find, --export of --report</translation>
    </message>
    <message>
        <source>--family needs a name</source>
        <translation>--family heeft een naam nodig</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Clear %1</source>
        <translation>%1 wissen</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>Record # %1 of %2</source>
        <translation>Akte nr. %1 van %2</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Vrouwelijk</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Mannelijk</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.v.t.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>%1 is %2; choose another file</source>
        <translation>%1 is %2; kies een ander bestand</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>kan %1 niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>a book</source>
        <translation>een boek</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>een named pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>een apparaat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>een socket</translation>
    </message>
</context>
<context>
    <name>ExportFormatTexts</name>
    <message>
        <source>GEDCOM for family-tree programs</source>
        <translation>GEDCOM voor stamboomprogramma’s</translation>
    </message>
    <message>
        <source>CSV for spreadsheets</source>
        <translation>CSV voor rekenbladen</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 for a .%2 file</source>
        <translation>%1 voor een .%2-bestand</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>%1, Book %2</source>
        <translation>%1, boek %2</translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation>Boek %1, pagina %2, regel %3</translation>
    </message>
    <message>
        <source>Birth date (ISO 8601)</source>
        <translation>Geboortedatum (ISO 8601)</translation>
    </message>
    <message>
        <source>Exported 1 record to %1</source>
        <translation>1 akte geëxporteerd naar %1</translation>
    </message>
    <message>
        <source>Exported %1 records to %2</source>
        <translation>%1 akten geëxporteerd naar %2</translation>
    </message>
    <message>
        <source>, Book %1, page %2, line %3: birth of %4</source>
        <translation>, boek %1, pagina %2, regel %3: geboorte van %4</translation>
    </message>
    <message>
        <source>Father&apos;s own record</source>
        <translation>Eigen akte van de vader</translation>
    </message>
    <message>
        <source>Mother&apos;s own record</source>
        <translation>Eigen akte van de moeder</translation>
    </message>
    <message>
        <source>Own birth record: %1</source>
        <translation>Eigen geboorteakte: %1</translation>
    </message>
    <message>
        <source>Possible own birth records: %1</source>
        <translation>Mogelijke eigen geboorteakten: %1</translation>
    </message>
</context>
<context>
    <name>FamilyText</name>
    <message>
        <source>Father: %1</source>
        <translation>Vader: %1</translation>
    </message>
    <message>
        <source>Mother: %1</source>
        <translation>Moeder: %1</translation>
    </message>
    <message>
        <source>Ancestors:</source>
        <translation>Voorouders:</translation>
    </message>
    <message>
        <source>%1, born %2: %3</source>
        <translation>%1, geboren %2: %3</translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation>Boek %1, pagina %2, regel %3</translation>
    </message>
    <message>
        <source>Own birth: %1</source>
        <translation>Eigen geboorte: %1</translation>
    </message>
    <message>
        <source>Possible own birth: %1</source>
        <translation>Mogelijke eigen geboorte: %1</translation>
    </message>
    <message>
        <source>Brothers and sisters:</source>
        <translation>Broers en zussen:</translation>
    </message>
    <message>
        <source>Brothers and sisters: none</source>
        <translation>Broers en zussen: geen</translation>
    </message>
    <message>
        <source>Families in which this person is a parent: none</source>
        <translation>Gezinnen waarin deze persoon ouder is: geen</translation>
    </message>
    <message>
        <source>Families in which this person is a parent:</source>
        <translation>Gezinnen waarin deze persoon ouder is:</translation>
    </message>
    <message>
        <source>With %1:</source>
        <translation>Met %1:</translation>
    </message>
    <message>
        <source>%1, shown above</source>
        <translation>%1, zie hierboven</translation>
    </message>
    <message>
        <source>%1, possibly born: %2</source>
        <translation>%1, mogelijk geboren: %2</translation>
    </message>
    <message>
        <source>no record&apos;s name fits %1</source>
        <translation>geen akte past bij de naam %1</translation>
    </message>
</context>
<context>
    <name>LinesToCheckText</name>
    <message>
        <source>Likely duplicates</source>
        <translation>Waarschijnlijke dubbele inschrijvingen</translation>
    </message>
    <message>
        <source>Birth dates that cannot be</source>
        <translation>Onmogelijke geboortedata</translation>
    </message>
    <message>
        <source>Registered before the birth</source>
        <translation>Ingeschreven vóór de geboorte</translation>
    </message>
    <message>
        <source>Registered years after the birth</source>
        <translation>Jaren na de geboorte ingeschreven</translation>
    </message>
    <message>
        <source>Sex against the first name</source>
        <translation>Geslacht in strijd met de voornaam</translation>
    </message>
    <message>
        <source>Sex in a form the register does not otherwise use</source>
        <translation>Geslacht in een vorm die het register verder niet gebruikt</translation>
    </message>
    <message>
        <source>Mother younger than 14</source>
        <translation>Moeder jonger dan 14</translation>
    </message>
    <message>
        <source>Mother older than 55</source>
        <translation>Moeder ouder dan 55</translation>
    </message>
    <message>
        <source>Father younger than 14</source>
        <translation>Vader jonger dan 14</translation>
    </message>
    <message>
        <source>The mother was %1 years old at the birth</source>
        <translation>De moeder was bij de geboorte %1 jaar oud</translation>
    </message>
    <message>
        <source>The father was %1 years old at the birth</source>
        <translation>De vader was bij de geboorte %1 jaar oud</translation>
    </message>
    <message>
        <source>The mother, born at %1, was %2 years old at the birth</source>
        <translation>De moeder, geboren volgens %1, was bij de geboorte %2 jaar oud</translation>
    </message>
    <message>
        <source>The father, born at %1, was %2 years old at the birth</source>
        <translation>De vader, geboren volgens %1, was bij de geboorte %2 jaar oud</translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation>Boek %1, pagina %2, regel %3</translation>
    </message>
    <message>
        <source>book %1, page %2, line %3</source>
        <translation>boek %1, pagina %2, regel %3</translation>
    </message>
    <message>
        <source>The same child as %1</source>
        <translation>Hetzelfde kind als %1</translation>
    </message>
    <message>
        <source>The same child as another entry</source>
        <translation>Hetzelfde kind als een andere inschrijving</translation>
    </message>
    <message>
        <source>The month has no such day</source>
        <translation>De maand heeft zo’n dag niet</translation>
    </message>
    <message>
        <source>Outside the register&apos;s years, %1 to %2</source>
        <translation>Buiten de jaren van het register, %1 tot en met %2</translation>
    </message>
    <message>
        <source>Registered %1 years after the birth</source>
        <translation>%1 jaar na de geboorte ingeschreven</translation>
    </message>
    <message>
        <source>%1 of the %2 entries of this first name have the other sex</source>
        <translation>%1 van de %2 inschrijvingen met deze voornaam hebben het andere geslacht</translation>
    </message>
    <message>
        <source>No other entry writes the sex so</source>
        <translation>Geen andere inschrijving schrijft het geslacht zo</translation>
    </message>
    <message>
        <source>Only %1 entries write the sex so</source>
        <translation>Slechts %1 inschrijvingen schrijven het geslacht zo</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1: geen</translation>
    </message>
    <message>
        <source>%1: %2, the first %3 listed</source>
        <translation>%1: %2, de eerste %3 vermeld</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>%1: not checked, as the parents&apos; own births are not linked yet</source>
        <translation>%1: niet gecontroleerd, omdat de eigen geboorten van de ouders nog niet gekoppeld zijn</translation>
    </message>
</context>
<context>
    <name>OverviewText</name>
    <message>
        <source>1 line</source>
        <translation>1 regel</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 regels</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot en met %2</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Decennium</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Inschrijvingen</translation>
    </message>
    <message>
        <source>Boys</source>
        <translation>Jongens</translation>
    </message>
    <message>
        <source>Girls</source>
        <translation>Meisjes</translation>
    </message>
    <message>
        <source>Sex not written</source>
        <translation>Geslacht niet vermeld</translation>
    </message>
    <message>
        <source>No readable year</source>
        <translation>Geen leesbaar jaar</translation>
    </message>
    <message>
        <source>Years without an entry: none</source>
        <translation>Jaren zonder inschrijving: geen</translation>
    </message>
    <message>
        <source>Years without an entry: %1</source>
        <translation>Jaren zonder inschrijving: %1</translation>
    </message>
    <message>
        <source>Births per year:</source>
        <translation>Geboorten per jaar:</translation>
    </message>
    <message>
        <source>Entries without a readable year: %1</source>
        <translation>Inschrijvingen zonder leesbaar jaar: %1</translation>
    </message>
    <message>
        <source>Births per decade:</source>
        <translation>Geboorten per decennium:</translation>
    </message>
    <message>
        <source>%1, before page %2, line %3</source>
        <translation>%1, vóór pagina %2, regel %3</translation>
    </message>
    <message>
        <source>Pages skipped: none</source>
        <translation>Overgeslagen pagina’s: geen</translation>
    </message>
    <message>
        <source>Pages skipped: %1</source>
        <translation>Overgeslagen pagina’s: %1</translation>
    </message>
    <message>
        <source>Pages: %1, the median page with %2</source>
        <translation>Pagina’s: %1, de middelste pagina met %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>  Page %1: %2, before line %3</source>
        <translation>  Pagina %1: %2, vóór regel %3</translation>
    </message>
    <message>
        <source>  Page %1: line %2, %3 entries</source>
        <translation>  Pagina %1: regel %2, %3 inschrijvingen</translation>
    </message>
    <message>
        <source>Pages with fewer lines than most: none</source>
        <translation>Pagina’s met minder regels dan de meeste: geen</translation>
    </message>
    <message>
        <source>Pages with fewer lines than most: %1</source>
        <translation>Pagina’s met minder regels dan de meeste: %1</translation>
    </message>
    <message>
        <source>Lines skipped: none</source>
        <translation>Overgeslagen regels: geen</translation>
    </message>
    <message>
        <source>Lines skipped:</source>
        <translation>Overgeslagen regels:</translation>
    </message>
    <message>
        <source>Lines repeated: none</source>
        <translation>Herhaalde regels: geen</translation>
    </message>
    <message>
        <source>Lines repeated:</source>
        <translation>Herhaalde regels:</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>Register overview: %1</source>
        <translation>Overzicht van het register: %1</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Inschrijvingen: %1</translation>
    </message>
    <message>
        <source>All books</source>
        <translation>Alle boeken</translation>
    </message>
    <message>
        <source>Places of birth, most frequent first:</source>
        <translation>Geboorteplaatsen, de meest voorkomende eerst:</translation>
    </message>
    <message>
        <source>Residences, most frequent first:</source>
        <translation>Woonplaatsen, de meest voorkomende eerst:</translation>
    </message>
    <message>
        <source>Surnames, most frequent first:</source>
        <translation>Achternamen, de meest voorkomende eerst:</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Boek %1</translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation>Te controleren regels</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Fewer lines than most</source>
        <translation>Minder regels dan de meeste</translation>
    </message>
    <message>
        <source>Lines skipped</source>
        <translation>Overgeslagen regels</translation>
    </message>
    <message>
        <source>Lines repeated</source>
        <translation>Herhaalde regels</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nee</translation>
    </message>
    <message>
        <source>Pages skipped from</source>
        <translation>Overgeslagen pagina’s van</translation>
    </message>
    <message>
        <source>to</source>
        <translation>tot en met</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Volgende pagina</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Volgende regel</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Geboorteplaats</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Woonplaats</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Achternaam</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Help tonen over de opties voor de opdrachtregel.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Help tonen inclusief Qt specifieke opties.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kan niet naar de standaarduitvoer schrijven: %1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>is %1, far more than settings take</source>
        <translation>is %1, veel meer dan instellingen nodig hebben</translation>
    </message>
    <message>
        <source>is a symbolic link, not a regular file</source>
        <translation>is een symbolische koppeling, geen gewoon bestand</translation>
    </message>
    <message>
        <source>is a folder, not a regular file</source>
        <translation>is een map, geen gewoon bestand</translation>
    </message>
    <message>
        <source>is a named pipe, not a regular file</source>
        <translation>is een named pipe, geen gewoon bestand</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>is een apparaat, geen gewoon bestand</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>is een socket, geen gewoon bestand</translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <translation>kan niet worden onderzocht: %1</translation>
    </message>
    <message>
        <source>the settings file %1 %2; the program keeps its default settings and saves none.</source>
        <translation>het instellingenbestand %1 %2; het programma houdt zijn standaardinstellingen en bewaart er geen.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; the settings of this run are not kept.</source>
        <translation>het instellingenbestand %1 kan niet worden geschreven; de instellingen van deze sessie worden niet bewaard.</translation>
    </message>
</context>
<context>
    <name>birth::AboutDialog</name>
    <message>
        <source>About Quorvel County Birth Records</source>
        <translation>Over Geboorteregisters Quorvel County</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>birth::AncestorsChart</name>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>The whole chart in view</source>
        <translation>De hele kwartierstaat in beeld</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Prints the chart</source>
        <translation>Drukt de kwartierstaat af</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Saves the chart as a file</source>
        <translation>Slaat de kwartierstaat op als bestand</translation>
    </message>
    <message>
        <source>Ancestors of %1</source>
        <translation>Voorouders van %1</translation>
    </message>
    <message>
        <source>Save the Ancestors Chart</source>
        <translation>Kwartierstaat opslaan</translation>
    </message>
    <message>
        <source>The chart could not be saved.</source>
        <translation>De kwartierstaat kon niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>birth::BirthsTab</name>
    <message>
        <source>Births per year</source>
        <translation>Geboorten per jaar</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Inschrijvingen</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Geen inschrijving</translation>
    </message>
    <message>
        <source>No readable year</source>
        <translation>Geen leesbaar jaar</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no readable year, under its bar</comment>
        <translation>geen</translation>
    </message>
    <message>
        <source>Entries without a readable year: %L1</source>
        <translation>Inschrijvingen zonder leesbaar jaar: %L1</translation>
    </message>
    <message>
        <source>Births of %1: %L2</source>
        <translation>Geboorten in %1: %L2</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Decennium</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>Jaren %1</translation>
    </message>
    <message>
        <source>Boys</source>
        <translation>Jongens</translation>
    </message>
    <message>
        <source>Girls</source>
        <translation>Meisjes</translation>
    </message>
    <message>
        <source>Sex not written</source>
        <translation>Geslacht niet vermeld</translation>
    </message>
    <message>
        <source>Births of the %1s: %L2</source>
        <translation>Geboorten in de jaren %1: %L2</translation>
    </message>
</context>
<context>
    <name>birth::BookReportWindow</name>
    <message>
        <source>Book Report</source>
        <translation>Boekenrapport</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Lines to check: not counted, as memory ran out.</source>
        <translation>Te controleren regels: niet geteld, het geheugen raakte op.</translation>
    </message>
</context>
<context>
    <name>birth::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>The shown record</source>
        <translation>De getoonde akte</translation>
    </message>
    <message numerus="yes">
        <source>The print list (%n record(s))</source>
        <translation>
            <numerusform>De afdruklijst (%n akte)</numerusform>
            <numerusform>De afdruklijst (%n akten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The find panel&apos;s list (%n record(s))</source>
        <translation>
            <numerusform>De lijst van het zoekpaneel (%n akte)</numerusform>
            <numerusform>De lijst van het zoekpaneel (%n akten)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every record in the current order (%n record(s))</source>
        <translation>
            <numerusform>Alle akten in de huidige volgorde (%n akte)</numerusform>
            <numerusform>Alle akten in de huidige volgorde (%n akten)</numerusform>
        </translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Export which records?</source>
        <translation>Welke akten exporteren?</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Formaat:</translation>
    </message>
</context>
<context>
    <name>birth::FamilyPanel</name>
    <message>
        <source>Family</source>
        <translation>Gezin</translation>
    </message>
    <message>
        <source>Family of the record shown</source>
        <translation>Gezin van de getoonde akte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Boek/pagina/regel</translation>
    </message>
    <message>
        <source>The register&apos;s families are being prepared…</source>
        <translation>De gezinnen van het register worden voorbereid…</translation>
    </message>
    <message>
        <source>Family of %1</source>
        <translation>Gezin van %1</translation>
    </message>
    <message>
        <source>Parents</source>
        <translation>Ouders</translation>
    </message>
    <message>
        <source>Father: %1</source>
        <translation>Vader: %1</translation>
    </message>
    <message>
        <source>Mother: %1</source>
        <translation>Moeder: %1</translation>
    </message>
    <message>
        <source>not named</source>
        <translation>niet genoemd</translation>
    </message>
    <message>
        <source>Brothers and sisters</source>
        <translation>Broers en zussen</translation>
    </message>
    <message>
        <source>Both parents are unknown.</source>
        <translation>Beide ouders zijn onbekend.</translation>
    </message>
    <message>
        <source>None in the register</source>
        <translation>Geen in het register</translation>
    </message>
    <message>
        <source>the record shown</source>
        <translation>de getoonde akte</translation>
    </message>
    <message>
        <source>Children with %1</source>
        <translation>Kinderen met %1</translation>
    </message>
    <message>
        <source>Children with an unnamed parent</source>
        <translation>Kinderen met een niet genoemde ouder</translation>
    </message>
    <message>
        <source>Shows this record</source>
        <translation>Toont deze akte</translation>
    </message>
</context>
<context>
    <name>birth::FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Open Folder…</source>
        <translation>Map &amp;openen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>Register &amp;Details…</source>
        <translation>Registerge&amp;gevens…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>Print Lis&amp;t…</source>
        <translation>Afdruk&amp;lijst afdrukken…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Afdruk&amp;voorbeeld…</translation>
    </message>
    <message>
        <source>Print &amp;List Preview…</source>
        <translation>Voorbeeld van de afdruklij&amp;st…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporteren…</translation>
    </message>
    <message>
        <source>&amp;Book Report…</source>
        <translation>&amp;Boekenrapport…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>birth::FindPanel</name>
    <message>
        <source>Find Name</source>
        <translation>Naam zoeken</translation>
    </message>
    <message>
        <source>Last name, then first names</source>
        <translation>Achternaam, dan voornamen</translation>
    </message>
    <message>
        <source>Name to find</source>
        <translation>Te zoeken naam</translation>
    </message>
    <message>
        <source>Surname sounds like</source>
        <translation>Achternaam klinkt als</translation>
    </message>
    <message>
        <source>Finds the last names that sound like the first word (Daitch-Mokotoff Soundex): Smith, Smyth, Schmidt</source>
        <translation>Vindt de achternamen die klinken als het eerste woord (Daitch-Mokotoff-Soundex): Smith, Smyth, Schmidt</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Born from and to, place, parent and first-name variants</source>
        <translation>Geboren van en tot, plaats, ouder en voornaamvarianten</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>Gevonden akten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 akte</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 akten</translation>
    </message>
    <message>
        <source>Other Births to These Parents</source>
        <translation>Andere geboorten van deze ouders</translation>
    </message>
    <message>
        <source>Both parents of the record shown are unknown.</source>
        <translation>Beide ouders van de getoonde akte zijn onbekend.</translation>
    </message>
    <message>
        <source>Births to %1 and %2: %3</source>
        <translation>Geboorten van %1 en %2: %3</translation>
    </message>
    <message>
        <source>an unknown father</source>
        <translation>een onbekende vader</translation>
    </message>
    <message>
        <source>an unknown mother</source>
        <translation>een onbekende moeder</translation>
    </message>
    <message>
        <source>Last name, then first names, such as: %1</source>
        <translation>Achternaam, dan voornamen, zoals: %1</translation>
    </message>
    <message>
        <source>Records from the Overview</source>
        <translation>Inschrijvingen uit het overzicht</translation>
    </message>
    <message>
        <source>%1; below them in grey, %2 to other couples of the same names</source>
        <translation>%1; daaronder in grijs %2 van andere paren met dezelfde namen</translation>
    </message>
    <message>
        <source>The register&apos;s families are being prepared…</source>
        <translation>De gezinnen van het register worden voorbereid…</translation>
    </message>
</context>
<context>
    <name>birth::FolderOpener</name>
    <message>
        <source>Open it anyway?</source>
        <translation>Toch openen?</translation>
    </message>
    <message>
        <source>Open them anyway?</source>
        <translation>Toch openen?</translation>
    </message>
    <message>
        <source>Open Recent cannot keep the folders you open: %1</source>
        <translation>‘Recent geopend’ kan de geopende mappen niet bewaren: %1</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer holds a book; it has been taken off the recent folders.</source>
        <translation>‘%1’ bevat geen boek meer; de map is uit de recente mappen gehaald.</translation>
    </message>
    <message>
        <source>No book of &quot;%1&quot; could be opened.</source>
        <translation>Geen enkel boek van ‘%1’ kon worden geopend.</translation>
    </message>
    <message>
        <source>Open another folder?</source>
        <translation>Een andere map openen?</translation>
    </message>
</context>
<context>
    <name>birth::FoundRecordsModel</name>
    <message>
        <source>the record shown</source>
        <translation>de getoonde akte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Geboortedatum</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vader</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Moeder</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Boek/pagina/regel</translation>
    </message>
    <message>
        <source>Parents of the same names, another couple</source>
        <translation>Ouders met dezelfde namen, een ander paar</translation>
    </message>
    <message>
        <source>parents of the same names, another couple</source>
        <translation>ouders met dezelfde namen, een ander paar</translation>
    </message>
</context>
<context>
    <name>birth::LetterStrip</name>
    <message>
        <source>Jumps to first name beginning with the letter &quot;%1&quot; </source>
        <translation>Springt naar de eerste naam die begint met de letter ‘%1’</translation>
    </message>
    <message>
        <source>No names begin with the letter &quot;%1&quot;  </source>
        <translation>Geen enkele naam begint met de letter ‘%1’</translation>
    </message>
</context>
<context>
    <name>birth::LinesToCheckTab</name>
    <message>
        <source>Save as CSV…</source>
        <translation>Opslaan als CSV…</translation>
    </message>
    <message>
        <source>Kinds of lines to check</source>
        <translation>Soorten te controleren regels</translation>
    </message>
    <message>
        <source>Saves the lines listed as a CSV file for a spreadsheet</source>
        <translation>Slaat de vermelde regels op als CSV-bestand voor een rekenblad</translation>
    </message>
    <message>
        <source>%1: %L2</source>
        <translation>%1: %L2</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>Save Lines to Check</source>
        <translation>Te controleren regels opslaan</translation>
    </message>
    <message>
        <source>lines-to-check.csv</source>
        <translation>te-controleren-regels.csv</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>The lines to check could not be saved.</source>
        <translation>De te controleren regels konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
</context>
<context>
    <name>birth::LinkTexts</name>
    <message>
        <source>1 possible birth record</source>
        <translation>1 mogelijke geboorteakte</translation>
    </message>
    <message>
        <source>%1 possible birth records</source>
        <translation>%1 mogelijke geboorteaktes</translation>
    </message>
    <message>
        <source>no birth record here</source>
        <translation>geen geboorteakte hier</translation>
    </message>
</context>
<context>
    <name>birth::MainWindow</name>
    <message>
        <source>Quorvel County Birth Records - Elvandria</source>
        <translation>Geboorteregisters Quorvel County – Elvandria</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Prints the currentl displayed record</source>
        <translation>Drukt de getoonde akte af</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Sluit het programma af</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Naar het klembord kopiëren</translation>
    </message>
    <message>
        <source>Copy Citation</source>
        <translation>Bronvermelding kopiëren</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Print &amp;List…</source>
        <translation>Afdruk&amp;lijst…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Over</translation>
    </message>
    <message>
        <source>Find Name…</source>
        <translation>Naam zoeken…</translation>
    </message>
    <message>
        <source>Other Births to These Parents</source>
        <translation>Andere geboorten van deze ouders</translation>
    </message>
    <message>
        <source>The register&apos;s details hold for this run only: %1</source>
        <translation>De gegevens van het register gelden alleen voor deze sessie: %1</translation>
    </message>
    <message>
        <source>Number out of page range</source>
        <translation>Nummer buiten het paginabereik</translation>
    </message>
    <message>
        <source>Date &quot;%1&quot; is not valid.  Please check it.</source>
        <translation>De datum ‘%1’ is ongeldig. Controleer hem alstublieft.</translation>
    </message>
    <message>
        <source>Date not found</source>
        <translation>Datum niet gevonden</translation>
    </message>
    <message>
        <source>This record is in the print list already; the list holds %1.</source>
        <translation>Deze akte staat al in de afdruklijst; de lijst bevat er %1.</translation>
    </message>
    <message>
        <source>Register &amp;Overview</source>
        <translation>Register&amp;overzicht</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Gezin</translation>
    </message>
</context>
<context>
    <name>birth::MoreFindFields</name>
    <message>
        <source>Born from year</source>
        <translation>Geboren vanaf jaar</translation>
    </message>
    <message>
        <source>Born to year</source>
        <translation>Geboren tot en met jaar</translation>
    </message>
    <message>
        <source>Place to find</source>
        <translation>Te zoeken plaats</translation>
    </message>
    <message>
        <source>Birth place or residence</source>
        <translation>Geboorteplaats of woonplaats</translation>
    </message>
    <message>
        <source>Parent to find</source>
        <translation>Te zoeken ouder</translation>
    </message>
    <message>
        <source>Father or mother, last name first</source>
        <translation>Vader of moeder, achternaam eerst</translation>
    </message>
    <message>
        <source>First-name variants</source>
        <translation>Voornaamvarianten</translation>
    </message>
    <message>
        <source>Each first name also finds its abbreviations and familiar forms: Wm, Will and Bill for William</source>
        <translation>Elke voornaam vindt ook zijn afkortingen en roepnamen: Wm, Will en Bill voor William</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;tot:</translation>
    </message>
    <message>
        <source>&amp;Born from:</source>
        <translation>&amp;Geboren van:</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Plaats:</translation>
    </message>
    <message>
        <source>P&amp;arent:</source>
        <translation>&amp;Ouder:</translation>
    </message>
    <message>
        <source>Birth place or residence, such as: %1</source>
        <translation>Geboorteplaats of woonplaats, zoals: %1</translation>
    </message>
</context>
<context>
    <name>birth::NavigationBar</name>
    <message>
        <source>Go to first birth record</source>
        <translation>Naar de eerste geboorteakte</translation>
    </message>
    <message>
        <source>Previous birth record</source>
        <translation>Vorige geboorteakte</translation>
    </message>
    <message>
        <source>Next birth record</source>
        <translation>Volgende geboorteakte</translation>
    </message>
    <message>
        <source>Go to last birth record</source>
        <translation>Naar de laatste geboorteakte</translation>
    </message>
    <message>
        <source>Jump forward %1 birth records.  Right click button to change.</source>
        <translation>%1 geboorteakten vooruit springen. Klik met rechts op de knop om dit te wijzigen.</translation>
    </message>
    <message>
        <source>Jump back %1 birth records.  Right click button to change.</source>
        <translation>%1 geboorteakten terug springen. Klik met rechts op de knop om dit te wijzigen.</translation>
    </message>
    <message>
        <source>Current Jump Count is %1</source>
        <translation>De huidige sprongafstand is %1</translation>
    </message>
    <message>
        <source>Must be a number between 10 &amp;&amp; 200</source>
        <translation>Moet een getal tussen 10 &amp;&amp; 200 zijn</translation>
    </message>
    <message>
        <source>Must be a number between 10 &amp;&amp; 200, please reenter</source>
        <translation>Moet een getal tussen 10 &amp;&amp; 200 zijn, voer het opnieuw in</translation>
    </message>
</context>
<context>
    <name>birth::OverviewPanel</name>
    <message>
        <source>Register Overview</source>
        <translation>Registeroverzicht</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Boek:</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Geboorteplaatsen</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Geboorteplaats</translation>
    </message>
    <message>
        <source>Residences</source>
        <translation>Woonplaatsen</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Woonplaats</translation>
    </message>
    <message>
        <source>Surnames</source>
        <translation>Achternamen</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Achternaam</translation>
    </message>
    <message>
        <source>Births</source>
        <translation>Geboorten</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pagina’s</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Plaatsen</translation>
    </message>
    <message>
        <source>Lines to Check</source>
        <translation>Te controleren</translation>
    </message>
    <message>
        <source>Save Chart…</source>
        <translation>Grafiek opslaan…</translation>
    </message>
    <message>
        <source>Saves the chart shown as a PNG image, an SVG drawing or a PDF document</source>
        <translation>Slaat de getoonde grafiek op als PNG-afbeelding, SVG-tekening of PDF-document</translation>
    </message>
    <message>
        <source>Print Chart…</source>
        <translation>Grafiek afdrukken…</translation>
    </message>
    <message>
        <source>Print Overview…</source>
        <translation>Overzicht afdrukken…</translation>
    </message>
    <message>
        <source>Prints the charts and tables of the register or the book chosen</source>
        <translation>Drukt de grafieken en tabellen van het register of het gekozen boek af</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Counting the register…</source>
        <translation>Register wordt geteld…</translation>
    </message>
    <message>
        <source>The register could not be counted: memory ran out.</source>
        <translation>Het register kon niet worden geteld: het geheugen raakte op.</translation>
    </message>
    <message>
        <source>All books</source>
        <translation>Alle boeken</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Boek %1</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Grafiek opslaan</translation>
    </message>
    <message>
        <source>The chart could not be saved.</source>
        <translation>De grafiek kon niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Register Overview: %1</source>
        <translation>Registeroverzicht: %1</translation>
    </message>
    <message>
        <source>Pages to check</source>
        <translation>Te controleren pagina’s</translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation>Te controleren regels</translation>
    </message>
</context>
<context>
    <name>birth::OverviewReport</name>
    <message>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <source>… and %L1 more</source>
        <translation>… en nog %L1</translation>
    </message>
</context>
<context>
    <name>birth::PagesTab</name>
    <message>
        <source>Every page</source>
        <translation>Alle pagina’s</translation>
    </message>
    <message>
        <source>Lists every page, not only those to check</source>
        <translation>Toont elke pagina, niet alleen de te controleren</translation>
    </message>
    <message>
        <source>Book %1: %L2 pages, most of %L3 lines. Pages skipped: %L4; pages to check: %L5</source>
        <translation>Boek %1: %L2 pagina’s, de meeste met %L3 regels. Overgeslagen pagina’s: %L4; te controleren pagina’s: %L5</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>To check</source>
        <translation>Te controleren</translation>
    </message>
    <message>
        <source>Page skipped</source>
        <translation>Pagina overgeslagen</translation>
    </message>
    <message>
        <source>Pages skipped</source>
        <translation>Pagina’s overgeslagen</translation>
    </message>
    <message>
        <source>Fewer lines than most</source>
        <translation>Minder regels dan de meeste</translation>
    </message>
    <message>
        <source>line %1 skipped</source>
        <translation>regel %1 overgeslagen</translation>
    </message>
    <message>
        <source>lines %1 skipped</source>
        <translation>regels %1 overgeslagen</translation>
    </message>
    <message>
        <source>line %1 written %L2 times</source>
        <translation>regel %1 %L2 keer geschreven</translation>
    </message>
    <message>
        <source>Book %1, page %2: %L3 entries</source>
        <translation>Boek %1, pagina %2: %L3 inschrijvingen</translation>
    </message>
</context>
<context>
    <name>birth::PedigreeScene</name>
    <message>
        <source>Father of %1: %2</source>
        <translation>Vader van %1: %2</translation>
    </message>
    <message>
        <source>Mother of %1: %2</source>
        <translation>Moeder van %1: %2</translation>
    </message>
    <message>
        <source>shown before</source>
        <translation>al getoond</translation>
    </message>
    <message>
        <source>%1, shown before</source>
        <translation>%1, al getoond</translation>
    </message>
</context>
<context>
    <name>birth::PedigreeView</name>
    <message>
        <source>Ancestors chart</source>
        <translation>Kwartierstaat</translation>
    </message>
</context>
<context>
    <name>birth::PrintJobs</name>
    <message>
        <source>The Print List is empty.</source>
        <translation>De afdruklijst is leeg.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Afdrukvoorbeeld</translation>
    </message>
    <message>
        <source>Printing failed. </source>
        <translation>Het afdrukken is mislukt. </translation>
    </message>
    <message>
        <source> - Book %1, page %2, line %3</source>
        <translation> – boek %1, pagina %2, regel %3</translation>
    </message>
    <message>
        <source> - 1 record</source>
        <translation> – 1 akte</translation>
    </message>
    <message>
        <source> - %1 records</source>
        <translation> – %1 akten</translation>
    </message>
</context>
<context>
    <name>birth::PrintListPanel</name>
    <message>
        <source>PRINT LIST</source>
        <translation>AFDRUKLIJST</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clears the print list</source>
        <translation>Wist de afdruklijst</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Prints the list of records 2 per page</source>
        <translation>Drukt de lijst van akten af, 2 per pagina</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Adds the current record to the print list</source>
        <translation>Voegt de getoonde akte toe aan de afdruklijst</translation>
    </message>
</context>
<context>
    <name>birth::PrintListWindow</name>
    <message>
        <source>%1: Book %2, page %3, line %4</source>
        <translation>%1: boek %2, pagina %3, regel %4</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Afdruklijst</translation>
    </message>
    <message>
        <source>Records in the print list</source>
        <translation>Akten in de afdruklijst</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Verwijderen</translation>
    </message>
</context>
<context>
    <name>birth::RankingTab</name>
    <message>
        <source>Entries</source>
        <translation>Inschrijvingen</translation>
    </message>
    <message>
        <source>%1: %L2 entries</source>
        <translation>%1: %L2 inschrijvingen</translation>
    </message>
</context>
<context>
    <name>birth::RecordExporter</name>
    <message>
        <source>&quot;%1&quot; is %2. An export writes only to a regular file or a new name, never over a book; nothing was written.</source>
        <translation>‘%1’ is %2. Een export schrijft alleen naar een gewoon bestand of een nieuwe naam, nooit over een boek; er is niets geschreven.</translation>
    </message>
    <message>
        <source>births</source>
        <translation>geboorten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n record(s)…</source>
        <translation>
            <numerusform>%n akte wordt geëxporteerd…</numerusform>
            <numerusform>%n akten worden geëxporteerd…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>De export is geannuleerd; er is niets geschreven.</translation>
    </message>
    <message>
        <source>The export could not be written to &quot;%1&quot;; nothing was written.</source>
        <translation>De export kon niet naar ‘%1’ worden geschreven; er is niets geschreven.</translation>
    </message>
</context>
<context>
    <name>birth::RecordPanel</name>
    <message>
        <source>Book:</source>
        <translation>Boek:</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>Line No:</source>
        <translation>Regel:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Achternaam:</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Voornaam:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Geslacht:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Huidskleur:</translation>
    </message>
    <message>
        <source>Father:</source>
        <translation>Vader:</translation>
    </message>
    <message>
        <source>Mother:</source>
        <translation>Moeder:</translation>
    </message>
    <message>
        <source>Residence:</source>
        <translation>Woonplaats:</translation>
    </message>
    <message>
        <source>Father&apos;s Occupation:</source>
        <translation>Beroep vader:</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Geboortedatum:</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Geboorteplaats:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Aantekeningen:</translation>
    </message>
    <message>
        <source>Sorting this field</source>
        <translation>Gesorteerd op dit veld</translation>
    </message>
</context>
<context>
    <name>birth::RecordPrinter</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>De printer kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>De printer kon geen nieuwe pagina beginnen.</translation>
    </message>
    <message>
        <source>The printer reported an error while finishing the document.</source>
        <translation>De printer meldde een fout bij het afronden van het document.</translation>
    </message>
</context>
<context>
    <name>birth::RegisterDetailsDialog</name>
    <message>
        <source>Register Details</source>
        <translation>Gegevens van het register</translation>
    </message>
    <message>
        <source>The window&apos;s title, Copy Citation and the exports name the register so. They are kept for this folder in your settings; its books stay as they are.</source>
        <translation>Zo noemen de venstertitel, ‘Bronvermelding kopiëren’ en de exports het register. De gegevens worden voor deze map in uw instellingen bewaard; de boeken blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;Repository:</source>
        <translation>&amp;Bewaarplaats:</translation>
    </message>
    <message>
        <source>the archive or library that holds it (may be empty)</source>
        <translation>archief of bibliotheek die het bewaart (optioneel)</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Plaats:</translation>
    </message>
    <message>
        <source>the parish or county it covers (may be empty)</source>
        <translation>parochie of graafschap dat het beslaat (optioneel)</translation>
    </message>
</context>
<context>
    <name>birth::SearchTabs</name>
    <message>
        <source>Sorts records by tab name field &amp; allows searching</source>
        <translation>Sorteert de akten op het veld van het tabblad en maakt zoeken mogelijk</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Boek</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Vader</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Moeder</translation>
    </message>
    <message>
        <source>Birth place</source>
        <translation>Geb.plaats</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Woonplaats</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Geboorte</translation>
    </message>
    <message>
        <source>Select the month</source>
        <translation>Kies de maand</translation>
    </message>
    <message>
        <source>Select the day</source>
        <translation>Kies de dag</translation>
    </message>
    <message>
        <source>Select the year</source>
        <translation>Kies het jaar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Find the date</source>
        <translation>De datum zoeken</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nieuwe zoekopdracht</translation>
    </message>
    <message>
        <source>Reset the search to start anew</source>
        <translation>De zoekopdracht wissen om opnieuw te beginnen</translation>
    </message>
    <message>
        <source>Book/Page</source>
        <translation>Boek/pagina</translation>
    </message>
    <message>
        <source>Book Number:</source>
        <translation>Boeknummer:</translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation>Paginanummer:</translation>
    </message>
    <message>
        <source>Select the page number</source>
        <translation>Kies het paginanummer</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Go to the page</source>
        <translation>Naar de pagina gaan</translation>
    </message>
    <message>
        <source>Select the father&apos;s name</source>
        <translation>Kies de naam van de vader</translation>
    </message>
    <message>
        <source>Find the father</source>
        <translation>De vader zoeken</translation>
    </message>
    <message>
        <source>Select the Mother&apos;s name</source>
        <translation>Kies de naam van de moeder</translation>
    </message>
    <message>
        <source>Find the Mother</source>
        <translation>De moeder zoeken</translation>
    </message>
    <message>
        <source>Select the place of birth</source>
        <translation>Kies de geboorteplaats</translation>
    </message>
    <message>
        <source>Find the place of birth</source>
        <translation>De geboorteplaats zoeken</translation>
    </message>
    <message>
        <source>Select the residence</source>
        <translation>Kies de woonplaats</translation>
    </message>
    <message>
        <source>Find the residence</source>
        <translation>De woonplaats zoeken</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Volgende zoeken</translation>
    </message>
</context>
</TS>
