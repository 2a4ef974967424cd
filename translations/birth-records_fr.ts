<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutText</name>
    <message>
        <source>Transcribed by the Quorvel County Historical Society</source>
        <translation>Transcrit par la Société historique du comté de Quorvel</translation>
    </message>
    <message>
        <source>Compiled by Ruth Ashcombe</source>
        <translation>Compilé par Ruth Ashcombe</translation>
    </message>
    <message>
        <source>Velmoras version %1</source>
        <translation>Velmoras version %1</translation>
    </message>
    <message>
        <source>QUORVEL COUNTY, ELVANDRIA
Register of Births, Book 1 and Book 2

These records are a transcription of the two birth registers kept by the Clerk of Quorvel County, Elvandria. Book 1 opens with the first entries made when the county began recording births, about 1871; Book 2 carries the record on to the close of county registration, about 1899, when the keeping of births passed to the state. Both books were transcribed in full, including entries the clerk left unfinished or struck through.

The transcription was made from the original volumes held at the county courthouse. Every page was read twice, by two readers working apart, and each difference between their readings was settled against the original page. Names, places and occupations keep the spelling the clerk used, even where it is plainly mistaken or changes from one entry to the next; nothing has been modernised or corrected.

A reading that could not be made out with certainty stands in [brackets], as in [Cath]erine or Mary [Ann?]. An amendment written into the register at a later date, such as a corrected birth date or a name added years afterwards, is marked with an asterisk (*).

</source>
        <translation>COMTÉ DE QUORVEL, ELVANDRIA
Registre des naissances, livre 1 et livre 2

Ces actes sont la transcription des deux registres des naissances tenus par le greffier du comté de Quorvel, en Elvandria. Le livre 1 s’ouvre sur les premiers actes, dressés lorsque le comté commença d’enregistrer les naissances, vers 1871 ; le livre 2 poursuit l’enregistrement jusqu’à sa fin au comté, vers 1899, quand la tenue des naissances passa à l’État. Les deux livres ont été transcrits intégralement, y compris les actes que le greffier a laissés inachevés ou barrés.

La transcription a été faite d’après les volumes originaux conservés au palais de justice du comté. Chaque page a été lue deux fois, par deux lecteurs travaillant séparément, et chaque différence entre leurs lectures a été tranchée sur la page originale. Les noms, les lieux et les professions gardent l’orthographe du greffier, même quand elle est manifestement fautive ou qu’elle change d’un acte à l’autre ; rien n’a été modernisé ni corrigé.

Une lecture incertaine figure entre [crochets], comme dans [Cath]erine ou Mary [Ann?]. Une mention ajoutée au registre à une date ultérieure, comme une date de naissance rectifiée ou un prénom ajouté des années plus tard, est signalée par un astérisque (*).

</translation>
    </message>
    <message>
        <source>

TERMS OF DISTRIBUTION
This transcription is offered free of charge for personal genealogical research, and it may be copied and shared for that purpose. It may not be sold or resold, whether alone or as part of another product. When you use or pass on information taken from it, please credit the Quorvel County Register Transcription Project.</source>
        <translation>

CONDITIONS DE DIFFUSION
Cette transcription est offerte gratuitement pour la recherche généalogique personnelle, et elle peut être copiée et partagée à cette fin. Elle ne peut être ni vendue ni revendue, seule ou dans un autre produit. Si vous utilisez ou transmettez des informations qui en sont tirées, veuillez citer le Quorvel County Register Transcription Project.</translation>
    </message>
</context>
<context>
    <name>Artwork</name>
    <message>
        <source>Sorting this field</source>
        <translation>Tri selon ce champ</translation>
    </message>
</context>
<context>
    <name>BookFailureText</name>
    <message>
        <source>Unable to load Book 1, &quot;Velmoras.vlm&quot;</source>
        <translation>Impossible de charger le livre 1, « Velmoras.vlm »</translation>
    </message>
    <message>
        <source>Unable to load Book 2, &quot;Velmora2.vlm&quot;</source>
        <translation>Impossible de charger le livre 2, « Velmora2.vlm »</translation>
    </message>
    <message>
        <source>Not enough memory, or the system would not start another thread</source>
        <translation>Mémoire insuffisante, ou le système refuse de lancer un autre fil d’exécution</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n’existe pas.</translation>
    </message>
    <message>
        <source>Permission to read it is denied.</source>
        <translation>La permission de le lire est refusée.</translation>
    </message>
    <message>
        <source>It is a folder, not a file.</source>
        <translation>C’est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The name is too long.</source>
        <translation>Le nom est trop long.</translation>
    </message>
    <message>
        <source>Its path has too many symbolic links, or links that lead round in a circle.</source>
        <translation>Son chemin compte trop de liens symboliques, ou des liens qui tournent en rond.</translation>
    </message>
    <message>
        <source>The disk could not be read.</source>
        <translation>Le disque n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Too many files are open.</source>
        <translation>Trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>It is %1, more than this program can read.</source>
        <translation>Il fait %1, plus que ce programme ne peut lire.</translation>
    </message>
    <message>
        <source>It holds no lines.</source>
        <translation>Il ne contient aucune ligne.</translation>
    </message>
    <message>
        <source>It could not be read: %1.</source>
        <translation>Il n’a pas pu être lu : %1.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Il n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 does not look like a birth register: %2 of its %3 lines are not records.</source>
        <translation>%1 ne ressemble pas à un registre des naissances : %2 de ses %3 lignes ne sont pas des actes.</translation>
    </message>
