#!/usr/bin/env bash
# Installs what the program needs, builds the program alone, then opens it on the
# sample books.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" --program
cd "$root/data/sample"
exec "$root/build/src/app/birth-records"
