#!/usr/bin/env bash
# check_package.sh <build folder> <scratch folder>
# Packs the build with CPack and checks the .deb: its files, its dependencies,
# that the menu entry opens the books where the package puts them, and lintian's
# verdict.
set -euo pipefail
build=$1
scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch"
cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
  cat "$scratch/cpack.log"
  exit 1
}
debs=("$scratch"/quorvel-birth-records_*.deb)
[ -f "${debs[0]}" ] || { echo "no quorvel-birth-records_*.deb in $scratch"; exit 1; }
deb=${debs[0]}

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

app=org.quorvelcounty.BirthRecords
files=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for expected in \
  ./usr/bin/birth-records \
  ./usr/share/quorvel-birth-records/books/velmoras.vlm \
  ./usr/share/quorvel-birth-records/books/velmora2.vlm \
  ./usr/share/applications/$app.desktop \
  ./usr/share/icons/hicolor/scalable/apps/$app.svg \
  ./usr/share/icons/hicolor/48x48/apps/$app.png \
  ./usr/share/metainfo/$app.metainfo.xml \
  ./usr/share/doc/quorvel-birth-records/copyright \
  ./usr/share/doc/quorvel-birth-records/changelog.Debian.gz \
  ./usr/share/man/man1/birth-records.1.gz \
  ./usr/share/lintian/overrides/quorvel-birth-records; do
  grep -qxF "$expected" <<<"$files" || fail "package lacks $expected"
done

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libicu72 fonts-liberation qt6-qpa-plugins qt6-translations-l10n; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done

# The entry must name the books' folder on the installed system, not the build's
# install prefix nor CPack's staging folder, and open the folder opened last.
dpkg-deb -x "$deb" "$scratch/root"
entry="$scratch/root/usr/share/applications/$app.desktop"
grep -qxF "Path=/usr/share/quorvel-birth-records/books" "$entry" ||
  fail "desktop entry: $(grep '^Path=' "$entry" || echo 'no Path')"
grep -qxF "Exec=birth-records --last-folder" "$entry" ||
  fail "desktop entry: $(grep '^Exec=' "$entry" || echo 'no Exec')"

# Debian's own checks, where lintian is installed: no error and no warning may remain
# but the one every first upload gets.
if command -v lintian >/dev/null; then
  lintian "$deb" >"$scratch/lintian.log" 2>&1 || true
  complaints=$(grep -E '^[EW]: ' "$scratch/lintian.log" | grep -v ': initial-upload-closes-no-bugs ' || true)
  [ -z "$complaints" ] || fail "lintian: $(tr '\n' ' ' <<<"$complaints")"
fi

((failures == 0)) && echo "package $(basename "$deb") is complete"
exit $((failures > 0))
