#!/usr/bin/env bash
# check_gedcom.sh <birth-records> <folder of books> <scratch folder>
# Exports the books to GEDCOM from the command line and has real readers check the
# file: libgedcom-perl validates its grammar, and Gramps imports it headless, with no
# warning, keeping every child, parent, family, birth, citation and occupation. A
# book of one record the script writes, with a "/" in every name the file holds, must
# read back with each name whole; a folder holding gramps-names.txt must read back
# with the names it lists; a folder holding generations-truth.tsv (make-books
# --generations) must read back with its pedigree: a child's parent, linked to their
# own birth, is the person of that birth, with their own parents' family. A checker
# that is not installed is skipped, and said so; with neither the test skips.
set -euo pipefail
program=$1
books=$2
scratch=$3

rm -rf "$scratch"
mkdir -p "$scratch/home" "$scratch/slashes"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
checked=0

export_books() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --export "$2" "$1"; }
export_books "$books" "$scratch/books.ged"
printf '%s\r\n' '001,1,Smith/Smyth,John/Jack,M,W,"Jim/James Smith/Smyth Jr/","Ann/Anna (Penhale/Penhall) Ashwell/Ashwel",Oak,Cooper,May,2,1871,Oak,5/7/1871,""' \
  >"$scratch/slashes/velmoras.vlm"
export_books "$scratch/slashes" "$scratch/slashes.ged"
# The names of the slash book as each reader should give them, sorted: on the NAME
# line a "/" inside a part is U+2044, which Gramps keeps only in a suffix.
perl_names='Ann⁄Anna /Ashwell⁄Ashwel/ | Ann/Anna | Ashwell/Ashwel
Ann⁄Anna /Penhale⁄Penhall/ | Ann/Anna | Penhale/Penhall
Jim⁄James /Smith⁄Smyth/ Jr⁄ | Jim/James | Smith/Smyth
John⁄Jack /Smith⁄Smyth/ | John/Jack | Smith/Smyth'
gramps_names='Ann/Anna | Ashwell/Ashwel
Ann/Anna | Penhale/Penhall
Jim/James | Smith/Smyth | Jr⁄
John/Jack | Smith/Smyth'

count() { grep -c -- "$1" "$2" || true; }
tr -d '\r' <"$scratch/books.ged" >"$scratch/lines.txt"
people=$(count ' INDI$' "$scratch/lines.txt")
families=$(count ' FAM$' "$scratch/lines.txt")
births=$(count '^1 BIRT$' "$scratch/lines.txt")
occupations=$(count '^1 OCCU ' "$scratch/lines.txt")
residences=$(count '^1 RESI$' "$scratch/lines.txt")
# Notes: the child's, a date no reader can read, and each citation's text.
notes=$(($(count '^1 NOTE ' "$scratch/lines.txt") + $(count '^2 NOTE ' "$scratch/lines.txt") + births))
LC_ALL=C awk 'length($0) > 255 { exit 1 }' "$scratch/lines.txt" || fail "a line longer than 255 bytes"

