#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the numeric toolkit, the texts, the simulation and the calculator for 64-bit ARM Linux
# (build-arm64/, run under qemu-aarch64) and for WebAssembly (build-wasm/, run under node), runs their
# tests, and then the differential run: the calculators of x86-64, ARM64 and WebAssembly must print the same bytes for the
# track bar and for seeded typed loads (scripts/differenz.py). Installs what is missing first.
#
# The x86-64 calculator is build/cli/solarzelle-cli, brought up to date by the build tool, where build/ is
# configured (as in the test command), otherwise it is built in build-x/ (solar_hostbaum).
#
# Every step runs even when an earlier one failed, as far as it can; the summary lists each step with its
# time. Exits non-zero when a build, a test or the differential run failed.
set -uo pipefail
cd "$(dirname "$0")/.."
beginn=$(date +%s)

bash scripts/install-deps.sh build-essential cmake ninja-build python3 g++-aarch64-linux-gnu qemu-user \
  emscripten googletest || exit 1
. scripts/lib.sh
solar_node || exit 1
node=$(command -v node)
gtest_quelle=/usr/src/googletest
# The seeded comparison of the fast and the stepped search over 10 000 loads needs threads, which the
# WebAssembly build has not. The long runs stay out everywhere, as in the normal test command.
ohne_wasm=':Schnellsuche.ZufaelligeLasten'
# Optimised as the normal build (-O2), without the debug information that only slows the cross builds.
optimiert='-O2 -DNDEBUG'

schritte=()
fehler=0
# Runs a step, prints and records its time and outcome.
schritt() {
  local name=$1
  shift
  echo "== cross.sh: $name"
  local t0=$(date +%s)
  "$@"
  local status=$?
  local dauer=$(($(date +%s) - t0))
  local ergebnis=ok
  if [ $status -ne 0 ]; then
    ergebnis="FAILED ($status)"
    fehler=1
  fi
  schritte+=("$(printf '%-46s %4d s  %s' "$name" "$dauer" "$ergebnis")")
  echo "== cross.sh: $name: $ergebnis in $dauer s"
  return $status
}

# GoogleTest for a cross build, built once from Debian's sources into the build folder.
googletest() {
  local build=$1
  shift
  [ -f "$build/googletest/installiert/lib/cmake/GTest/GTestConfig.cmake" ] && return 0
  "$@" cmake -S "$gtest_quelle" -B "$build/googletest/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$(pwd)/$build/googletest/installiert" -DBUILD_GMOCK=OFF \
    "${gtest_optionen[@]}" &&
    solar_baue "$build/googletest/build" &&
    cmake --install "$build/googletest/build" >/dev/null
}

# Runs the test programs under the emulator side by side; each prints failures and its summary. The
# filter leaves out what ctest labels long in that tree, and the tests named by a further filter of
# negative patterns (":A.b:C.d", may be empty).
testprogramme=(tests/numerik/test_numerik tests/text/test_text tests/simulation/test_simulation
  tests/cli/test_cli_intern tests/cli/test_cli)
testlauf() {
  local build=$1 endung=$2 filter
  filter=$(solar_ohne_lange "$build")$3 || return 1
  shift 3
  local status=0 programm pids=() programme=("${testprogramme[@]}")
  # In WebAssembly the browser tests check the class library's core and the plot controls in the page.
  [ "$endung" = "" ] && programme+=("${ohne_fenster[@]}")
  for programm in "${programme[@]}"; do
    "$@" "$build/$programm$endung" --gtest_filter="$filter" --gtest_brief=1 \
      >"$build/$(basename "$programm").log" 2>&1 &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
  for programm in "${programme[@]}"; do
    echo "-- $build/$(basename "$programm").log"
    grep -v '^Running main()' "$build/$(basename "$programm").log" | tail -n 40
  done
  return $status
}
# The tests of the class library's core and of the plot controls, which need no toolkit.
ohne_fenster=(tests/platform/test_platform tests/plot/test_plot)
# The targets of those programs, and the calculator.
testziele=("${testprogramme[@]##*/}" solarzelle-cli)

