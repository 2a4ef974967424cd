#!/usr/bin/env bash
# Builds the benchmarks in Release, runs them on the 65,535-line book pair, starts
# the window on larger pairs up to a million lines, and writes the table of figures
# into bench/README.md (median CPU times of 9 runs).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-rel"
(cd "$root" && cmake --preset release >/dev/null)
cmake --build "$build" --target load_bench sort_bench search_bench find_bench people_find_bench export_bench population_bench generations_bench overview_bench startup-probe make-books birth-records >/dev/null

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# name -> median CPU milliseconds, one "name value" line each; a second argument
# picks the benchmarks to run, a third gives a prefix for their names, a fourth
# more options; $runner, when set, runs the benchmark (taskset for 2 cores)
medians() {
  ${runner:-} "$build/bench/$1" --benchmark_color=false --benchmark_repetitions=9 --benchmark_report_aggregates_only=true \
    --benchmark_filter="${2:-.}" ${4:-} 2>/dev/null |
    awk -v prefix="${3:-}" '$1 ~ /_median$/ && $5 == "ms" {
      name = $1; sub(/_median$/, "", name); sub(/\/process_time$/, "", name)
      # What runs on several threads is timed by the clock, the rest by CPU time; a
      # row timed by the CPU time of the whole process has its clock time beside it.
      if (sub(/\/real_time$/, "", name)) print prefix name, $2; else print prefix name, $4
      if ($1 ~ /\/process_time_median$/) print prefix name ":wall", $2
    }'
}
medians load_bench >"$scratch/figures"
medians sort_bench >>"$scratch/figures"
medians search_bench >>"$scratch/figures"
medians find_bench >>"$scratch/figures"
medians people_find_bench >>"$scratch/figures"
medians export_bench >>"$scratch/figures"
medians population_bench >>"$scratch/figures"
# The name re-sort against std::sort once more, the two run back to back: in the
# full run minutes lie between them, and a shared machine changes speed meanwhile.
medians sort_bench '^(FastResort/0|StdSortOfNameKeys)$' pair: >>"$scratch/figures"
# The two encodings' loads once more, their repetitions interleaved at random, so
# that the machine's changes of speed fall on both alike.
medians load_bench '^BM_LoadAndParse(Utf8)?/' pair: --benchmark_enable_random_interleaving=true >>"$scratch/figures"
figure() { awk -v name="$1" '$1 == name { print $2 }' "$scratch/figures"; }
# What the records of the 65,535-line pair take, texts included, in MB.
recordsMb=$("$build/bench/load_bench" --benchmark_color=false --benchmark_filter='^BM_LoadAndParse/' 2>/dev/null |
  awk '{ for (i = 1; i <= NF; ++i) if ($i ~ /^records_MB=/) { sub(/^records_MB=/, "", $i); printf "%.1f", $i } }')
# Peak memory above the loaded million-line register while it is exported, in MB.
exportPeak() {
  ${runner:-} "$build/bench/export_bench" --benchmark_color=false --benchmark_filter="^$1(/|\$)" 2>/dev/null |
    awk '{ for (i = 1; i <= NF; ++i) if ($i ~ /^peak_above_register_MB=/) { sub(/^peak_above_register_MB=/, "", $i); printf "%.1f", $i } }'
}
gedcomPeak=$(exportPeak BM_ExportGedcomCityPair)
csvPeak=$(exportPeak BM_ExportCsvCityPair)
gedcomGenerationsPeak=$(exportPeak BM_ExportGedcomGenerationsCity)
csvGenerationsPeak=$(exportPeak BM_ExportCsvGenerationsCity)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Start-up of the whole window, offscreen: one-line book against the pair; and the
# pair opened again from the File menu in the same runs.
"$build/tools/make-books" "$scratch/pair" --lines 65535
mkdir -p "$scratch/one" && head -n 1 "$scratch/pair/velmoras.vlm" >"$scratch/one/velmoras.vlm"
probe() {
  for _ in 1 2 3 4 5; do "$build/bench/startup-probe" "$1" 2>/dev/null; done >"$2"
}
median() { awk -v key="$2" '$1 == key { print $2 }' "$1" | sort -n | sed -n 3p; }
probe "$scratch/one" "$scratch/probe-one"
probe "$scratch/pair" "$scratch/probe-pair"
startOne=$(median "$scratch/probe-one" startup_ms)
startPair=$(median "$scratch/probe-pair" startup_ms)
peakPair=$(median "$scratch/probe-pair" peak_rss_mb)
reopenPair=$(median "$scratch/probe-pair" reopen_ms)
# Larger registers: a quarter of a million lines and a city county's million.
for lines in 262144 1000000; do
  "$build/tools/make-books" "$scratch/pair-$lines" --lines "$lines"
  probe "$scratch/pair-$lines" "$scratch/probe-$lines"