if perl -MGedcom -e 1 2>/dev/null; then
  checked=$((checked + 1))
  # Validates the file, then prints each name: its NAME line as the reader makes it
  # out, and its given name and surname pieces.
  read_with_perl() {
    perl -MGedcom -e '
      my @warnings;
      local $SIG{__WARN__} = sub { push @warnings, $_[0] };
      my $ged = Gedcom->new(grammar_version => "5.5.1", gedcom_file => $ARGV[0], read_only => 1);
      $ged->validate;
      print STDERR @warnings;
      for my $person ($ged->individuals) {
        for my $name ($person->get_record("name")) {
          print join(" | ", grep { length } map { $_ // "" }
                     $name->value, $name->get_value("givn"), $name->get_value("surn")), "\n";
        }
      }
      exit(@warnings ? 1 : 0);' "$1"
  }
  read_with_perl "$scratch/books.ged" >/dev/null 2>"$scratch/validate.log" ||
    fail "libgedcom-perl: $(head -5 "$scratch/validate.log" | tr '\n' ' ')"
  read_with_perl "$scratch/slashes.ged" 2>"$scratch/validate.log" | LC_ALL=C sort >"$scratch/perl_names.txt" ||
    fail "libgedcom-perl on names with a slash: $(head -5 "$scratch/validate.log" | tr '\n' ' ')"
  [ "$(cat "$scratch/perl_names.txt")" = "$perl_names" ] ||
    fail "libgedcom-perl read the names with a slash as: $(tr '\n' ';' <"$scratch/perl_names.txt")"
else
  echo "SKIPPED: libgedcom-perl is not installed; the grammar is not validated"
fi

if command -v gramps >/dev/null; then
  checked=$((checked + 1))
  # Imports $1.ged into $1.xml, and fails unless it went without a warning. Gramps
  # ends with status 0 even when the import fails: its report and the tree it wrote
  # say how it went.
  import_with_gramps() {
    HOME="$scratch/home" gramps -y -q -i "$1.ged" -e "$1.gramps" >"$1.log" 2>&1 </dev/null || true
    grep -q "GEDCOM import report: No errors detected" "$1.log" ||
      fail "gramps on $1.ged: $(grep -iE 'warning|error|line [0-9]+' "$1.log" | grep -v PyICU | head -5 | tr '\n' ' ')"
    if [ -s "$1.gramps" ]; then
      gzip -dc "$1.gramps" >"$1.xml"
    else
      fail "gramps wrote no tree of $1.ged: $(tail -3 "$1.log" | tr '\n' ' ')"
      return 1
    fi
  }
  # Each name of $1.xml, one a line, sorted: its given name, surname and suffix.
  gramps_names() {
    sed -n 's:.*<\(first\|surname\|suffix\)[^>]*>\(.*\)</\1>.*:\2:p; s:.*</name>.*:;:p' "$1.xml" |
      tr '\n' '|' | sed 's/|;|/\n/g; s/|/ | /g' | LC_ALL=C sort
  }
  if import_with_gramps "$scratch/books"; then
    expect() {
      local found
      found=$(count "$2" "$scratch/books.xml")
      [ "$found" -eq "$3" ] || fail "gramps kept $found $1, not $3"
    }
    expect people '<person ' "$people"
    expect families '<family ' "$families"
    expect births '<type>Birth</type>' "$births"
    expect citations '<citation ' "$births"
    expect occupations '<type>Occupation</type>' "$occupations"
    expect residences '<type>Residence</type>' "$residences"
    # Only the dates the register cannot give stay as text, in a note.
    expect 'dates kept as text' '<datestr ' 0
    expect notes '<note ' "$notes"
    if [ -f "$books/generations-truth.tsv" ]; then
      python3 "$(dirname "$0")/check_pedigree.py" "$scratch/books.xml" "$books/generations-truth.tsv" \
        >"$scratch/pedigree.log" 2>&1 || fail "the pedigree in Gramps: $(tail -3 "$scratch/pedigree.log" | tr '\n' ' ')"
    fi
    if [ -f "$books/gramps-names.txt" ]; then
      gramps_names "$scratch/books" >"$scratch/gramps_names.txt"
      diff "$books/gramps-names.txt" "$scratch/gramps_names.txt" >"$scratch/names.diff" ||
        fail "gramps read the names otherwise (< listed, > read): $(grep '^[<>]' "$scratch/names.diff" | head -6 | tr '\n' ';')"
    fi
  fi
  if import_with_gramps "$scratch/slashes"; then
    gramps_names "$scratch/slashes" >"$scratch/gramps_slash_names.txt"
    [ "$(cat "$scratch/gramps_slash_names.txt")" = "$gramps_names" ] ||
      fail "gramps read the names with a slash as: $(tr '\n' ';' <"$scratch/gramps_slash_names.txt")"
  fi
else
  echo "SKIPPED: gramps is not installed; no import is tried"
fi

((checked > 0)) || exit 77
((failures == 0)) && echo "$people people, $families families: the GEDCOM file reads without a warning"