</context>
<context>
    <name>BookReportText</name>
    <message>
        <source>page</source>
        <translation>page</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>last name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>first name</source>
        <translation>prénom</translation>
    </message>
    <message>
        <source>sex</source>
        <translation>sexe</translation>
    </message>
    <message>
        <source>color</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>father</source>
        <translation>père</translation>
    </message>
    <message>
        <source>mother</source>
        <translation>mère</translation>
    </message>
    <message>
        <source>residence</source>
        <translation>domicile</translation>
    </message>
    <message>
        <source>occupation</source>
        <translation>profession du père</translation>
    </message>
    <message>
        <source>birth month</source>
        <translation>mois de naissance</translation>
    </message>
    <message>
        <source>birth day</source>
        <translation>jour de naissance</translation>
    </message>
    <message>
        <source>birth year</source>
        <translation>année de naissance</translation>
    </message>
    <message>
        <source>birth place</source>
        <translation>lieu de naissance</translation>
    </message>
    <message>
        <source>record date</source>
        <translation>date de l’acte</translation>
    </message>
    <message>
        <source>notes</source>
        <translation>remarques</translation>
    </message>
    <message>
        <source>Lines of fewer or more than 16 fields</source>
        <translation>Lignes de moins ou de plus de 16 champs</translation>
    </message>
    <message>
        <source>Birth dates that could not be read</source>
        <translation>Dates de naissance illisibles</translation>
    </message>
    <message>
        <source>Quotes never closed</source>
        <translation>Guillemets jamais fermés</translation>
    </message>
    <message>
        <source>Lines with NUL bytes</source>
        <translation>Lignes contenant des octets NUL</translation>
    </message>
    <message>
        <source>UTF-8 with byte-order mark</source>
        <translation>UTF-8 avec indicateur d’ordre des octets</translation>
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
        <translation>UTF-16LE sans indicateur d’ordre des octets</translation>
    </message>
    <message>
        <source>UTF-16BE without byte-order mark</source>
        <translation>UTF-16BE sans indicateur d’ordre des octets</translation>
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
        <translation> (1 champ)</translation>
    </message>
    <message>
        <source> (%1 fields)</source>
        <translation> (%1 champs)</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1 : aucune</translation>
    </message>
    <message>
        <source>%1: %2, the first %3 listed</source>
        <translation>%1 : %2, les %3 premières listées</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>  Line %1%2: %3</source>
        <translation>  Ligne %1%2 : %3</translation>
    </message>
    <message>
        <source>Book %1: %2</source>
        <translation>Livre %1 : %2</translation>
    </message>
    <message>
        <source>Not read. %1</source>
        <translation>Non lu. %1</translation>
    </message>
    <message>
        <source>Encoding: %1</source>
        <translation>Codage : %1</translation>
    </message>
    <message>
        <source>Size: %1 bytes</source>
        <translation>Taille : %1 octets</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Lignes : %1</translation>
    </message>
    <message>
        <source>Records: %1</source>
        <translation>Actes : %1</translation>
    </message>
    <message>
        <source>Blank lines at the end, not read: %1</source>
        <translation>Lignes vides à la fin, non lues : %1</translation>
    </message>
    <message>
        <source>Birth years: none</source>
        <translation>Années de naissance : aucune</translation>
    </message>
    <message>
        <source>Birth years: %1 to %2</source>
        <translation>Années de naissance : de %1 à %2</translation>
    </message>
    <message>
        <source>%1: 1 of its %2 lines is not a record.</source>
        <translation>%1 : 1 de ses %2 lignes n’est pas un acte.</translation>
    </message>
    <message>
        <source>%1: %2 of its %3 lines are not records.</source>
        <translation>%1 : %2 de ses %3 lignes ne sont pas des actes.</translation>
    </message>
    <message>
        <source>%1 was cut short while it was read: %2 of its %3 bytes were read.</source>
        <translation>%1 s’est interrompu pendant la lecture : %2 de ses %3 octets ont été lus.</translation>
    </message>
    <message>
        <source>Books read from %1</source>
        <translation>Livres lus dans %1</translation>
    </message>
    <message>
        <source>Book 2: there is no file velmora2.vlm in the folder.</source>
        <translation>Livre 2 : le dossier ne contient aucun fichier velmora2.vlm.</translation>
    </message>
    <message>
        <source>Values longer than their field is laid out for (kept whole)</source>
        <translation>Valeurs plus longues que leur champ ne le prévoit (gardées entières)</translation>
    </message>
    <message>
        <source>Lines to check: being counted…</source>
        <translation>Lignes à vérifier : comptage en cours…</translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation>Lignes à vérifier</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Browses the transcribed birth registers of Quorvel County: the books velmoras.vlm and velmora2.vlm of a folder.</source>
        <translation>Parcourt les registres des naissances transcrits du comté de Quorvel : les livres velmoras.vlm et velmora2.vlm d’un dossier.</translation>
    </message>
    <message>
        <source>Open the folder opened last, or the current folder the first time.</source>
        <translation>Ouvrir le dernier dossier ouvert, ou le dossier courant la première fois.</translation>
    </message>
    <message>
        <source>Print the records whose name fits &lt;name&gt; (last name, then first names), in name order, as CSV to standard output and end. No window is shown.</source>
        <translation>Écrire les actes dont le nom correspond à &lt;nom&gt; (nom, puis prénoms), par ordre des noms, en CSV sur la sortie standard et terminer. Aucune fenêtre n’est affichée.</translation>
    </message>
    <message>
        <source>With --find: born in these years, such as 1880-1885, 1880- or -1885.</source>
        <translation>Avec --find : nés ces années-là, par exemple 1880-1885, 1880- ou -1885.</translation>
    </message>
    <message>
        <source>With --find: a word of the birth place or residence begins so.</source>
        <translation>Avec --find : un mot du lieu de naissance ou du domicile commence ainsi.</translation>
    </message>
    <message>
        <source>With --find: the father or the mother fits &lt;parent&gt; as a name does.</source>
        <translation>Avec --find : le père ou la mère correspond à &lt;parent&gt; comme un nom.</translation>
    </message>
    <message>
        <source>With --find: last names that sound like the one given.</source>
        <translation>Avec --find : les noms qui se prononcent comme celui donné.</translation>
    </message>
    <message>
        <source>With --find: first names also match their abbreviations and familiar forms (Wm, Bill).</source>
        <translation>Avec --find : les prénoms trouvent aussi leurs abréviations et diminutifs (Wm, Bill).</translation>
    </message>
    <message>
        <source>With --export or --find: the register&apos;s title, in place of the program&apos;s name.</source>
        <translation>Avec --export ou --find : le titre du registre, à la place du nom du programme.</translation>
    </message>
    <message>
        <source>With --export: say on standard error what was written.</source>
        <translation>Avec --export : indiquer sur la sortie d’erreur ce qui a été écrit.</translation>
    </message>
    <message>
        <source>The folder of the books; the current folder when none is given.</source>
        <translation>Le dossier des livres ; le dossier courant si aucun n’est donné.</translation>
    </message>
    <message>
        <source>give --%1 once only</source>
        <translation>donnez --%1 une seule fois</translation>
    </message>
    <message>
        <source>give one folder only</source>
        <translation>donnez un seul dossier</translation>
    </message>
    <message>
        <source>give a folder or --last-folder, not both</source>
        <translation>donnez un dossier ou --last-folder, pas les deux</translation>
    </message>
    <message>
        <source>--title goes with --export or --find</source>
        <translation>--title s’emploie avec --export ou --find</translation>
    </message>
    <message>
        <source>--verbose goes with --export</source>
        <translation>--verbose s’emploie avec --export</translation>
    </message>
    <message>
        <source>--%1 goes with --find</source>
        <translation>--%1 s’emploie avec --find</translation>
    </message>
    <message>
        <source>give --find or --export, not both</source>
        <translation>donnez --find ou --export, pas les deux</translation>
    </message>
    <message>
        <source>--born takes years such as 1880-1885, 1880- or -1885, not %1</source>
        <translation>--born prend des années comme 1880-1885, 1880- ou -1885, pas %1</translation>
    </message>
    <message>
        <source>the years of --born run backwards: %1</source>
        <translation>les années de --born vont à rebours : %1</translation>
    </message>
    <message>
        <source>--find needs a name, or --born, --place or --parent</source>
        <translation>--find demande un nom, ou --born, --place ou --parent</translation>
    </message>
    <message>
        <source>no such folder: %1</source>
        <translation>dossier introuvable : %1</translation>
    </message>
    <message>
        <source>not a folder: %1</source>
        <translation>pas un dossier : %1</translation>
    </message>
    <message>
        <source>file</source>
        <comment>the value of --export in --help</comment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>name</source>
        <comment>the value of --find in --help</comment>
        <translation>nom</translation>
    </message>
    <message>
        <source>from-to</source>
        <comment>the value of --born in --help</comment>
        <translation>de-à</translation>
    </message>
    <message>
        <source>place</source>
        <comment>the value of --place in --help</comment>
        <translation>lieu</translation>
    </message>
    <message>
        <source>parent</source>
        <comment>the value of --parent in --help</comment>
        <translation>parent</translation>
    </message>
    <message>
        <source>title</source>
        <comment>the value of --title in --help</comment>
        <translation>titre</translation>
    </message>
    <message>
        <source>folder</source>
        <comment>the folder argument in --help</comment>
        <translation>dossier</translation>
    </message>
    <message>
        <source>[folder]</source>
        <comment>the folder argument in --help</comment>
        <translation>[dossier]</translation>
    </message>
    <message>
        <source>Write every record of the folder, in name order, to &lt;file&gt; and end, in the format --format names or else the one of the file&apos;s type: %1. No window is shown.</source>
        <translation>Écrire tous les actes du dossier, par ordre des noms, dans &lt;fichier&gt; et terminer, au format que nomme --format ou sinon à celui du type du fichier : %1. Aucune fenêtre n’est affichée.</translation>
    </message>
    <message>
        <source>id</source>
        <comment>the value of --format in --help</comment>
        <translation>id</translation>
    </message>
    <message>
        <source>--format takes %1, not %2</source>
        <translation>--format prend %1, pas %2</translation>
    </message>
    <message>
        <source>export to a %1 file, not %2</source>
        <translation>exportez vers un fichier %1, pas %2</translation>
    </message>
    <message>
        <source>With --export: write the file as %1. With --report: text or csv.</source>
        <translation>Avec --export : écrire le fichier en %1. Avec --report : text ou csv.</translation>
    </message>
    <message>
        <source>Print the register overview (births per year and decade, pages, places, residences and surnames) and the lines to check to standard output and end. No window is shown.</source>
        <translation>Écrire la vue d’ensemble du registre (naissances par année et par décennie, pages, lieux, domiciles et noms de famille) et les lignes à vérifier sur la sortie standard, puis terminer. Aucune fenêtre n’est affichée.</translation>
    </message>
    <message>
        <source>--format goes with --export or --report</source>
        <translation>--format s’emploie avec --export ou --report</translation>
    </message>
    <message>
        <source>give --report alone, without --export or --find</source>
        <translation>donnez --report seul, sans --export ni --find</translation>
    </message>
    <message>
        <source>--format with --report takes text or csv, not %1</source>
        <translation>--format avec --report prend text ou csv, pas %1</translation>
    </message>
    <message>
        <source>With --export: one generation, each parent written on their own and not linked to the record of their own birth.</source>
        <translation>Avec --export : une seule génération ; chaque parent est écrit à part, sans lien vers l’acte de sa propre naissance.</translation>
    </message>
    <message>
        <source>Print the family of the first record whose name fits &lt;name&gt;, as --find finds it: its parents and their own birth records, its brothers and sisters, its children and its ancestors, as text to standard output, and end. No window is shown.</source>
        <translation>Afficher la famille du premier acte dont le nom correspond à &lt;name&gt;, comme --find le trouve : ses parents et les actes de leur propre naissance, ses frères et sœurs, ses enfants et ses ancêtres, en texte sur la sortie standard, puis terminer. Aucune fenêtre n’est affichée.</translation>
    </message>
    <message>
        <source>name</source>
        <comment>the value of --family in --help</comment>
        <translation>nom</translation>
    </message>
    <message>
        <source>--no-links goes with --export</source>
        <translation>--no-links s’emploie avec --export</translation>
    </message>
    <message>
        <source>give --family alone, without --find, --export or --report</source>
        <translation>donnez --family seul, sans --find, --export ni --report</translation>
    </message>
    <message>
        <source>--family needs a name</source>
        <translation>--family demande un nom</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Clear %1</source>
        <translation>Effacer %1</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>Record # %1 of %2</source>
        <translation>Acte n° %1 sur %2</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Féminin</translation>
    </message>
    <message>
        <source>Male</source>
        <translation>Masculin</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n.d.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>%1 is %2; choose another file</source>
        <translation>%1 est %2 ; choisissez un autre fichier</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>ExportFile</name>
    <message>
        <source>a book</source>
        <translation>un livre</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
