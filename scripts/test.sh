#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs all tests in stages, each under one heading line
# "==== test.sh [n/8] ... (at the time since the start)": the normal build; the tests of the normal
# build; the static analysis of the program's own code with clang-tidy (scripts/tidy.sh, on the normal
# build's command lines); the robustness runs (all tests again with the address, undefined-behaviour and
# leak checks, and a bounded fuzz run); the checks of the Debian package (scripts/paket.sh); the cross
# builds for ARM64 and WebAssembly with their tests and the byte-for-byte comparison of the three
# calculators (scripts/cross.sh); the browser edition and its tests in headless chromium and firefox,
# with an accessibility check (scripts/webtest.sh), and beside them what the Orca screen reader says for
# the window and for the page in Firefox (scripts/orca.sh). It stops at the first stage that fails. At the end it lists
# each stage's time and the total; its last line is the verdict over all stages; each summary above it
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
urteil() {
  local status=$?
  if [ $status -ne 0 ]; then
    schliesse
    zeitenliste
    printf '\n==== test.sh: FAILED in stage %d/%d, %s (exit status %d)\n' "$nummer" "$stufen" "$stufe" $status
  fi
}
trap urteil EXIT

# The plain tests come right after the build, so that a plain failure is reported first; the slower
# checks follow.
beginne "packages and the normal build (build/)"
bash scripts/install-deps.sh
solar_konfiguriere build
solar_baue build
beginne "tests of the normal build (build/)"
QT_QPA_PLATFORM=offscreen solar_ctest build -j "$(solar_jobs)"
beginne "static analysis: clang-tidy over the program's own code (scripts/tidy.sh)"
bash scripts/tidy.sh build
beginne "sanitizers: all tests with the address, undefined-behaviour and leak checks (build-asan/)"
bash scripts/sanitizer.sh
beginne "fuzzing: reading typed loads and the number display (build-fuzz/)"
bash scripts/fuzz.sh
beginne "package checks: the Debian package of the normal build (scripts/paket.sh)"
bash scripts/paket.sh build
beginne "cross builds: ARM64 and WebAssembly, and the calculators compared (scripts/cross.sh)"
bash scripts/cross.sh
beginne "browser edition and screen reader: the page's tests in headless chromium and firefox (scripts/webtest.sh), beside them Orca with the window and the page (scripts/orca.sh)"
# Both wait most of their time, the browser tests for the page and Orca for speech: side by side they
# take about as long as the browser tests alone. The packages come first, one installation at a time,
# and the page before Orca reads it; the window and the calculator come from the first stage.
bash scripts/orca.sh --packages-only
bash scripts/web.sh --no-serve --test-page
orca_protokoll=build/orca.log
bash scripts/orca.sh --no-build >"$orca_protokoll" 2>&1 &
orca=$!
browser_status=0
bash scripts/webtest.sh || browser_status=$?
orca_status=0
wait "$orca" || orca_status=$?
printf '\n==== test.sh: what Orca said (%s)\n' "$orca_protokoll"
cat "$orca_protokoll"
if [ $browser_status -ne 0 ] || [ $orca_status -ne 0 ]; then
  printf '\n==== test.sh: browser tests exit status %d, Orca exit status %d\n' $browser_status $orca_status
  exit 1
fi
schliesse
zeitenliste
printf '\n==== test.sh: all %d stages passed\n' "$stufen"