done
start262k=$(median "$scratch/probe-262144" startup_ms)
peak262k=$(median "$scratch/probe-262144" peak_rss_mb)
startCity=$(median "$scratch/probe-1000000" startup_ms)
peakCity=$(median "$scratch/probe-1000000" peak_rss_mb)
peakOne=$(median "$scratch/probe-one" peak_rss_mb)
cityBooksMb=$(cat "$scratch/pair-1000000"/*.vlm | wc -c | awk '{ printf "%.1f", $1 / 1048576 }')
# The find panel as a user first meets it, two seconds after the window shows (its
# indexes built meanwhile), from the million-line pair's start-ups above; and the
# memory its indexes add, on the pair.
findKeystroke=$(median "$scratch/probe-1000000" find_keystroke_ms)
otherBirths=$(median "$scratch/probe-1000000" other_births_ms)
findPeakGrowth=$(awk '$1 == "peak_rss_mb" { p = $2 } $1 == "find_peak_rss_mb" { print $2 - p }' "$scratch/probe-pair" |
  sort -n | sed -n 3p)
findResidentGrowth=$(median "$scratch/probe-pair" find_rss_growth_mb)

# Start-up and the find's first use on the million-line pair, on every core and on
# 2 (cores 0 and 1): the start-up against reading and splitting its books on as many,
# each field's first use from cold indexes 0 and 500 ms after the window shows, and
# the command-line find, the whole process, against sort -f of the same books, the
# two run in turn.
twoCores=(taskset -c 0,1)
city="$scratch/pair-1000000"
runner="${twoCores[*]}" medians load_bench '^BM_ReadAndSplitCityPair$' two: >>"$scratch/figures"
for _ in 1 2 3 4 5; do "${twoCores[@]}" "$build/bench/startup-probe" "$city" 2>/dev/null; done >"$scratch/probe-city-two"
for _ in 1 2 3; do "$build/bench/startup-probe" "$city" --first-use 2>/dev/null; done >"$scratch/first-use"
for _ in 1 2 3; do "${twoCores[@]}" "$build/bench/startup-probe" "$city" --first-use 2>/dev/null; done >"$scratch/first-use-two"
medianOf3() { awk -v key="$2" '$1 == key { print $2 }' "$1" | sort -n | sed -n 2p; }
# Milliseconds of one whole run of a command, its output thrown away.
wallMs() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}
# The median ratio of five runs of the find to the sort run just after it.
findAgainstSort() {
  for _ in 1 2 3 4 5; do
    find=$(QT_QPA_PLATFORM=offscreen wallMs "$@" "$build/src/app/birth-records" --find smith "$city")
    sorted=$(LC_ALL=C wallMs "$@" sort -f "$city/velmoras.vlm" "$city/velmora2.vlm")
    echo "$find $sorted"
  done | awk '{ printf "%d %d %.2f\n", $1, $2, $1 / $2 }' | sort -k3 -n | sed -n 3p
}
# The exports on 2 cores, against reading and splitting the pair on as many.
runner="${twoCores[*]}" medians export_bench . two: >>"$scratch/figures"
runner="${twoCores[*]}" medians population_bench . two: >>"$scratch/figures"
runner="${twoCores[*]}" medians load_bench '^BM_ReadAndSplit$' two: >>"$scratch/figures"
# The register overview and its lines to check, on every core and on 2.
medians overview_bench >>"$scratch/figures"
runner="${twoCores[*]}" medians overview_bench . two: >>"$scratch/figures"
gedcomPeakTwo=$(runner="${twoCores[*]}" exportPeak BM_ExportGedcomCityPair)
csvPeakTwo=$(runner="${twoCores[*]}" exportPeak BM_ExportCsvCityPair)
gedcomGenerationsPeakTwo=$(runner="${twoCores[*]}" exportPeak BM_ExportGedcomGenerationsCity)
csvGenerationsPeakTwo=$(runner="${twoCores[*]}" exportPeak BM_ExportCsvGenerationsCity)
# The families and parents' own births of the million-line pairs, on every core and on 2.
medians generations_bench . >>"$scratch/figures"
runner="${twoCores[*]}" medians generations_bench '^BuildGenerations' two: >>"$scratch/figures"
familiesPeak() {
  ${runner:-} "$build/bench/generations_bench" --benchmark_color=false --benchmark_filter="^BuildGenerations/$1" 2>/dev/null |
    awk '{ for (i = 1; i <= NF; ++i) if ($i ~ /^peak_above_register_MB=/) { sub(/^peak_above_register_MB=/, "", $i); printf "%.1f", $i } }'
}
familiesPeakCity=$(familiesPeak CityPair)
familiesPeakGenerated=$(familiesPeak GeneratedCity)
read -r findAll sortAll findRatioAll <<<"$(findAgainstSort)"
read -r findTwo sortTwo findRatioTwo <<<"$(findAgainstSort "${twoCores[@]}")"

{
  cat <<'TEXT'
# Benchmarks

Made by `scripts/bench.sh` on the 65,535-line book pair that `make-books` writes,
and on its 262,144- and 1,000,000-line pairs for the start-ups of large registers
(median CPU time of 9 runs, Release build; the load, which parses on every core,
is the CPU time of all its threads, its wall time in the row after it; the exports,
which format on every core, are wall time; start-up is wall time of the window
from its creation to the first record shown, offscreen, and opening again is wall
time from the folder chosen to the first record shown). Figures vary with the
machine; the ratios are what the targets are about.

TEXT
  echo "Measured $(date -u +%Y-%m-%d) on $(nproc) cores."
  echo
  echo "| What | Time (ms) | Ratio | Target |"
  echo "|---|---|---|---|"
  split=$(figure BM_ReadAndSplit); parse=$(figure BM_LoadAndParse)
  echo "| Read and split both books | $split | | |"
  echo "| Load: records and every pick list, CPU time of every thread | $parse | $(ratio "$parse" "$split") x read and split | at most 8 x |"
  parseWall=$(figure BM_LoadAndParse:wall)
  echo "| The same load, wall time | $parseWall | $(ratio "$parseWall" "$split") x read and split | |"
  utf8=$(figure pair:BM_LoadAndParseUtf8); windows=$(figure pair:BM_LoadAndParse)
  echo "| Load of the same pair written in UTF-8, run beside a Windows-1252 load of $windows | $utf8 | $(ratio "$utf8" "$windows") x the Windows-1252 load | at most 1.3 x |"
  tabs=("Name" "Birth date" "Book/Page" "Father" "Mother" "Birth place" "Residence")
  for i in 0 1 2 3 4 5 6; do
    fast=$(figure "FastResort/$i"); literal=$(figure "LiteralResort/$i")
    echo "| Re-sort by ${tabs[$i]} (literal comparison: $literal) | $fast | $(ratio "$literal" "$fast") x faster | at least 5 x |"
  done
  std=$(figure pair:StdSortOfNameKeys); name=$(figure pair:FastResort/0)
  echo "| std::sort over precomputed name keys, run beside a name re-sort of $name | $std | name re-sort $(ratio "$name" "$std") x this | at most 1.5 x |"
  while read -r name value; do
    case "$name" in *FindingNothing) echo "| Failed search: $name | $value | | under 10 ms |";; esac
  done <"$scratch/figures"
  echo "| Start-up, one-line book | $startOne | | |"
  echo "| Start-up, the pair | $startPair | $(ratio "$startPair" "$startOne") x one-line | at most 8 x |"
  echo "| The pair opened again from the File menu | $reopenPair | $(ratio "$reopenPair" "$startPair") x start-up | at most 1.1 x |"
  echo "| Peak resident memory with the pair open | ${peakPair} MB | | at most 70 MB |"
  echo "| The records of the pair, their texts included | ${recordsMb} MB | | at most 15 MB |"
  echo "| Start-up, 262,144-line pair | $start262k | peak memory ${peak262k} MB | |"
  citySplit=$(figure BM_ReadAndSplitCityPair)
  echo "| Read and split the million-line pair | $citySplit | | |"
  echo "| Start-up growth from 262,144 to 1,000,000 lines | | $(ratio "$startCity" "$start262k") x | at most 4.5 x |"
  echo "| Peak resident memory, million-line pair (books ${cityBooksMb} MB, one-line peak ${peakOne} MB) | ${peakCity} MB | $(awk -v p="$peakCity" -v o="$peakOne" -v b="$cityBooksMb" 'BEGIN { printf "%.2f", (p - o) / b }') x the books over the one-line peak | at most 2.5 x |"
  echo "| Name find, one letter: match and list reset | $(figure NameFind/OneLetter) | | at most 2 ms |"
  echo "| Name find, three letters | $(figure NameFind/ThreeLetters) | | at most 2 ms |"
  echo "| Name find, surname sounds like | $(figure NameFind/SoundsLike) | | at most 5 ms |"
  echo "| Births to the same parents, largest family | $(figure BirthsToTheSameParents) | | at most 1 ms |"
  atStartup=$(figure FindAtStartup)
  echo "| Find at start-up: panel built, name order kept | $atStartup | $(awk -v a="$atStartup" -v b="$startPair" 'BEGIN { printf "%.1f", 100 * a / b }') % of start-up | at most 10 % |"
  echo "| Name index, built on a worker thread once the window shows | $(figure BuildNameIndex) | | |"
  echo "| Million-line pair: Ctrl+F and a letter, 2 s after the window shows | $findKeystroke | | at most 50 ms |"
  echo "| Million-line pair: Other Births then | $otherBirths | | at most 50 ms |"
  echo "| Peak resident memory added by the find's indexes, the pair | $findPeakGrowth MB | resident +$findResidentGrowth MB | at most 15 MB |"
  fields=("Born from / to" "Place" "Parent" "First-name variants" "Every field at once")
  for i in 0 1 2 3 4; do
    echo "| Find field changed: ${fields[$i]}, match and list reset | $(figure "FieldChange/65535/$i") | | at most 5 ms |"
    echo "| The same, million-line pair | $(figure "FieldChange/1000000/$i") | | at most 50 ms |"
  done
  texts=("the most words the name field holds, 16,383" "the same, surname sounds like"
    "a pasted text of 8,000 words as the name, with first-name variants" "the same text as the place"
    "the same text as the parent")
  for i in 0 1 2 3 4; do
    echo "| Long text in the find: ${texts[$i]}, match and list reset | $(figure "LongText/$i") | | under 1 s |"
  done
  cliFind=$(figure CommandLineFind); cliLoad=$(figure LoadOfThePair)
  echo "| Command-line find (born 1880-1885) beside a load of $cliLoad (read, split, records and lists), same run | $cliFind | $(ratio "$cliFind" "$cliLoad") x the load | at most 2 x |"
  echo
  echo "On every core of the machine and on 2 (\`taskset -c 0,1\`), the million-line pair:"
  echo
  echo "| What | Every core | 2 cores | Target |"
  echo "|---|---|---|---|"
  splitTwo=$(figure two:BM_ReadAndSplitCityPair)
  startTwo=$(median "$scratch/probe-city-two" startup_ms)
  echo "| Start-up (ms; x read and split) | $startCity ($(ratio "$startCity" "$citySplit") x) | $startTwo ($(ratio "$startTwo" "$splitTwo") x) | at most 2 x on 8 cores or more, 3 x on 2 |"
  declare -A labels=([letter]="a letter" [parent]="Parent" [place]="Place" [born_from]="Born from"
    [sounds_like]="a surname sounding like")
  for delay in 0 500; do
    for field in letter parent place born_from sounds_like; do
      key="first_use_${field}_${delay}_ms"
      echo "| First use of ${labels[$field]}, cold indexes, $delay ms after the window shows (ms) | $(medianOf3 "$scratch/first-use" "$key") | $(medianOf3 "$scratch/first-use-two" "$key") | at most 50 ms |"
    done
  done
  echo "| --find smith, whole process, against sort -f of the books in the same run (ms; ratio) | $findAll / $sortAll ($findRatioAll x) | $findTwo / $sortTwo ($findRatioTwo x) | at most 0.5 x |"
  echo "| Families and parents' own births, built once the window shows (ms; peak memory above the register on every core) | $(figure BuildGenerations/CityPair) ($familiesPeakCity MB) | $(figure two:BuildGenerations/CityPair) | at most 1,000 on 8 cores or more, 3,000 on 2 |"
  echo "| The same, a million lines of the county \`make-books --generations\` writes | $(figure BuildGenerations/GeneratedCity) ($familiesPeakGenerated MB) | $(figure two:BuildGenerations/GeneratedCity) | at most 1,000 on 8 cores or more, 3,000 on 2 |"
  echo "| Family view of the record with the most ancestors there: its family, the births to its parents, its own families, the ancestors (ms) | $(figure FamilyView) | | at most 5 |"
  echo
  echo "The exports of every record in name order, on every core and on 2, each against reading and splitting its books on as many:"
  echo
  echo "| What | Every core | 2 cores | Target |"
  echo "|---|---|---|---|"
  splitPairTwo=$(figure two:BM_ReadAndSplit)
  echo "| Read and split the pair (ms) | $split | $splitPairTwo | |"
  echo "| Read and split the million-line pair (ms) | $citySplit | $splitTwo | |"
  for format in Gedcom Csv; do
    case $format in
      Gedcom) label=GEDCOM; target=4; peak=$gedcomPeak; peakTwo=$gedcomPeakTwo;;
      Csv) label=CSV; target=2; peak=$csvPeak; peakTwo=$csvPeakTwo;;
    esac
    pair=$(figure "BM_Export$format"); pairTwo=$(figure "two:BM_Export$format")
    city=$(figure "BM_Export${format}CityPair"); cityTwo=$(figure "two:BM_Export${format}CityPair")
    echo "| $label export, the pair (ms; x read and split) | $pair ($(ratio "$pair" "$split") x) | $pairTwo ($(ratio "$pairTwo" "$splitPairTwo") x) | at most $target x |"
    echo "| $label export, million-line pair (ms; x read and split) | $city ($(ratio "$city" "$citySplit") x) | $cityTwo ($(ratio "$cityTwo" "$splitTwo") x) | at most $target x |"
    echo "| Peak memory above the loaded register, million-line $label export | $peak MB | $peakTwo MB | at most 20 MB |"
  done
  echo
  echo "The same with generations, as \`--export\` writes them (\`--no-links\` writes the one generation above), of the county \`make-books --generations\` writes, against reading and splitting its books:"
  echo
  echo "| What | Every core | 2 cores | Target |"
  echo "|---|---|---|---|"
  genSplit=$(figure BM_ReadAndSplitGenerations); genSplitTwo=$(figure two:BM_ReadAndSplitGenerations)
  genCitySplit=$(figure BM_ReadAndSplitGenerationsCity); genCitySplitTwo=$(figure two:BM_ReadAndSplitGenerationsCity)
  echo "| Read and split the county's pair (ms) | $genSplit | $genSplitTwo | |"
  echo "| Read and split the county's million lines (ms) | $genCitySplit | $genCitySplitTwo | |"
  for format in Gedcom Csv; do
    case $format in
      Gedcom) label=GEDCOM; target=4; peak=$gedcomGenerationsPeak; peakTwo=$gedcomGenerationsPeakTwo;;
      Csv) label=CSV; target=2; peak=$csvGenerationsPeak; peakTwo=$csvGenerationsPeakTwo;;
    esac
    pair=$(figure "BM_Export${format}Generations"); pairTwo=$(figure "two:BM_Export${format}Generations")
    city=$(figure "BM_Export${format}GenerationsCity"); cityTwo=$(figure "two:BM_Export${format}GenerationsCity")
    echo "| $label export with generations, the county's pair (ms; x read and split) | $pair ($(ratio "$pair" "$genSplit") x) | $pairTwo ($(ratio "$pairTwo" "$genSplitTwo") x) | at most $target x |"
    echo "| $label export with generations, a million lines (ms; x read and split) | $city ($(ratio "$city" "$genCitySplit") x) | $cityTwo ($(ratio "$cityTwo" "$genCitySplitTwo") x) | at most $target x |"
    echo "| Peak memory above the loaded register, million-line $label export with generations | $peak MB | $peakTwo MB | at most 20 MB |"
  done
  echo
  echo "The county of generations that \`make-books --generations\` makes, on one thread, against the register of families it makes without:"
  echo
  echo "| What | Every core | 2 cores | Target |"
  echo "|---|---|---|---|"
  for lines in 65535 1000000; do
    county=$(figure "BM_MakePopulation/$lines"); countyTwo=$(figure "two:BM_MakePopulation/$lines")
    plain=$(figure "BM_MakeRegister/$lines"); plainTwo=$(figure "two:BM_MakeRegister/$lines")
    echo "| The county's $lines entries (ms; x the register of families) | $county ($(ratio "$county" "$plain") x) | $countyTwo ($(ratio "$countyTwo" "$plainTwo") x) | seconds for a million |"
  done
  echo
  echo "The register overview and its lines to check, as the window makes them off its thread, on every core and on 2:"
  echo
  echo "| What | Every core | 2 cores | Target |"
  echo "|---|---|---|---|"
  for lines in 65535 1000000; do
    target=$([ "$lines" = 65535 ] && echo "at most 100 ms" || echo "at most 1.5 s")
    echo "| Overview and lines to check, $lines lines (ms) | $(figure "OverviewAndChecks/$lines") | $(figure "two:OverviewAndChecks/$lines") | $target |"
    echo "| The overview alone, $lines lines (ms) | $(figure "Overview/$lines") | $(figure "two:Overview/$lines") | |"
    echo "| The lines to check alone, $lines lines (ms) | $(figure "Checks/$lines") | $(figure "two:Checks/$lines") | |"
  done
} >"$root/bench/README.md"
cat "$root/bench/README.md"