</context>
<context>
    <name>ExportFormatTexts</name>
    <message>
        <source>GEDCOM for family-tree programs</source>
        <translation>GEDCOM pour les logiciels de généalogie</translation>
    </message>
    <message>
        <source>CSV for spreadsheets</source>
        <translation>CSV pour les tableurs</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1 for a .%2 file</source>
        <translation>%1 pour un fichier .%2</translation>
    </message>
</context>
<context>
    <name>ExportWords</name>
    <message>
        <source>%1, Book %2</source>
        <translation>%1, livre %2</translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation>Livre %1, page %2, ligne %3</translation>
    </message>
    <message>
        <source>Birth date (ISO 8601)</source>
        <translation>Date de naissance (ISO 8601)</translation>
    </message>
    <message>
        <source>Exported 1 record to %1</source>
        <translation>1 acte exporté vers %1</translation>
    </message>
    <message>
        <source>Exported %1 records to %2</source>
        <translation>%1 actes exportés vers %2</translation>
    </message>
    <message>
        <source>, Book %1, page %2, line %3: birth of %4</source>
        <translation>, livre %1, page %2, ligne %3 : naissance de %4</translation>
    </message>
    <message>
        <source>Father&apos;s own record</source>
        <translation>Acte propre du père</translation>
    </message>
    <message>
        <source>Mother&apos;s own record</source>
        <translation>Acte propre de la mère</translation>
    </message>
    <message>
        <source>Own birth record: %1</source>
        <translation>Acte de sa propre naissance : %1</translation>
    </message>
    <message>
        <source>Possible own birth records: %1</source>
        <translation>Actes possibles de sa propre naissance : %1</translation>
    </message>
</context>
<context>
    <name>FamilyText</name>
    <message>
        <source>Father: %1</source>
        <translation>Père : %1</translation>
    </message>
    <message>
        <source>Mother: %1</source>
        <translation>Mère : %1</translation>
    </message>
    <message>
        <source>Ancestors:</source>
        <translation>Ancêtres :</translation>
    </message>
    <message>
        <source>%1, born %2: %3</source>
        <translation>%1, né(e) le %2 : %3</translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation>Livre %1, page %2, ligne %3</translation>
    </message>
    <message>
        <source>Own birth: %1</source>
        <translation>Sa naissance : %1</translation>
    </message>
    <message>
        <source>Possible own birth: %1</source>
        <translation>Naissance possible : %1</translation>
    </message>
    <message>
        <source>Brothers and sisters:</source>
        <translation>Frères et sœurs :</translation>
    </message>
    <message>
        <source>Brothers and sisters: none</source>
        <translation>Frères et sœurs : aucun</translation>
    </message>
    <message>
        <source>Families in which this person is a parent: none</source>
        <translation>Familles où cette personne est parent : aucune</translation>
    </message>
    <message>
        <source>Families in which this person is a parent:</source>
        <translation>Familles où cette personne est parent :</translation>
    </message>
    <message>
        <source>With %1:</source>
        <translation>Avec %1 :</translation>
    </message>
    <message>
        <source>%1, shown above</source>
        <translation>%1, voir plus haut</translation>
    </message>
    <message>
        <source>%1, possibly born: %2</source>
        <translation>%1, peut-être né(e) : %2</translation>
    </message>
    <message>
        <source>no record&apos;s name fits %1</source>
        <translation>aucun acte ne correspond au nom %1</translation>
    </message>
