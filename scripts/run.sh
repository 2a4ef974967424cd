#!/usr/bin/env bash
# Sets up and builds, then opens the program on the sample books.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root/data/sample"
exec "$root/build/src/app/birth-records"
