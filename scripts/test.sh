#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs all tests in stages, each under one heading line
# "==== test.sh [n/10] ... (at the time since the start)": the normal build and its tests; the page;
# the static analysis of the program's own code with clang-tidy (scripts/tidy.sh, on the normal build's
# command lines); the sanitizer build; a bounded fuzz run; the checks of the Debian package
# (scripts/paket.sh); the cross builds for ARM64 and WebAssembly with their tests and the byte-for-byte
# comparison of the three calculators (scripts/cross.sh); the browser tests in headless chromium and
# firefox with an accessibility check (scripts/webtest.sh) and what the Orca screen reader says for the
# window and for the page in Firefox (scripts/orca.sh); all tests again with the address,
# undefined-behaviour and leak checks (scripts/sanitizer.sh).
#
# The browser tests and Orca wait most of their time, for the page and for speech. So they start as
# soon as the page is built and run beside the next stages, whose builds and analyses get the cores
# only where they leave them free (nice); their output follows when they are waited for. The
# sanitizers' tests come last, on an idle machine: the window's tests time its announcements.
#
# It stops at the first stage that fails, and then stops what runs beside. At the end it lists each
# stage's time and the total; its last line is the verdict over all stages; each summary above it
# covers its stage only.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh

# As many stages as there are calls of beginne below.
stufen=$(grep -c '^beginne ' "$0")
nummer=0
stufe=""
beginn=$(date +%s)
stufenbeginn=$beginn
zeiten=()
dauer() {
  printf '%dm%02ds' $(($1 / 60)) $(($1 % 60))
}
# Closes the running stage with its time.
schliesse() {
  [ "$nummer" -eq 0 ] && return
  local jetzt
  jetzt=$(date +%s)
  zeiten+=("$(printf '[%d/%d] %-78s %s' "$nummer" "$stufen" "$stufe" "$(dauer $((jetzt - stufenbeginn)))")")
  stufenbeginn=$jetzt
}
beginne() {
  schliesse
  nummer=$((nummer + 1))
  stufe=$1
  printf '\n==== test.sh [%d/%d] %s (at %s)\n' "$nummer" "$stufen" "$stufe" "$(dauer $(($(date +%s) - beginn)))"
}
zeitenliste() {
  printf '\n==== test.sh: stage times\n'
  printf '%s\n' "${zeiten[@]}"
  printf 'total %s\n' "$(dauer $(($(date +%s) - beginn)))"
}
# What runs beside the stages: the browser tests and Orca, each in a process group of its own, so that
# a failure can stop them whole.
daneben=()
beiseite_beginn=0
halte_daneben() {
  local pid
  for pid in "${daneben[@]}"; do
    kill -TERM -- "-$pid" 2>/dev/null || true
  done
}
urteil() {
  local status=$?
  if [ $status -ne 0 ]; then
    halte_daneben
    schliesse
    zeitenliste
    printf '\n==== test.sh: FAILED in stage %d/%d, %s (exit status %d)\n' "$nummer" "$stufen" "$stufe" $status
  fi
}
trap urteil EXIT
# A build or analysis while the browser tests and Orca run: it takes only what they leave.
freundlich() {
  nice -n 19 "$@"
}

# The plain tests come right after the build, so that a plain failure is reported first; the slower
# checks follow.
beginne "packages and the normal build (build/)"
bash scripts/install-deps.sh
solar_konfiguriere build
solar_baue build
beginne "tests of the normal build (build/)"
QT_QPA_PLATFORM=offscreen solar_ctest build -j "$(solar_jobs)"
beginne "the page (build-web/, and build-webtest/ for its tests); then the browser tests and Orca start beside the next stages"
bash scripts/web.sh --no-serve --test-page
browser_protokoll=build/webtest.log
orca_protokoll=build/orca.log
set -m
bash scripts/webtest.sh --no-build </dev/null >"$browser_protokoll" 2>&1 &
daneben+=($!)
# The window and the calculator come from the first stage.
bash scripts/orca.sh --no-build </dev/null >"$orca_protokoll" 2>&1 &
daneben+=($!)
set +m
beiseite_beginn=$(date +%s)
beginne "static analysis: clang-tidy over the program's own code (scripts/tidy.sh)"
freundlich bash scripts/tidy.sh build
beginne "sanitizer build: all tests with the address, undefined-behaviour and leak checks (build-asan/)"
freundlich bash scripts/sanitizer.sh --build
beginne "fuzzing: reading typed loads and the number display (build-fuzz/)"
freundlich bash scripts/fuzz.sh
beginne "package checks: the Debian package of the normal build (scripts/paket.sh)"
freundlich bash scripts/paket.sh build
beginne "cross builds: ARM64 and WebAssembly, and the calculators compared (scripts/cross.sh)"
freundlich bash scripts/cross.sh
beginne "browser tests in headless chromium and firefox (scripts/webtest.sh) and Orca (scripts/orca.sh), waited for"
browser_status=0
wait "${daneben[0]}" || browser_status=$?
orca_status=0
wait "${daneben[1]}" || orca_status=$?
daneben=()
printf '==== test.sh: the browser tests and Orca, started %s ago, are done\n' \
  "$(dauer $(($(date +%s) - beiseite_beginn)))"
printf '\n==== test.sh: the browser tests (%s)\n' "$browser_protokoll"
cat "$browser_protokoll"
printf '\n==== test.sh: what Orca said (%s)\n' "$orca_protokoll"
cat "$orca_protokoll"
if [ $browser_status -ne 0 ] || [ $orca_status -ne 0 ]; then
  printf '\n==== test.sh: browser tests exit status %d, Orca exit status %d\n' $browser_status $orca_status
  exit 1
fi
beginne "sanitizers: all tests with the address, undefined-behaviour and leak checks (build-asan/)"
bash scripts/sanitizer.sh --run
schliesse
zeitenliste
printf '\n==== test.sh: all %d stages passed\n' "$stufen"
