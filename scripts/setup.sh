#!/usr/bin/env bash
# Installs whatever the build needs that is missing (Debian 12), then configures
# and builds the program, its tests and benchmarks into ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libicu-dev
  qt6-tools-dev qt6-l10n-tools # lupdate, for the update_translations target
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  poppler-utils locales
  lintian # tests/packaging
  gramps libgedcom-perl # tests/app/check_gedcom.sh: real readers of the exported GEDCOM
  dpkg-dev
  clang-14 libclang-rt-14-dev llvm-14 # fuzz.sh: libFuzzer, and llvm-symbolizer for its reports
  clang-format-14 # check-format.sh
  git
)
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
if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$'; then
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  "${sudo_cmd[@]}" locale-gen >/dev/null
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)"
