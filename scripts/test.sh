#!/usr/bin/env bash
# Sets up and builds, then runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
