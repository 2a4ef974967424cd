#!/usr/bin/env bash
# check_manual_page.sh <program> <manual page>
# The manual page renders without a warning and names every option --help lists.
set -euo pipefail
program=$1
page=$2

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) || fail "man -l $page failed"
[ -z "$warnings" ] || fail "man -l warns: $warnings"
rendered=$(MANWIDTH=80 man -l "$page" 2>/dev/null | col -b)
[ -n "$rendered" ] || fail "man -l renders nothing"

help=$(LANGUAGE= LC_ALL=C.UTF-8 "$program" --help)
options=$(grep -oE '^  (-[a-zA-Z?], )?--[a-z-]+' <<<"$help" | grep -oE -- '--?[a-zA-Z?-]+')
[ -n "$options" ] || fail "no option in --help"
for option in $options; do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$rendered" || fail "the manual page lacks $option"
done

((failures == 0)) && echo "the manual page names the $(wc -w <<<"$options") options of --help"
exit $((failures > 0))