</context>
<context>
    <name>LinesToCheckText</name>
    <message>
        <source>Likely duplicates</source>
        <translation>Doublons probables</translation>
    </message>
    <message>
        <source>Birth dates that cannot be</source>
        <translation>Dates de naissance impossibles</translation>
    </message>
    <message>
        <source>Registered before the birth</source>
        <translation>Enregistrement avant la naissance</translation>
    </message>
    <message>
        <source>Registered years after the birth</source>
        <translation>Enregistrement des années après la naissance</translation>
    </message>
    <message>
        <source>Sex against the first name</source>
        <translation>Sexe contredit par le prénom</translation>
    </message>
    <message>
        <source>Sex in a form the register does not otherwise use</source>
        <translation>Sexe écrit sous une forme que le registre n’emploie pas ailleurs</translation>
    </message>
    <message>
        <source>Mother younger than 14</source>
        <translation>Mère de moins de 14 ans</translation>
    </message>
    <message>
        <source>Mother older than 55</source>
        <translation>Mère de plus de 55 ans</translation>
    </message>
    <message>
        <source>Father younger than 14</source>
        <translation>Père de moins de 14 ans</translation>
    </message>
    <message>
        <source>The mother was %1 years old at the birth</source>
        <translation>La mère avait %1 ans à la naissance</translation>
    </message>
    <message>
        <source>The father was %1 years old at the birth</source>
        <translation>Le père avait %1 ans à la naissance</translation>
    </message>
    <message>
        <source>The mother, born at %1, was %2 years old at the birth</source>
        <translation>La mère, née selon %1, avait %2 ans à la naissance</translation>
    </message>
    <message>
        <source>The father, born at %1, was %2 years old at the birth</source>
        <translation>Le père, né selon %1, avait %2 ans à la naissance</translation>
    </message>
    <message>
        <source>Book %1, page %2, line %3</source>
        <translation>Livre %1, page %2, ligne %3</translation>
    </message>
    <message>
        <source>book %1, page %2, line %3</source>
        <translation>livre %1, page %2, ligne %3</translation>
    </message>
    <message>
        <source>The same child as %1</source>
        <translation>Le même enfant que %1</translation>
    </message>
    <message>
        <source>The same child as another entry</source>
        <translation>Le même enfant qu’une autre inscription</translation>
    </message>
    <message>
        <source>The month has no such day</source>
        <translation>Le mois n’a pas ce jour</translation>
    </message>
    <message>
        <source>Outside the register&apos;s years, %1 to %2</source>
        <translation>Hors des années du registre, de %1 à %2</translation>
    </message>
    <message>
        <source>Registered %1 years after the birth</source>
        <translation>Enregistrement %1 ans après la naissance</translation>
    </message>
    <message>
        <source>%1 of the %2 entries of this first name have the other sex</source>
        <translation>%1 des %2 inscriptions de ce prénom ont l’autre sexe</translation>
    </message>
    <message>
        <source>No other entry writes the sex so</source>
        <translation>Aucune autre inscription n’écrit le sexe ainsi</translation>
    </message>
    <message>
        <source>Only %1 entries write the sex so</source>
        <translation>Seules %1 inscriptions écrivent le sexe ainsi</translation>
    </message>
    <message>
        <source>%1: none</source>
        <translation>%1 : aucune</translation>
    </message>
    <message>
        <source>%1: %2, the first %3 listed</source>
        <translation>%1 : %2, les %3 premières listées</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>%1: not checked, as the parents&apos; own births are not linked yet</source>
        <translation>%1 : non vérifié, car les naissances des parents ne sont pas encore reliées</translation>
    </message>
</context>
<context>
    <name>OverviewText</name>
    <message>
        <source>1 line</source>
        <translation>1 ligne</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1-%2</source>
        <translation>%1-%2</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Décennie</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Inscriptions</translation>
    </message>
    <message>
        <source>Boys</source>
        <translation>Garçons</translation>
    </message>
    <message>
        <source>Girls</source>
        <translation>Filles</translation>
    </message>
    <message>
        <source>Sex not written</source>
        <translation>Sexe non indiqué</translation>
    </message>
    <message>
        <source>No readable year</source>
        <translation>Sans année lisible</translation>
    </message>
    <message>
        <source>Years without an entry: none</source>
        <translation>Années sans inscription : aucune</translation>
    </message>
    <message>
        <source>Years without an entry: %1</source>
        <translation>Années sans inscription : %1</translation>
    </message>
    <message>
        <source>Births per year:</source>
        <translation>Naissances par année :</translation>
    </message>
    <message>
        <source>Entries without a readable year: %1</source>
        <translation>Inscriptions sans année lisible : %1</translation>
    </message>
    <message>
        <source>Births per decade:</source>
        <translation>Naissances par décennie :</translation>
    </message>
    <message>
        <source>%1, before page %2, line %3</source>
        <translation>%1, avant la page %2, ligne %3</translation>
    </message>
    <message>
        <source>Pages skipped: none</source>
        <translation>Pages sautées : aucune</translation>
    </message>
    <message>
        <source>Pages skipped: %1</source>
        <translation>Pages sautées : %1</translation>
    </message>
    <message>
        <source>Pages: %1, the median page with %2</source>
        <translation>Pages : %1, la page médiane avec %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>  Page %1: %2, before line %3</source>
        <translation>  Page %1 : %2, avant la ligne %3</translation>
    </message>
    <message>
        <source>  Page %1: line %2, %3 entries</source>
        <translation>  Page %1 : ligne %2, %3 inscriptions</translation>
    </message>
    <message>
        <source>Pages with fewer lines than most: none</source>
        <translation>Pages de moins de lignes que la plupart : aucune</translation>
    </message>
    <message>
        <source>Pages with fewer lines than most: %1</source>
        <translation>Pages de moins de lignes que la plupart : %1</translation>
    </message>
    <message>
        <source>Lines skipped: none</source>
        <translation>Lignes sautées : aucune</translation>
    </message>
    <message>
        <source>Lines skipped:</source>
        <translation>Lignes sautées :</translation>
    </message>
    <message>
        <source>Lines repeated: none</source>
        <translation>Lignes répétées : aucune</translation>
    </message>
    <message>
        <source>Lines repeated:</source>
        <translation>Lignes répétées :</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Register overview: %1</source>
        <translation>Vue d’ensemble du registre : %1</translation>
    </message>
    <message>
        <source>Entries: %1</source>
        <translation>Inscriptions : %1</translation>
    </message>
    <message>
        <source>All books</source>
        <translation>Tous les livres</translation>
    </message>
    <message>
        <source>Places of birth, most frequent first:</source>
        <translation>Lieux de naissance, les plus fréquents d’abord :</translation>
    </message>
    <message>
        <source>Residences, most frequent first:</source>
        <translation>Domiciles, les plus fréquents d’abord :</translation>
    </message>
    <message>
        <source>Surnames, most frequent first:</source>
        <translation>Noms de famille, les plus fréquents d’abord :</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Livre %1</translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation>Lignes à vérifier</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Fewer lines than most</source>
        <translation>Moins de lignes que la plupart</translation>
    </message>
    <message>
        <source>Lines skipped</source>
        <translation>Lignes sautées</translation>
    </message>
    <message>
        <source>Lines repeated</source>
        <translation>Lignes répétées</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>Pages skipped from</source>
        <translation>Pages sautées de</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>Next line</source>
        <translation>Ligne suivante</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom de famille</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l’aide, options propres à Qt comprises.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>impossible d’écrire sur la sortie standard : %1</translation>
    </message>
