#!/usr/bin/env bash
# check_gedcom.sh <birth-records> <folder of books> <scratch folder>
# Exports the books to GEDCOM from the command line and has real readers check the
# file: libgedcom-perl validates its grammar, and Gramps imports it headless, with no
# warning, keeping every child, parent, family, birth, citation and occupation. A
# checker that is not installed is skipped, and said so; with neither the test skips.
set -euo pipefail
program=$1
books=$2
scratch=$3

rm -rf "$scratch"
mkdir -p "$scratch/home"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
checked=0

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --export "$scratch/books.ged" "$books"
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
  perl -MGedcom -e '
    my @warnings;
    local $SIG{__WARN__} = sub { push @warnings, $_[0] };
    my $ged = Gedcom->new(grammar_version => "5.5.1", gedcom_file => $ARGV[0], read_only => 1);
    $ged->validate;
    print @warnings;
    exit(@warnings ? 1 : 0);' "$scratch/books.ged" >"$scratch/validate.log" 2>&1 ||
    fail "libgedcom-perl: $(head -5 "$scratch/validate.log" | tr '\n' ' ')"
else
  echo "SKIPPED: libgedcom-perl is not installed; the grammar is not validated"
fi

if command -v gramps >/dev/null; then
  checked=$((checked + 1))
  # Gramps ends with status 0 even when the import fails: its report and the tree it
  # wrote say how it went.
  HOME="$scratch/home" gramps -y -q -i "$scratch/books.ged" -e "$scratch/books.gramps" \
    >"$scratch/gramps.log" 2>&1 </dev/null || true
  grep -q "GEDCOM import report: No errors detected" "$scratch/gramps.log" ||
    fail "gramps: $(grep -iE 'warning|error|line [0-9]+' "$scratch/gramps.log" | grep -v PyICU | head -5 | tr '\n' ' ')"
  if [ -s "$scratch/books.gramps" ]; then
    gzip -dc "$scratch/books.gramps" >"$scratch/books.xml"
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
  else
    fail "gramps wrote no tree: $(tail -3 "$scratch/gramps.log" | tr '\n' ' ')"
  fi
else
  echo "SKIPPED: gramps is not installed; no import is tried"
fi

((checked > 0)) || exit 77
((failures == 0)) && echo "$people people, $families families: the GEDCOM file reads without a warning"
