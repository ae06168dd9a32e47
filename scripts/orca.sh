#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind user hears, with the real Orca. What it does and how to call it is the text below,
# which --help prints whole: no line numbers to keep in step with the file.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

hilfe() {
  cat <<'HILFE'
What a blind user hears, with the real Orca: drives the window (build/app/solarzelle) and the page
(build-web/solarzelle.html in Firefox ESR) by keyboard on a virtual display and checks what Orca said
(tests/orca/orcatest.py). Installs what is missing and builds both first.

  bash scripts/orca.sh                     every check, window and page
  bash scripts/orca.sh --window a,b        only these checks of the window (--page likewise)
  bash scripts/orca.sh --page              every check of the page
  bash scripts/orca.sh --no-build ...      the builds as they are
  bash scripts/orca.sh --keep ...          keep the session's folder with Orca's debug log

Each check prints what Orca said after each step and PASS or FAIL; the last line is
"N passed, N failed". Exits with 1 when a check failed.
HILFE
}

bauen=1
fenster=0
seite=0
argumente=()
while [ $# -gt 0 ]; do
  case "$1" in
    --no-build) bauen=0 ;;
    --window|--page)
      [ "$1" = --window ] && fenster=1 || seite=1
      argumente+=("$1")
      if [ $# -gt 1 ] && [ "${2#-}" = "$2" ]; then argumente+=("$2"); shift; fi ;;
    --keep) argumente+=("$1") ;;
    -h|--help) hilfe; exit 0 ;;
    *) echo "orca.sh: unknown option $1 (try --help)" >&2; exit 2 ;;
  esac
  shift
done
[ $fenster -eq 0 ] && [ $seite -eq 0 ] && fenster=1 seite=1

bash scripts/install-deps.sh orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core \
  python3-pyatspi xdotool xvfb xauth dbus-x11 firefox-esr locales libatk-adaptor
if [ $bauen -eq 1 ]; then
  # The calculator gives the texts the checks expect, for the page as well.
  if [ ! -f build/CMakeCache.txt ]; then
    bash scripts/install-deps.sh
    solar_konfiguriere build >/dev/null
  fi
  solar_baue build --target solarzelle solarzelle-cli
  if [ $seite -eq 1 ]; then bash scripts/web.sh --no-serve; fi
fi
# Debian's Python, which has Orca's packages.
exec /usr/bin/python3 tests/orca/orcatest.py "${argumente[@]}"