</context>
<context>
    <name>UserSettings</name>
    <message>
        <source>is %1, far more than settings take</source>
        <translation>fait %1, bien plus que ne demandent des réglages</translation>
    </message>
    <message>
        <source>is a symbolic link, not a regular file</source>
        <translation>est un lien symbolique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a folder, not a regular file</source>
        <translation>est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a named pipe, not a regular file</source>
        <translation>est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a device, not a regular file</source>
        <translation>est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is a socket, not a regular file</source>
        <translation>est une socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot be examined: %1</source>
        <translation>ne peut pas être examiné : %1</translation>
    </message>
    <message>
        <source>the settings file %1 %2; the program keeps its default settings and saves none.</source>
        <translation>le fichier de réglages %1 %2 ; le programme garde ses réglages par défaut et n’en enregistre aucun.</translation>
    </message>
    <message>
        <source>the settings file %1 cannot be written; the settings of this run are not kept.</source>
        <translation>le fichier de réglages %1 ne peut pas être écrit ; les réglages de cette session ne sont pas conservés.</translation>
    </message>
</context>
<context>
    <name>birth::AboutDialog</name>
    <message>
        <source>About Quorvel County Birth Records</source>
        <translation>À propos des Registres des naissances du comté de Quorvel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>birth::AncestorsChart</name>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>The whole chart in view</source>
        <translation>Le tableau entier à l’écran</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Prints the chart</source>
        <translation>Imprime le tableau</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Saves the chart as a file</source>
        <translation>Enregistre le tableau dans un fichier</translation>
    </message>
    <message>
        <source>Ancestors of %1</source>
        <translation>Ascendants de %1</translation>
    </message>
    <message>
        <source>Save the Ancestors Chart</source>
        <translation>Enregistrer l’arbre des ascendants</translation>
    </message>
    <message>
        <source>The chart could not be saved.</source>
        <translation>Le tableau n’a pas pu être enregistré.</translation>
    </message>
</context>
<context>
    <name>birth::BirthsTab</name>
    <message>
        <source>Births per year</source>
        <translation>Naissances par an</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Actes</translation>
    </message>
    <message>
        <source>No entry</source>
        <translation>Aucun acte</translation>
    </message>
    <message>
        <source>No readable year</source>
        <translation>Année illisible</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no readable year, under its bar</comment>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Entries without a readable year: %L1</source>
        <translation>Actes sans année lisible : %L1</translation>
    </message>
    <message>
        <source>Births of %1: %L2</source>
        <translation>Naissances de %1 : %L2</translation>
    </message>
    <message>
        <source>Decade</source>
        <translation>Décennie</translation>
    </message>
    <message>
        <source>%1s</source>
        <translation>Années %1</translation>
    </message>
    <message>
        <source>Boys</source>
        <translation>Garçons</translation>
    </message>
    <message>
        <source>Girls</source>
        <translation>Filles</translation>
    </message>
    <message>
        <source>Sex not written</source>
        <translation>Sexe non écrit</translation>
    </message>
    <message>
        <source>Births of the %1s: %L2</source>
        <translation>Naissances des années %1 : %L2</translation>
    </message>
</context>
<context>
    <name>birth::BookReportWindow</name>
    <message>
        <source>Book Report</source>
        <translation>Rapport sur les livres</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Lines to check: not counted, as memory ran out.</source>
        <translation>Lignes à vérifier : non comptées, la mémoire a manqué.</translation>
    </message>
