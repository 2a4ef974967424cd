#!/usr/bin/env bash
# Runs one window session on the sample books under valgrind's memcheck: the program
# tests/app/session_driver.cpp opens the window, moves through every record, re-sorts
# on every tab, searches, prints, copies and closes. Fails when memcheck reports any
# error: memory definitely lost that tests/sanitizers/valgrind.supp (third-party code
# only) does not name, or a bad read or write. Takes a few minutes; not run in CI.
# Usage: scripts/memcheck.sh [build folder, ./build-memcheck by default]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-memcheck}"
log="$build/memcheck.log"

(cd "$root" && cmake --preset memcheck -B "$build")
cmake --build "$build" --target session-driver --parallel 2

session="$(mktemp -d)"
trap 'rm -rf "$session"' EXIT
cp "$root/data/sample/velmoras.vlm" "$root/data/sample/velmora2.vlm" "$session/"

status=0
(cd "$session" && QT_QPA_PLATFORM=offscreen valgrind --leak-check=full --show-leak-kinds=definite \
  --errors-for-leak-kinds=definite --num-callers=50 --error-exitcode=99 \
  --suppressions="$root/tests/sanitizers/valgrind.supp" --log-file="$log" \
  "$build/tests/app/session-driver") || status=$?

# Losses with a frame of ours first: those are the ones to fix.
awk '/are definitely lost in loss record/ { record = $0 "\n"; keep = 1; next }
     keep && /^==[0-9]+== *$/ { if (record ~ /birth::/) printf "%s\n", record; keep = 0; next }
     keep { record = record $0 "\n" }' "$log"
grep -E 'definitely lost:|ERROR SUMMARY' "$log" || true

case "$status" in
  0) echo "memcheck: no memory definitely lost, no errors ($log)" ;;
  99) echo "memcheck: errors reported, see $log" >&2; exit 1 ;;
  *) echo "memcheck: the session failed with status $status, see $log" >&2; exit 1 ;;
esac