# --- 64-bit ARM Linux -------------------------------------------------------------------------------
arm_ok=0
gtest_optionen=(-DCMAKE_TOOLCHAIN_FILE="$(pwd)/scripts/toolchain-aarch64.cmake")
arm_konfiguriere() {
  solar_konfiguriere build-arm64 -DCMAKE_TOOLCHAIN_FILE="$(pwd)/scripts/toolchain-aarch64.cmake" \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$optimiert" -DSOLAR_BUILD_GUI=OFF -DSOLAR_BUILD_BENCH=OFF \
    -DGTest_DIR="$(pwd)/build-arm64/googletest/installiert/lib/cmake/GTest" &&
    solar_baue build-arm64 --target "${testziele[@]}" "${ohne_fenster[@]##*/}"
}
schritt "ARM64: GoogleTest" googletest build-arm64 &&
  schritt "ARM64: configure and build" arm_konfiguriere &&
  arm_ok=1
# Under the emulator a fifth of the search test's random loads: the differential run below compares
# the calculators on many more.
[ $arm_ok -eq 1 ] && SOLAR_ZUFALLSLASTEN=2000 \
  schritt "ARM64: tests under qemu-aarch64" testlauf build-arm64 "" "" qemu-aarch64

# --- WebAssembly --------------------------------------------------------------------------------------
wasm_ok=0
# The page's tree and flags (solar_wasm_konfiguriere): the browser stage then builds only what the page
# adds. No processes in WebAssembly: the calculator and the tests run under node, on the real files.
gtest_optionen=(-Dgtest_disable_pthreads=ON -DCMAKE_CXX_FLAGS=-fwasm-exceptions)
wasm_konfiguriere() {
  solar_wasm_konfiguriere -DSOLAR_BUILD_TESTS=ON -DCMAKE_CROSSCOMPILING_EMULATOR="$node" \
    -DGTest_DIR="$(pwd)/build-wasm/googletest/installiert/lib/cmake/GTest" &&
    solar_baue build-wasm --target "${testziele[@]}"
}
schritt "WebAssembly: GoogleTest" googletest build-wasm emcmake &&
  schritt "WebAssembly: configure and build" wasm_konfiguriere &&
  wasm_ok=1
[ $wasm_ok -eq 1 ] && schritt "WebAssembly: tests under node" testlauf build-wasm .js "$ohne_wasm" "$node"

# --- x86-64 and the differential run -----------------------------------------------------------------
# The normal build's calculator where build/ is configured, else one of its own in build-x/; either way
# the build tool decides what is out of date.
x86=""
x86_rechner() {
  local baum
  baum=$(solar_hostbaum) && solar_baue "$baum" --target solarzelle-cli && x86=$baum/cli/solarzelle-cli
}
schritt "x86-64: calculator in build or build-x" x86_rechner
echo "== cross.sh: x86-64 calculator: ${x86:-none}"

rechner=()
[ -n "$x86" ] && rechner+=(--rechner "x86-64=$x86")
[ $arm_ok -eq 1 ] && rechner+=(--rechner "arm64=qemu-aarch64 build-arm64/cli/solarzelle-cli")
[ $wasm_ok -eq 1 ] && rechner+=(--rechner "wasm=$node build-wasm/cli/solarzelle-cli.js")
if [ ${#rechner[@]} -eq 6 ]; then
  schritt "differential run (x86-64, ARM64, WebAssembly)" python3 scripts/differenz.py "${rechner[@]}" \
    --verzeichnis build-x/differenz
else
  schritte+=("$(printf '%-46s %6s  %s' "differential run" "" "FAILED (a calculator is missing)")")
  fehler=1
fi

echo "== cross.sh: summary"
printf '%s\n' "${schritte[@]}"
echo "cross.sh: $([ $fehler -eq 0 ] && echo "all passed" || echo "FAILED") in $(($(date +%s) - beginn)) s"
exit $fehler
