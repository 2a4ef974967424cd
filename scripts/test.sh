#!/usr/bin/env bash
# Sets up and builds, checks the formatting, then runs every test; then the whole
# suite again under the address and undefined-behaviour sanitizers, and each fuzz
# target for a minute.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/check-format.sh"
cd "$root"
ctest --preset dev --parallel "$(nproc)"
"$root/scripts/sanitize.sh"
"$root/scripts/fuzz.sh" 60
