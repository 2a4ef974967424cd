#!/usr/bin/env bash
# Installs whatever the build needs that is missing (Debian 12), then configures
# and builds into ./build: the program, its tests and benchmarks (the dev preset),
# or with --program what the program alone needs, and the program alone.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=dev
[ "${1:-}" = --program ] && preset=program

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libicu-dev libtbb-dev
  qt6-charts-dev libqt6opengl6-dev qt6-svg-dev # the overview's charts (Qt Charts needs the OpenGL module to configure); charts saved as SVG
  qt6-tools-dev qt6-l10n-tools # lrelease builds the translations; lupdate, update_translations
  qt6-translations-l10n # Qt's own dialogs in the program's languages
  fonts-liberation fonts-dejavu-core
)
# What the tests, benchmarks and checks need besides.
if [ "$preset" = dev ]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev
    poppler-utils locales
    lintian # tests/packaging
    gramps libgedcom-perl # tests/app/check_gedcom.sh: real readers of the exported GEDCOM
    dpkg-dev
    clang-14 libclang-rt-14-dev llvm-14 # fuzz.sh: libFuzzer, and llvm-symbolizer for its reports
    clang-format-14 # check-format.sh
    git
  )
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
# The tests run in the en_US locale; have it generated so the C library agrees with Qt.
if [ "$preset" = dev ] && ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$'; then
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

cmake --preset "$preset"
cmake --build --preset "$preset" --parallel "$(nproc)"
