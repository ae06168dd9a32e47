#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder (default build/) with CPack and checks it as a
# distribution's packager would: lintian without errors or warnings, the desktop entry through
# desktop-file-validate without a word, the AppStream metadata through appstreamcli validate --pedantic
# --no-net (alone and together with the desktop entry and icons it names), and the package's file list
# against the list of what it must carry.
#
# Installing the package, starting the calculator from /usr/bin and removing the package again happens
# only when CI is set and the script runs as root, as in a throwaway CI container: anywhere else it would
# change the machine it runs on, so it is skipped there with a note.
#
# Every check runs even when an earlier one failed; the summary lists each. Exits non-zero when one failed.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

bash scripts/install-deps.sh file lintian desktop-file-utils appstream dpkg-dev binutils || exit 1
. scripts/lib.sh

schritte=()
fehler=0
# Runs a check and records its outcome.
pruefe() {
  local name=$1
  shift
  echo "== paket.sh: $name"
  local ergebnis=ok
  "$@" || { ergebnis=FAILED; fehler=1; }
  schritte+=("$(printf '%-52s %s' "$name" "$ergebnis")")
}

baue() {
  rm -f "$build"/solarzelle_*.deb
  solar_baue "$build" && (cd "$build" && cpack >cpack.log 2>&1) || {
    cat "$build/cpack.log" 2>/dev/null
    return 1
  }
  paket=$(ls "$build"/solarzelle_*.deb 2>/dev/null | head -n 1)
  [ -n "$paket" ] && echo "$paket"
}

lintian_pruefen() {
  # Info tags are shown but do not fail the check.
  lintian --display-info --fail-on error,warning "$paket"
}

desktop_pruefen() {
  local ausgabe
  ausgabe=$(desktop-file-validate "$inhalt"/usr/share/applications/*.desktop 2>&1)
  local status=$?
  [ -n "$ausgabe" ] && echo "$ausgabe"
  [ $status -eq 0 ] && [ -z "$ausgabe" ]
}

appstream_pruefen() {
  appstreamcli validate --pedantic --no-net "$inhalt"/usr/share/metainfo/*.metainfo.xml &&
    appstreamcli validate-tree --pedantic --no-net "$inhalt"
}

# The package's files, nothing more and nothing less; folders are not listed.
inhalt_pruefen() {
  local id
  id=$(sed -n 's/^set(SOLAR_APP_ID \([^ )]*\))$/\1/p' CMakeLists.txt)
  local erwartet=(
    usr/bin/solarzelle
    usr/bin/solarzelle-cli
    usr/libexec/solarzelle/solarzelle-cli-bild
    usr/share/applications/"$id".desktop
    usr/share/metainfo/"$id".metainfo.xml
    usr/share/doc/solarzelle/copyright
    usr/share/doc/solarzelle/changelog.gz
    usr/share/man/man1/solarzelle.1.gz
    usr/share/man/man1/solarzelle-cli.1.gz
    usr/share/man/de/man1/solarzelle.1.gz
    usr/share/man/de/man1/solarzelle-cli.1.gz
    usr/share/icons/hicolor/scalable/apps/"$id".svg
  )
  for groesse in 16 24 32 48 64 128 256; do
    erwartet+=(usr/share/icons/hicolor/${groesse}x${groesse}/apps/"$id".png)
  done
  local liste
  liste=$(dpkg-deb -c "$paket" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort)
  local unterschied
  unterschied=$(diff <(printf '%s\n' "${erwartet[@]}" | sort) <(echo "$liste"))
  if [ -n "$unterschied" ]; then
    echo "package contents differ from the expected list (< missing, > unexpected):"
    echo "$unterschied"
    return 1
  fi
  echo "${#erwartet[@]} files, as expected"
}

# The calculator as packaged, from the unpacked tree: its numbers need no Qt library, and --png reaches
# the figure program in the package's libexec folder, found from the calculator's own place.
rechner_pruefen() {
  local cli="$inhalt/usr/bin/solarzelle-cli"
  local bild
  bild=$(mktemp -d)
  local status=0
  if objdump -p "$cli" | grep -E 'NEEDED +libQt'; then
    echo "the calculator links Qt"
    status=1
  fi
  "$cli" --level 1 --load 2 --csv | grep -q '^1;;current;2;' || status=1
  "$cli" --level 1 --sweep 30-18 --png "$bild/b.png" --scale 2 >/dev/null || status=1
  file "$bild/b.png" | grep -q 'PNG image data, 902 x 882' || { file "$bild/b.png"; status=1; }
  rm -rf "$bild"
  return $status
}

installieren_pruefen() {
  local apt=(apt-get -o DPkg::Lock::Timeout=600)
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --no-install-recommends "./$paket" || {
    "${apt[@]}" update && DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y --no-install-recommends "./$paket"
  } || return 1
  local status=0
  # --version where the calculator has it, else its help.
  if /usr/bin/solarzelle-cli --help | grep -q -- '--version'; then
    /usr/bin/solarzelle-cli --version | tee /dev/stderr | grep -q "$(dpkg-query -W -f='${Version}' solarzelle)" ||
      status=1
  else
    /usr/bin/solarzelle-cli --help >/dev/null || status=1
  fi
  local bild
  bild=$(mktemp -d)
  /usr/bin/solarzelle-cli --png "$bild/b.png" && [ -s "$bild/b.png" ] || status=1
  rm -rf "$bild"
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" remove -y solarzelle || status=1
  if [ -e /usr/bin/solarzelle-cli ]; then
    echo "/usr/bin/solarzelle-cli is still there after removing the package"
    status=1
  fi
  return $status
}

paket=""
inhalt=$(mktemp -d)
trap 'rm -rf "$inhalt"' EXIT
pruefe "package built by CPack in $build/" baue
if [ -n "$paket" ]; then
  dpkg-deb -x "$paket" "$inhalt"
  pruefe "lintian: no errors, no warnings" lintian_pruefen
  pruefe "desktop-file-validate: no output" desktop_pruefen
  pruefe "appstreamcli validate --pedantic --no-net" appstream_pruefen
  pruefe "dpkg-deb -c: exactly the expected files" inhalt_pruefen
  pruefe "calculator: numbers without Qt, --png in the package" rechner_pruefen
  if [ -n "${CI:-}" ] && [ "$(id -u)" -eq 0 ]; then
    pruefe "apt install, solarzelle-cli from /usr/bin, remove" installieren_pruefen
  else
    schritte+=("$(printf '%-52s %s' "apt install, solarzelle-cli from /usr/bin, remove" "skipped (only as root with CI set)")")
  fi
fi

echo "== paket.sh: summary"
printf '%s\n' "${schritte[@]}"
echo "paket.sh: $([ $fehler -eq 0 ] && echo "all passed" || echo "FAILED")${paket:+ ($paket)}"
exit $fehler