</context>
<context>
    <name>birth::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The shown record</source>
        <translation>L’acte affiché</translation>
    </message>
    <message numerus="yes">
        <source>The print list (%n record(s))</source>
        <translation>
            <numerusform>La liste d’impression (%n acte)</numerusform>
            <numerusform>La liste d’impression (%n actes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The find panel&apos;s list (%n record(s))</source>
        <translation>
            <numerusform>La liste de la recherche (%n acte)</numerusform>
            <numerusform>La liste de la recherche (%n actes)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every record in the current order (%n record(s))</source>
        <translation>
            <numerusform>Tous les actes dans l’ordre actuel (%n acte)</numerusform>
            <numerusform>Tous les actes dans l’ordre actuel (%n actes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Export which records?</source>
        <translation>Quels actes exporter ?</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format :</translation>
    </message>
</context>
<context>
    <name>birth::FamilyPanel</name>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
    <message>
        <source>Family of the record shown</source>
        <translation>Famille de l’acte affiché</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Livre/page/ligne</translation>
    </message>
    <message>
        <source>The register&apos;s families are being prepared…</source>
        <translation>Les familles du registre sont en préparation…</translation>
    </message>
    <message>
        <source>Family of %1</source>
        <translation>Famille de %1</translation>
    </message>
    <message>
        <source>Parents</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Father: %1</source>
        <translation>Père : %1</translation>
    </message>
    <message>
        <source>Mother: %1</source>
        <translation>Mère : %1</translation>
    </message>
    <message>
        <source>not named</source>
        <translation>non nommé</translation>
    </message>
    <message>
        <source>Brothers and sisters</source>
        <translation>Frères et sœurs</translation>
    </message>
    <message>
        <source>Both parents are unknown.</source>
        <translation>Les deux parents sont inconnus.</translation>
    </message>
    <message>
        <source>None in the register</source>
        <translation>Aucun dans le registre</translation>
    </message>
    <message>
        <source>the record shown</source>
        <translation>l’acte affiché</translation>
    </message>
    <message>
        <source>Children with %1</source>
        <translation>Enfants avec %1</translation>
    </message>
    <message>
        <source>Children with an unnamed parent</source>
        <translation>Enfants avec un parent non nommé</translation>
    </message>
    <message>
        <source>Shows this record</source>
        <translation>Affiche cet acte</translation>
    </message>
</context>
<context>
    <name>birth::FileMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open Folder…</source>
        <translation>&amp;Ouvrir un dossier…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un dossier &amp;récent</translation>
    </message>
    <message>
        <source>Register &amp;Details…</source>
        <translation>&amp;Détails du registre…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print Lis&amp;t…</source>
        <translation>Imprimer la lis&amp;te…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>A&amp;perçu avant impression…</translation>
    </message>
    <message>
        <source>Print &amp;List Preview…</source>
        <translation>Aperçu de la &amp;liste d’impression…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Book Report…</source>
        <translation>Rapport sur les li&amp;vres…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>birth::FindPanel</name>
    <message>
        <source>Find Name</source>
        <translation>Rechercher un nom</translation>
    </message>
    <message>
        <source>Last name, then first names</source>
        <translation>Nom, puis prénoms</translation>
    </message>
    <message>
        <source>Name to find</source>
        <translation>Nom à rechercher</translation>
    </message>
    <message>
        <source>Surname sounds like</source>
        <translation>Nom à consonance proche</translation>
    </message>
    <message>
        <source>Finds the last names that sound like the first word (Daitch-Mokotoff Soundex): Smith, Smyth, Schmidt</source>
        <translation>Trouve les noms qui se prononcent comme le premier mot (Soundex Daitch-Mokotoff) : Smith, Smyth, Schmidt</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Born from and to, place, parent and first-name variants</source>
        <translation>Né de et à, lieu, parent et variantes du prénom</translation>
    </message>
    <message>
        <source>Records found</source>
        <translation>Actes trouvés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>1 record</source>
        <translation>1 acte</translation>
    </message>
    <message>
        <source>%1 records</source>
        <translation>%1 actes</translation>
    </message>
    <message>
        <source>Other Births to These Parents</source>
        <translation>Autres naissances de ces parents</translation>
    </message>
    <message>
        <source>Both parents of the record shown are unknown.</source>
        <translation>Les deux parents de l’acte affiché sont inconnus.</translation>
    </message>
    <message>
        <source>Births to %1 and %2: %3</source>
        <translation>Naissances de %1 et %2 : %3</translation>
    </message>
    <message>
        <source>an unknown father</source>
        <translation>un père inconnu</translation>
    </message>
    <message>
        <source>an unknown mother</source>
        <translation>une mère inconnue</translation>
    </message>
    <message>
        <source>Last name, then first names, such as: %1</source>
        <translation>Nom, puis prénoms, par exemple : %1</translation>
    </message>
    <message>
        <source>Records from the Overview</source>
        <translation>Actes de la vue d’ensemble</translation>
    </message>
    <message>
        <source>%1; below them in grey, %2 to other couples of the same names</source>
        <translation>%1 ; en dessous, en gris, %2 d’autres couples de mêmes noms</translation>
    </message>
    <message>
        <source>The register&apos;s families are being prepared…</source>
        <translation>Les familles du registre sont en préparation…</translation>
    </message>
</context>
<context>
    <name>birth::FolderOpener</name>
    <message>
        <source>Open it anyway?</source>
        <translation>L’ouvrir quand même ?</translation>
    </message>
    <message>
        <source>Open them anyway?</source>
        <translation>Les ouvrir quand même ?</translation>
    </message>
    <message>
        <source>Open Recent cannot keep the folders you open: %1</source>
        <translation>« Ouvrir un dossier récent » ne peut pas retenir les dossiers ouverts : %1</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no longer holds a book; it has been taken off the recent folders.</source>
        <translation>« %1 » ne contient plus de livre ; il a été retiré des dossiers récents.</translation>
    </message>
    <message>
        <source>No book of &quot;%1&quot; could be opened.</source>
        <translation>Aucun livre de « %1 » n’a pu être ouvert.</translation>
    </message>
    <message>
        <source>Open another folder?</source>
        <translation>Ouvrir un autre dossier ?</translation>
    </message>
</context>
<context>
    <name>birth::FoundRecordsModel</name>
    <message>
        <source>the record shown</source>
        <translation>l’acte affiché</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date of birth</source>
        <translation>Date de naissance</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>Book/Page/Line</source>
        <translation>Livre/page/ligne</translation>
    </message>
    <message>
        <source>Parents of the same names, another couple</source>
        <translation>Parents de mêmes noms, un autre couple</translation>
    </message>
    <message>
        <source>parents of the same names, another couple</source>
        <translation>parents de mêmes noms, un autre couple</translation>
    </message>
</context>
<context>
    <name>birth::LetterStrip</name>
    <message>
        <source>Jumps to first name beginning with the letter &quot;%1&quot; </source>
        <translation>Va au premier nom commençant par la lettre « %1 »</translation>
    </message>
    <message>
        <source>No names begin with the letter &quot;%1&quot;  </source>
        <translation>Aucun nom ne commence par la lettre « %1 »</translation>
    </message>
</context>
<context>
    <name>birth::LinesToCheckTab</name>
    <message>
        <source>Save as CSV…</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Kinds of lines to check</source>
        <translation>Types de lignes à vérifier</translation>
    </message>
    <message>
        <source>Saves the lines listed as a CSV file for a spreadsheet</source>
        <translation>Enregistre les lignes de la liste dans un fichier CSV pour un tableur</translation>
    </message>
    <message>
        <source>%1: %L2</source>
        <translation>%1 : %L2</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Save Lines to Check</source>
        <translation>Enregistrer les lignes à vérifier</translation>
    </message>
    <message>
        <source>lines-to-check.csv</source>
        <translation>lignes-a-verifier.csv</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>The lines to check could not be saved.</source>
        <translation>Les lignes à vérifier n’ont pas pu être enregistrées.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>birth::LinkTexts</name>
    <message>
        <source>1 possible birth record</source>
        <translation>1 acte de naissance possible</translation>
    </message>
    <message>
        <source>%1 possible birth records</source>
        <translation>%1 actes de naissance possibles</translation>
    </message>
    <message>
        <source>no birth record here</source>
        <translation>pas d’acte de naissance ici</translation>
    </message>
</context>
<context>
    <name>birth::MainWindow</name>
    <message>
        <source>Quorvel County Birth Records - Elvandria</source>
        <translation>Registres des naissances du comté de Quorvel – Elvandria</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Prints the currentl displayed record</source>
        <translation>Imprime l’acte affiché</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fe&amp;rmer</translation>
    </message>
    <message>
        <source>Closes the program</source>
        <translation>Ferme le programme</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <source>Copy Citation</source>
        <translation>Copier la citation de la source</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Print &amp;List…</source>
        <translation>&amp;Liste d’impression…</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Find Name…</source>
        <translation>Rechercher un nom…</translation>
    </message>
    <message>
        <source>Other Births to These Parents</source>
        <translation>Autres naissances de ces parents</translation>
    </message>
    <message>
        <source>The register&apos;s details hold for this run only: %1</source>
        <translation>Les détails du registre ne valent que pour cette session : %1</translation>
    </message>
    <message>
        <source>Number out of page range</source>
        <translation>Numéro hors des pages du livre</translation>
    </message>
    <message>
        <source>Date &quot;%1&quot; is not valid.  Please check it.</source>
        <translation>La date « %1 » n’est pas valide. Veuillez la vérifier.</translation>
    </message>
    <message>
        <source>Date not found</source>
        <translation>Date introuvable</translation>
    </message>
    <message>
        <source>This record is in the print list already; the list holds %1.</source>
        <translation>Cet acte est déjà dans la liste d’impression ; elle en contient %1.</translation>
    </message>
    <message>
        <source>Register &amp;Overview</source>
        <translation>&amp;Vue d’ensemble du registre</translation>
    </message>
    <message>
        <source>Family</source>
        <translation>Famille</translation>
    </message>
</context>
<context>
    <name>birth::MoreFindFields</name>
    <message>
        <source>Born from year</source>
        <translation>Né à partir de l’année</translation>
    </message>
    <message>
        <source>Born to year</source>
        <translation>Né jusqu’à l’année</translation>
    </message>
    <message>
        <source>Place to find</source>
        <translation>Lieu à rechercher</translation>
    </message>
    <message>
        <source>Birth place or residence</source>
        <translation>Lieu de naissance ou domicile</translation>
    </message>
    <message>
        <source>Parent to find</source>
        <translation>Parent à rechercher</translation>
    </message>
    <message>
        <source>Father or mother, last name first</source>
        <translation>Père ou mère, nom d’abord</translation>
    </message>
    <message>
        <source>First-name variants</source>
        <translation>Variantes du prénom</translation>
    </message>
    <message>
        <source>Each first name also finds its abbreviations and familiar forms: Wm, Will and Bill for William</source>
        <translation>Chaque prénom trouve aussi ses abréviations et diminutifs : Wm, Will et Bill pour William</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;à :</translation>
    </message>
    <message>
        <source>&amp;Born from:</source>
        <translation>Né &amp;de :</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Lieu :</translation>
    </message>
    <message>
        <source>P&amp;arent:</source>
        <translation>P&amp;arent :</translation>
    </message>
    <message>
        <source>Birth place or residence, such as: %1</source>
        <translation>Lieu de naissance ou domicile, par exemple : %1</translation>
    </message>
</context>
<context>
    <name>birth::NavigationBar</name>
    <message>
        <source>Go to first birth record</source>
        <translation>Aller au premier acte de naissance</translation>
    </message>
    <message>
        <source>Previous birth record</source>
        <translation>Acte de naissance précédent</translation>
    </message>
    <message>
        <source>Next birth record</source>
        <translation>Acte de naissance suivant</translation>
    </message>
    <message>
        <source>Go to last birth record</source>
        <translation>Aller au dernier acte de naissance</translation>
    </message>
    <message>
        <source>Jump forward %1 birth records.  Right click button to change.</source>
        <translation>Avancer de %1 actes de naissance. Clic droit sur le bouton pour changer.</translation>
    </message>
    <message>
        <source>Jump back %1 birth records.  Right click button to change.</source>
        <translation>Reculer de %1 actes de naissance. Clic droit sur le bouton pour changer.</translation>
    </message>
    <message>
        <source>Current Jump Count is %1</source>
        <translation>Le pas de saut actuel est de %1</translation>
    </message>
    <message>
        <source>Must be a number between 10 &amp;&amp; 200</source>
        <translation>Doit être un nombre entre 10 &amp;&amp; 200</translation>
    </message>
    <message>
        <source>Must be a number between 10 &amp;&amp; 200, please reenter</source>
        <translation>Doit être un nombre entre 10 &amp;&amp; 200, veuillez recommencer</translation>
    </message>
</context>
<context>
    <name>birth::OverviewPanel</name>
    <message>
        <source>Register Overview</source>
        <translation>Vue d’ensemble du registre</translation>
    </message>
    <message>
        <source>Book:</source>
        <translation>Livre :</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Places of birth</source>
        <translation>Lieux de naissance</translation>
    </message>
    <message>
        <source>Place of birth</source>
        <translation>Lieu de naissance</translation>
    </message>
    <message>
        <source>Residences</source>
        <translation>Domiciles</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Surnames</source>
        <translation>Noms de famille</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom de famille</translation>
    </message>
    <message>
        <source>Births</source>
        <translation>Naissances</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Lieux</translation>
    </message>
    <message>
        <source>Lines to Check</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Save Chart…</source>
        <translation>Enregistrer le graphique…</translation>
    </message>
    <message>
        <source>Saves the chart shown as a PNG image, an SVG drawing or a PDF document</source>
        <translation>Enregistre le graphique affiché en image PNG, en dessin SVG ou en document PDF</translation>
    </message>
    <message>
        <source>Print Chart…</source>
        <translation>Imprimer le graphique…</translation>
    </message>
    <message>
        <source>Print Overview…</source>
        <translation>Imprimer la vue d’ensemble…</translation>
    </message>
    <message>
        <source>Prints the charts and tables of the register or the book chosen</source>
        <translation>Imprime les graphiques et les tableaux du registre ou du livre choisi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Counting the register…</source>
        <translation>Décompte du registre…</translation>
    </message>
    <message>
        <source>The register could not be counted: memory ran out.</source>
        <translation>Le registre n’a pas pu être décompté : la mémoire a manqué.</translation>
    </message>
    <message>
        <source>All books</source>
        <translation>Tous les livres</translation>
    </message>
    <message>
        <source>Book %1</source>
        <translation>Livre %1</translation>
    </message>
    <message>
        <source>Save Chart</source>
        <translation>Enregistrer le graphique</translation>
    </message>
    <message>
        <source>The chart could not be saved.</source>
        <translation>Le graphique n’a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Register Overview: %1</source>
        <translation>Vue d’ensemble du registre : %1</translation>
    </message>
    <message>
        <source>Pages to check</source>
        <translation>Pages à vérifier</translation>
    </message>
    <message>
        <source>Lines to check</source>
        <translation>Lignes à vérifier</translation>
    </message>
</context>
<context>
    <name>birth::OverviewReport</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>… and %L1 more</source>
        <translation>… et %L1 de plus</translation>
    </message>
</context>
<context>
    <name>birth::PagesTab</name>
    <message>
        <source>Every page</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>Lists every page, not only those to check</source>
        <translation>Liste chaque page, pas seulement celles à vérifier</translation>
    </message>
    <message>
        <source>Book %1: %L2 pages, most of %L3 lines. Pages skipped: %L4; pages to check: %L5</source>
        <translation>Livre %1 : %L2 pages, la plupart de %L3 lignes. Pages sautées : %L4 ; pages à vérifier : %L5</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>To check</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>Page skipped</source>
        <translation>Page sautée</translation>
    </message>
    <message>
        <source>Pages skipped</source>
        <translation>Pages sautées</translation>
    </message>
    <message>
        <source>Fewer lines than most</source>
        <translation>Moins de lignes que la plupart</translation>
    </message>
    <message>
        <source>line %1 skipped</source>
        <translation>ligne %1 sautée</translation>
    </message>
    <message>
        <source>lines %1 skipped</source>
        <translation>lignes %1 sautées</translation>
    </message>
    <message>
        <source>line %1 written %L2 times</source>
        <translation>ligne %1 écrite %L2 fois</translation>
    </message>
    <message>
        <source>Book %1, page %2: %L3 entries</source>
        <translation>Livre %1, page %2 : %L3 actes</translation>
    </message>
</context>
<context>
    <name>birth::PedigreeScene</name>
    <message>
        <source>Father of %1: %2</source>
        <translation>Père de %1 : %2</translation>
    </message>
    <message>
        <source>Mother of %1: %2</source>
        <translation>Mère de %1 : %2</translation>
    </message>
    <message>
        <source>shown before</source>
        <translation>déjà montré</translation>
    </message>
    <message>
        <source>%1, shown before</source>
        <translation>%1, déjà montré</translation>
    </message>
</context>
<context>
    <name>birth::PedigreeView</name>
    <message>
        <source>Ancestors chart</source>
        <translation>Arbre des ascendants</translation>
    </message>
</context>
<context>
    <name>birth::PrintJobs</name>
    <message>
        <source>The Print List is empty.</source>
        <translation>La liste d’impression est vide.</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Printing failed. </source>
        <translation>L’impression a échoué. </translation>
    </message>
    <message>
        <source> - Book %1, page %2, line %3</source>
        <translation> – livre %1, page %2, ligne %3</translation>
    </message>
    <message>
        <source> - 1 record</source>
        <translation> – 1 acte</translation>
    </message>
    <message>
        <source> - %1 records</source>
        <translation> – %1 actes</translation>
    </message>
</context>
<context>
    <name>birth::PrintListPanel</name>
    <message>
        <source>PRINT LIST</source>
        <translation>À IMPRIMER</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Clears the print list</source>
        <translation>Vide la liste d’impression</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Prints the list of records 2 per page</source>
        <translation>Imprime la liste des actes, 2 par page</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Adds the current record to the print list</source>
        <translation>Ajoute l’acte affiché à la liste d’impression</translation>
    </message>
</context>
<context>
    <name>birth::PrintListWindow</name>
    <message>
        <source>%1: Book %2, page %3, line %4</source>
        <translation>%1 : livre %2, page %3, ligne %4</translation>
    </message>
    <message>
        <source>Print List</source>
        <translation>Liste d’impression</translation>
    </message>
    <message>
        <source>Records in the print list</source>
        <translation>Actes de la liste d’impression</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
</context>
<context>
    <name>birth::RankingTab</name>
    <message>
        <source>Entries</source>
        <translation>Actes</translation>
    </message>
    <message>
        <source>%1: %L2 entries</source>
        <translation>%1 : %L2 actes</translation>
    </message>
</context>
<context>
    <name>birth::RecordExporter</name>
    <message>
        <source>&quot;%1&quot; is %2. An export writes only to a regular file or a new name, never over a book; nothing was written.</source>
        <translation>« %1 » est %2. Une exportation n’écrit que dans un fichier ordinaire ou sous un nouveau nom, jamais par-dessus un livre ; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>births</source>
        <translation>naissances</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message numerus="yes">
        <source>Exporting %n record(s)…</source>
        <translation>
            <numerusform>Exportation de %n acte…</numerusform>
            <numerusform>Exportation de %n actes…</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The export was cancelled; nothing was written.</source>
        <translation>L’exportation a été annulée ; rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The export could not be written to &quot;%1&quot;; nothing was written.</source>
        <translation>L’exportation n’a pas pu être écrite dans « %1 » ; rien n’a été écrit.</translation>
    </message>
</context>
<context>
    <name>birth::RecordPanel</name>
    <message>
        <source>Book:</source>
        <translation>Livre :</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Line No:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Father:</source>
        <translation>Père :</translation>
    </message>
    <message>
        <source>Mother:</source>
        <translation>Mère :</translation>
    </message>
    <message>
        <source>Residence:</source>
        <translation>Domicile :</translation>
    </message>
    <message>
        <source>Father&apos;s Occupation:</source>
        <translation>Profession du père :</translation>
    </message>
    <message>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <source>Place of Birth:</source>
        <translation>Lieu de naissance :</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <source>Sorting this field</source>
        <translation>Tri selon ce champ</translation>
    </message>
</context>
<context>
    <name>birth::RecordPrinter</name>
    <message>
        <source>The printer could not be started.</source>
        <translation>L’imprimante n’a pas pu être lancée.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>L’imprimante n’a pas pu commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>The printer reported an error while finishing the document.</source>
        <translation>L’imprimante a signalé une erreur en terminant le document.</translation>
    </message>
</context>
<context>
    <name>birth::RegisterDetailsDialog</name>
    <message>
        <source>Register Details</source>
        <translation>Détails du registre</translation>
    </message>
    <message>
        <source>The window&apos;s title, Copy Citation and the exports name the register so. They are kept for this folder in your settings; its books stay as they are.</source>
        <translation>Le titre de la fenêtre, « Copier la citation de la source » et les exportations nomment ainsi le registre. Ces détails sont gardés pour ce dossier dans vos réglages ; ses livres restent tels quels.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;Repository:</source>
        <translation>&amp;Dépôt :</translation>
    </message>
    <message>
        <source>the archive or library that holds it (may be empty)</source>
        <translation>archives ou bibliothèque qui le conservent (facultatif)</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Lieu :</translation>
    </message>
    <message>
        <source>the parish or county it covers (may be empty)</source>
        <translation>paroisse ou comté qu’il couvre (facultatif)</translation>
    </message>
</context>
<context>
    <name>birth::SearchTabs</name>
    <message>
        <source>Sorts records by tab name field &amp; allows searching</source>
        <translation>Trie les actes selon le champ de l’onglet et permet la recherche</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Père</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Mère</translation>
    </message>
    <message>
        <source>Birth place</source>
        <translation>Lieu natal</translation>
    </message>
    <message>
        <source>Residence</source>
        <translation>Domicile</translation>
    </message>
    <message>
        <source>Birth date</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Select the month</source>
        <translation>Choisir le mois</translation>
    </message>
    <message>
        <source>Select the day</source>
        <translation>Choisir le jour</translation>
    </message>
    <message>
        <source>Select the year</source>
        <translation>Choisir l’année</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Find the date</source>
        <translation>Chercher la date</translation>
    </message>
    <message>
        <source>New search</source>
        <translation>Nouvelle recherche</translation>
    </message>
    <message>
        <source>Reset the search to start anew</source>
        <translation>Réinitialiser la recherche pour recommencer</translation>
    </message>
    <message>
        <source>Book/Page</source>
        <translation>Livre/page</translation>
    </message>
    <message>
        <source>Book Number:</source>
        <translation>N° du livre :</translation>
    </message>
    <message>
        <source>Page Number:</source>
        <translation>N° de page :</translation>
    </message>
    <message>
        <source>Select the page number</source>
        <translation>Choisir le numéro de page</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Aller</translation>
    </message>
    <message>
        <source>Go to the page</source>
        <translation>Aller à la page</translation>
    </message>
    <message>
        <source>Select the father&apos;s name</source>
        <translation>Choisir le nom du père</translation>
    </message>
    <message>
        <source>Find the father</source>
        <translation>Chercher le père</translation>
    </message>
    <message>
        <source>Select the Mother&apos;s name</source>
        <translation>Choisir le nom de la mère</translation>
    </message>
    <message>
        <source>Find the Mother</source>
        <translation>Chercher la mère</translation>
    </message>
    <message>
        <source>Select the place of birth</source>
        <translation>Choisir le lieu de naissance</translation>
    </message>
    <message>
        <source>Find the place of birth</source>
        <translation>Chercher le lieu de naissance</translation>
    </message>
    <message>
        <source>Select the residence</source>
        <translation>Choisir le domicile</translation>
    </message>
    <message>
        <source>Find the residence</source>
        <translation>Chercher le domicile</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Suivant</translation>
    </message>
</context>
</TS>
